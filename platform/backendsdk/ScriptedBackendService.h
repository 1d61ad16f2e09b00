#pragma once
// The scripted fake backend for tests: answers per request key from a queue or a handler, records every
// request it receives, and plays the server side (availability, pushed messages).
//
//   auto owned = std::make_unique<ScriptedBackendService>();
//   ScriptedBackendService& backend = *owned;
//   BackendSdk sdk(std::move(owned), [&now] { return now; });
//   sdk.Connect();
//   backend.QueueAnswer("Store_BuyPowerUp", ScriptedAnswer::WithScriptData({{"dudid", 40}}).After(0.2));
//   backend.SetHandler("AuthenticationRequest", [](const WireRequest& a_request) { … return answer; });
//   …
//   EXPECT_EQ(backend.Requests().at(0).AttributesText(), R"({"eventKey":"Store_BuyPowerUp","itemId":3})");
//
// The key is the custom event's key, or the kind's name ("AuthenticationRequest", "PushRegistrationRequest",
// "UploadUrlRequest", …) for the other requests. A key's queued answers are used first, in order; then its
// handler; a request with neither gets the error {"error":"no scripted answer for <key>"} and a warning.
// It starts available: connecting reports Availability::Available unless SetAvailability said otherwise.
// Messages pushed while the SDK is not connected are dropped with a warning. Main thread only.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/backendsdk/BackendService.h"
#include "platform/backendsdk/ScriptedAnswer.h"
#include "platform/backendsdk/WireRequest.h"

namespace platform::backendsdk {

class ScriptedBackendService final : public BackendService {
public:
    using Handler = std::function<ScriptedAnswer(const WireRequest&)>;

    ScriptedBackendService() = default;
    ScriptedBackendService(const ScriptedBackendService&) = delete;
    ScriptedBackendService& operator=(const ScriptedBackendService&) = delete;

    // Scripting answers ------------------------------------------------------------------------------------
    void QueueAnswer(std::string_view a_key, ScriptedAnswer a_answer);
    void SetHandler(std::string_view a_key, Handler a_handler);

    // The recorded wire ------------------------------------------------------------------------------------
    // Every request received, in order, with its attributes in the order they were set.
    [[nodiscard]] const std::vector<WireRequest>& Requests() const { return m_requests; }
    [[nodiscard]] std::vector<WireRequest> RequestsFor(std::string_view a_key) const;
    void ClearRequests() { m_requests.clear(); }

    // The server side --------------------------------------------------------------------------------------
    void SetAvailability(Availability a_availability);
    [[nodiscard]] bool IsConnected() const { return m_link.has_value(); }
    void PushScriptMessage(std::string_view a_extCode, std::string_view a_dataText);
    void PushUploadComplete(std::string_view a_uploadId, std::string_view a_originalFileName);
    void PushMessageText(std::string a_text);

    // BackendService ---------------------------------------------------------------------------------------
    void Connect(BackendServiceLink a_link) override;
    void Disconnect() override;
    void Receive(const nlohmann::ordered_json& a_request, BackendReply a_reply) override;

private:
    [[nodiscard]] ScriptedAnswer NextAnswer(const WireRequest& a_request);
    [[nodiscard]] const BackendServiceLink* ConnectedLink(std::string_view a_what) const;

    std::map<std::string, std::deque<ScriptedAnswer>, std::less<>> m_queues{};
    std::map<std::string, Handler, std::less<>> m_handlers{};
    std::vector<WireRequest> m_requests{};
    std::optional<BackendServiceLink> m_link{};
    Availability m_availability{Availability::Available};
};

} // namespace platform::backendsdk
