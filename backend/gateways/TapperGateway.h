#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/gateways/CustomEventGateway.h"
#include "backend/gateways/ITapperGateway.h"

namespace backend {

class GeneralRankingDTO;
class ZVKParticipationReportDto;

// The tournament's backend door: one custom event per operation through this gateway's own pending list.
//
//   auto tapper = std::make_shared<TapperGateway>(backendContext);
//   tapper->GetCurrentTapperAndNextProgrammed([this](const HomeViewDTO& a_home) { m_home = a_home; },
//                                             [](const std::string& a_errors) { engine::Log::Warning(a_errors); });
//
// Each call keeps its own copy of its arguments, so a re-send after a time-out sends what the call was
// made with. Answers that arrive once the gateway is gone run nothing. The application keeps two of these
// for its whole run; screens and managers build their own. Identity type; main thread.
class TapperGateway final : public CustomEventGateway, public ITapperGateway {
public:
    explicit TapperGateway(BackendContext& a_context);

    // ITapperGateway ---------------------------------------------------------------------------------------
    void GetCurrentTapperAndNextProgrammed(Success<HomeViewDTO> a_success, TextFailure a_failure) override;
    void CanPlayToTapper(std::vector<TournamentPowerUp> a_items, std::string a_clientRequestId, Success<bool> a_success,
                         TextFailure a_failure) override;
    void GetPimboOponent(std::string a_deviceId, Success<PimboOponentDTO> a_success,
                         ExceptionFailure a_failure) override;
    void GetActiveTapperRanking(Success<RankingDTO> a_success, ExceptionFailure a_failure) override;
    void SendParticipationReport(ParticipationReport a_participationReport, std::string a_clientRequestId,
                                 Success<FinishedParticipationDTO> a_success, TextFailure a_failure) override;
    void GetLastTapperRanking(Success<RankingDTO> a_success, TextFailure a_failure) override;
    void GetConscienceRanking(Success<ConscienceRankingDTO> a_success, TextFailure a_failure) override;
    void GetTapperPendingResult(std::string a_tapperId, Success<std::optional<TapperResultDTO>> a_success,
                                TextFailure a_failure) override;
    void GetPimboInfoAttackAndDefense(Success<PimboInfoAttackDefenseDTO> a_success, TextFailure a_failure) override;
    void CheckIfTapperInFirstDeathTime(Success<bool> a_success, TextFailure a_failure) override;
    void ScoreHit(TextFailure a_failure) override;

    // Beyond the interface ---------------------------------------------------------------------------------
    void GetGeneralRanking(Success<GeneralRankingDTO> a_success, TextFailure a_failure);
    // The report in its older record form, sent as its own event.
    void SendParticipationReport(ZVKParticipationReportDto a_participationReportDTO,
                                 Success<FinishedParticipationDTO> a_success, TextFailure a_failure);
    // False, after a log line, when the answer does not say.
    void CheckIfLeaderboardEntryUpdated(std::string a_valueParticipationId, Success<bool> a_success,
                                        TextFailure a_failure);
    // Games against the real backend only: nothing is sent.
    [[nodiscard]] bool IsFakeGame() const { return false; }
};

} // namespace backend
