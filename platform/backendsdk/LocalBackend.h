#pragma once
// The seam of the embedded local backend: the in-process server that answers the client's requests on this
// machine. localbackend/ implements it; LocalBackendService plugs it into the SDK.
//
//   class TinyBackend final : public LocalBackend {
//       nlohmann::ordered_json Answer(const nlohmann::ordered_json& a_request) override {
//           const std::optional<WireRequest> request = WireRequest::FromJson(a_request);
//           if (request && request->m_key == "Project_GetCompilationNumber")
//               return {{"scriptData", {{"compilationNumber", 29}}}};
//           return {{"errors", {{"error", "unknown event"}}}};
//       }
//       void Attach(BackendServiceLink a_link) override { m_link = std::move(a_link); }
//       void Detach() override { m_link.reset(); }
//       std::optional<BackendServiceLink> m_link;   // to push script and upload-complete messages
//   };
//
// Answer receives a request in its wire form (WireRequest.h) and returns the whole answer (BackendAnswer.h for
// a success, BackendError.h for an error: an "errors" object); "kind" may be left out. The SDK delivers the
// answer at its next dispatch, never inside the send. An exception that escapes Answer reaches the request's
// error handler as {"error":"service failure"}. Attach comes with every connection, Detach with every
// disconnection; between them the backend may push messages through the link (BackendMessages.h gives their
// builders). Main thread only; work on other threads posts back through engine::MainThreadQueue.

#include <nlohmann/json.hpp>

#include "platform/backendsdk/BackendService.h"

namespace platform::backendsdk {

class LocalBackend {
public:
    virtual ~LocalBackend() = default;

    [[nodiscard]] virtual nlohmann::ordered_json Answer(const nlohmann::ordered_json& a_request) = 0;
    virtual void Attach(BackendServiceLink a_link) = 0;
    virtual void Detach() = 0;
};

} // namespace platform::backendsdk
