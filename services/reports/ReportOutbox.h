#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/gateways/GatewayCallbacks.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "services/reports/UnsentReports.h"

namespace backend {
class ApplicationDTO;
class FinishedParticipationDTO;
class ITapperGateway;
class ParticipationReport;
} // namespace backend

namespace services {

class IAuthenticationManager;

// Sends the tournament games' reports and keeps each one, with its client request id, until the backend
// has taken it: a life is paid for every game, so a report refused with the session (which sends the
// player to the welcome screen in the middle of the game) or lost with the app is sent again at its
// player's next sign-in, and the server that has counted it already answers as it did.
//
//   ReportOutbox outbox(std::make_shared<TapperGateway>(context), session, staticLogins);
//   outbox.Send(report, clientRequestId, onResult, onFailure);   // the game's end, and each retry
//   outbox.Keep(report, clientRequestId);                        // a game left before its report went
//
// A report leaves the list when an answer is read or when the backend refuses it with an error of its own
// (then it will never be taken); every other failure (not authorised, time-out, an answer that could not
// be read) keeps it. The app keeps one outbox for its whole life; screens reach it through their tapper
// managers. Main thread only; identity type; the session must outlive it.
class ReportOutbox {
public:
    using LoggedEvent = engine::EventSink<const backend::ApplicationDTO&>;

    // Listens to the session's sign-ins and to a_otherSignIns (the explicit logins).
    ReportOutbox(std::shared_ptr<backend::ITapperGateway> a_gateway, IAuthenticationManager& a_session,
                 LoggedEvent a_otherSignIns);
    ReportOutbox(const ReportOutbox&) = delete;
    ReportOutbox& operator=(const ReportOutbox&) = delete;
    ~ReportOutbox();

    // Reports ----------------------------------------------------------------------------------------------
    // Keeps the report for the signed-in player and sends it now; the callbacks hear of this send only.
    void Send(const backend::ParticipationReport& a_report, const std::string& a_clientRequestId,
              backend::Success<backend::FinishedParticipationDTO> a_success, backend::TextFailure a_failure);
    // Keeps the report for the signed-in player; it is sent at that player's next sign-in.
    void Keep(const backend::ParticipationReport& a_report, const std::string& a_clientRequestId);

    // Reading ----------------------------------------------------------------------------------------------
    [[nodiscard]] const std::vector<UnsentReport>& Unsent() const noexcept { return m_book.Reports(); }

private:
    // Whose report it is: the signed-in player, or empty when nobody is.
    [[nodiscard]] std::string SignedInPlayer() const;
    void OnSignedIn(const backend::ApplicationDTO& a_application);
    void SendKept(const UnsentReport& a_kept, backend::Success<backend::FinishedParticipationDTO> a_success,
                  backend::TextFailure a_failure);
    void OnTaken(const std::string& a_clientRequestId);
    void OnFailed(const std::string& a_clientRequestId, const std::string& a_errors);

    std::shared_ptr<backend::ITapperGateway> m_gateway;
    IAuthenticationManager& m_session;
    UnsentReports m_book;
    std::vector<engine::Connection> m_signIns;
    // Last member: answers check it before they touch the outbox.
    engine::Lifetime m_lifetime;
};

} // namespace services
