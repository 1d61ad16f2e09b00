#pragma once

#include <functional>
#include <string>

namespace platform::backendsdk {
class BackendSdk;
}

namespace backend {

// What every gateway needs to reach the backend: the application's one backend SDK, and the source of the
// client request ids that let the server tell a re-send from a new call.
//
//   BackendContext backend(sdk);                          // the application, once, beside the SDK
//   auto gateway = std::make_shared<PlayerGateway>(backend);  // the navigator, for every screen it opens
//
// The application builds it right after the SDK and keeps both for its whole run; the navigator and the
// managers borrow it and hand it to every gateway they build. It must outlive every gateway (gateways keep
// a reference). Main thread.
class BackendContext {
public:
    // A new id on every call, never one handed out before (also not in an earlier run of the app).
    using ClientRequestIdSource = std::function<std::string()>;

    explicit BackendContext(platform::backendsdk::BackendSdk& a_sdk, ClientRequestIdSource a_ids = &NewClientRequestId);
    BackendContext(const BackendContext&) = delete;
    BackendContext& operator=(const BackendContext&) = delete;

    [[nodiscard]] platform::backendsdk::BackendSdk& Sdk() const { return m_sdk; }
    [[nodiscard]] std::string NextClientRequestId();

    // A random version-4 UUID in its 36-character text form, from the system's secure random source.
    // Throws std::runtime_error when that source fails.
    [[nodiscard]] static std::string NewClientRequestId();

private:
    platform::backendsdk::BackendSdk& m_sdk;
    ClientRequestIdSource m_ids;
};

} // namespace backend
