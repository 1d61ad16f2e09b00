/*
 * Sends reports through the gateway and uses m_book to know what has to go out again. Send writes
 * a signed-in player's report to the book first, then SendKept hands it to the gateway and routes
 * the answer to OnTaken or OnFailed, which remove the entry or leave it. An entry left there is
 * sent by OnSignedIn, reached from three sign-in events, once its own player is the one signed in.
 * The client request id ties the send, the answer and the book's entry together.
 */
#include "services/reports/ReportOutbox.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/dto/player/ApplicationDTO.h"
#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/ParticipationReport.h"
#include "backend/errors/ZVKErrorDictionary.h"
#include "backend/gateways/ITapperGateway.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "services/session/IAuthenticationManager.h"

namespace services {
namespace {

// The backend's own refusal carries an error object with its code; the failures that say nothing of the
// report (the session's end, a time-out, an answer that could not be read) do not.
[[nodiscard]] bool IsTheBackendsOwnRefusal(const std::string& a_errors) {
    // With false as its last argument, parse returns a discarded value instead of throwing, so
    // plain text counts as no refusal. {"error":{}} gives true; {"error":"x"} and [] give false.
    const nlohmann::ordered_json errors = nlohmann::ordered_json::parse(a_errors, nullptr, false);
    if (errors.is_discarded() || !errors.is_object()) return false;
    const auto error = errors.find("error");
    return error != errors.end() && error->is_object();
}

} // namespace

ReportOutbox::ReportOutbox(std::shared_ptr<backend::ITapperGateway> a_gateway, IAuthenticationManager& a_session,
                           LoggedEvent a_otherSignIns)
    : m_gateway(std::move(a_gateway)), m_session(a_session) {
    using SignedIn = engine::Delegate<const backend::ApplicationDTO&>;
    const SignedIn onSignedIn = SignedIn::Bind<&ReportOutbox::OnSignedIn>(*this);
    m_signIns.push_back(m_session.OnPlayerLoggedSuccess().Connect(onSignedIn));
    m_signIns.push_back(m_session.OnReconnectedSuccess().Connect(onSignedIn));
    m_signIns.push_back(a_otherSignIns.Connect(onSignedIn));
}

ReportOutbox::~ReportOutbox() = default;

void ReportOutbox::Send(const backend::ParticipationReport& a_report, const std::string& a_clientRequestId,
                        backend::Success<backend::FinishedParticipationDTO> a_success, backend::TextFailure a_failure) {
    const UnsentReport kept{SignedInPlayer(), a_clientRequestId, a_report};
    // The entry is written before the send, since an answer may come at once and must find it to
    // remove. With nobody signed in the report still goes out but is not kept: OnSignedIn could
    // match it to no player.
    if (!kept.m_player.empty()) m_book.Keep(kept);
    SendKept(kept, std::move(a_success), std::move(a_failure));
}

void ReportOutbox::Keep(const backend::ParticipationReport& a_report, const std::string& a_clientRequestId) {
    const std::string player = SignedInPlayer();
    if (player.empty()) {
        engine::Log::Warning("ReportOutbox: a report was left unsent with nobody signed in; it cannot be sent");
        return;
    }
    m_book.Keep({player, a_clientRequestId, a_report});
    engine::Log::Message("ReportOutbox: the report " + a_clientRequestId + " waits for its player's next sign-in");
}

std::string ReportOutbox::SignedInPlayer() const {
    const std::optional<backend::AuthenticatedPlayer> player = m_session.WhoIsLogged();
    return player ? player->PlayerId() : std::string();
}

void ReportOutbox::OnSignedIn(const backend::ApplicationDTO& /*a_application*/) {
    const std::string player = SignedInPlayer();
    if (player.empty()) return;
    // A copy: an answer that comes at once changes the book.
    const std::vector<UnsentReport> unsent = m_book.Reports();
    for (const UnsentReport& kept : unsent) {
        // Reports of other players stay in the book until their own sign-in.
        if (kept.m_player != player) continue;
        engine::Log::Message("ReportOutbox: the report " + kept.m_clientRequestId + " is sent again after the sign-in");
        SendKept(kept, {}, {});
    }
}

void ReportOutbox::SendKept(const UnsentReport& a_kept, backend::Success<backend::FinishedParticipationDTO> a_success,
                            backend::TextFailure a_failure) {
    // Only a reference here, but the handlers below capture the id by copy, so they can outlive
    // a_kept.
    const std::string& id = a_kept.m_clientRequestId;
    m_gateway->SendParticipationReport(
        a_kept.m_report, id,
        [taken = engine::BindToLifetime(m_lifetime, [this, id] { OnTaken(id); }),
         success = std::move(a_success)](const backend::FinishedParticipationDTO& a_result) mutable {
            // The book changes before the caller hears, so a caller that reads Unsent() finds the
            // report gone. Only this step is bound to the outbox's lifetime; the caller's own
            // callback is not.
            taken();
            if (success) success(a_result);
        },
        [failed =
             engine::BindToLifetime(m_lifetime, [this, id](const std::string& a_errors) { OnFailed(id, a_errors); }),
         failure = std::move(a_failure)](const std::string& a_errors) mutable {
            failed(a_errors);
            if (failure) failure(a_errors);
        });
}

void ReportOutbox::OnTaken(const std::string& a_clientRequestId) {
    m_book.Forget(a_clientRequestId);
}

void ReportOutbox::OnFailed(const std::string& a_clientRequestId, const std::string& a_errors) {
    // The gateway sends a timed-out report again by itself.
    if (backend::ZVKErrorDictionary::IsTimeOut(std::string_view(a_errors))) return;
    // Checked after the time-out, so a timed-out report keeps its entry whatever else its text
    // holds.
    if (IsTheBackendsOwnRefusal(a_errors)) {
        m_book.Forget(a_clientRequestId);
        engine::Log::Warning("ReportOutbox: the backend refused the report " + a_clientRequestId + " (" + a_errors +
                             "); it is not sent again");
        return;
    }
    engine::Log::Warning("ReportOutbox: the report " + a_clientRequestId + " was not taken (" + a_errors +
                         "); it is sent again at its player's next sign-in");
}

} // namespace services
