#pragma once
// Runs the embedded backend as the SDK's backend service, with the faults that tests and the player's
// "backend" command put on it.
//
//   auto service = std::make_unique<EmbeddedBackendService>(std::make_unique<EmbeddedBackend>(folder, clock));
//   EmbeddedBackendService& line = *service;
//   BackendSdk sdk(std::move(service), sdkClock);
//   sdk.Connect();
//   line.GoDown();                         // unavailable: requests end in their time-out
//   line.SetAnswerDelayMs(800);            // answers come 0.8 s late on the SDK's clock
//   line.LoseNextAnswer("Tapper_ScoreHit");// applied, but its answer never comes
//   line.MalformNextAnswer("Tapper_ScoreHit"); // applied, and its answer's values come of the wrong kinds
//   line.Unauthorise();                    // the session ends: "NOTAUTHORIZED" until the next sign-in
//
// Going down ends the backend's session as a lost connection does; coming up again reports the backend
// available. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "localbackend/EmbeddedBackend.h"
#include "platform/backendsdk/BackendService.h"

namespace localbackend {

class EmbeddedBackendService final : public platform::backendsdk::BackendService {
public:
    // Throws std::invalid_argument for a null backend.
    explicit EmbeddedBackendService(std::unique_ptr<EmbeddedBackend> a_backend);
    EmbeddedBackendService(const EmbeddedBackendService&) = delete;
    EmbeddedBackendService& operator=(const EmbeddedBackendService&) = delete;

    [[nodiscard]] EmbeddedBackend& Backend() const { return *m_backend; }

    // Faults -----------------------------------------------------------------------------------------------
    void GoDown();
    void ComeUp();
    [[nodiscard]] bool IsDown() const { return m_down; }
    // Throws std::invalid_argument for a negative delay.
    void SetAnswerDelayMs(std::int64_t a_milliseconds);
    // The next request with this key (an event key, or a kind's name such as "AuthenticationRequest") is
    // applied and its answer dropped, as a connection that fails on the way back drops it.
    void LoseNextAnswer(std::string_view a_key);
    // The next request with this key is applied and its successful answer malformed: every value at the
    // top of the answer and inside its script data comes of another kind (an object as text, a text as a
    // number, …), as a server of another version or a broken proxy might send it. An error answer goes
    // out as it is, and the key stays armed for the next.
    void MalformNextAnswer(std::string_view a_key);
    void Unauthorise();

    // BackendService ---------------------------------------------------------------------------------------
    void Connect(platform::backendsdk::BackendServiceLink a_link) override;
    void Disconnect() override;
    void Receive(const nlohmann::ordered_json& a_request, platform::backendsdk::BackendReply a_reply) override;

private:
    std::unique_ptr<EmbeddedBackend> m_backend;
    std::optional<platform::backendsdk::BackendServiceLink> m_link{};
    std::set<std::string, std::less<>> m_answersToLose{};
    std::set<std::string, std::less<>> m_answersToMalform{};
    std::int64_t m_answerDelayMs{};
    bool m_down{};
};

} // namespace localbackend
