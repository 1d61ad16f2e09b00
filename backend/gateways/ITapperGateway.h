#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/gateways/GatewayCallbacks.h"

namespace backend {

class ConscienceRankingDTO;
class FinishedParticipationDTO;
class HomeViewDTO;
class ParticipationReport;
class PimboInfoAttackDefenseDTO;
class PimboOponentDTO;
class RankingDTO;
class TapperResultDTO;
class TournamentPowerUp;

// The tournament's backend door, as screens, managers, notifications and the game-state listener hold it.
//
//   gateway.GetCurrentTapperAndNextProgrammed([](const HomeViewDTO& a_home) { … },
//                                             [](const std::string& a_errors) { Log::Message(a_errors); });
//
// Every operation sends one event and reports through its callbacks, on the main thread, later, once the
// answer is in. The failure is the errors text, except for GetPimboOponent and GetActiveTapperRanking,
// which get the mapped ZVKException. Two calls in a row send two events: nothing here is guarded against
// repeats.
class ITapperGateway {
public:
    using HomeViewSuccess = Success<HomeViewDTO>;

    virtual ~ITapperGateway() = default;
    ITapperGateway(const ITapperGateway&) = delete;
    ITapperGateway& operator=(const ITapperGateway&) = delete;

    // The tournament now and the one programmed next, as the home shows them.
    virtual void GetCurrentTapperAndNextProgrammed(HomeViewSuccess a_success, TextFailure a_failure) = 0;
    // Whether the player may enter with these power-ups; false when the answer does not say. The server
    // spends a life on a yes, so a caller that asks again after an answer it could not read gives the same
    // a_clientRequestId, and a server which has let the player in answers as it did; an empty id makes a
    // fresh one.
    virtual void CanPlayToTapper(std::vector<TournamentPowerUp> a_items, std::string a_clientRequestId,
                                 Success<bool> a_success, TextFailure a_failure) = 0;
    virtual void GetPimboOponent(std::string a_deviceId, Success<PimboOponentDTO> a_success,
                                 ExceptionFailure a_failure) = 0;
    virtual void GetActiveTapperRanking(Success<RankingDTO> a_success, ExceptionFailure a_failure) = 0;
    // The game's one report. A caller that sends the same report again after a failure gives the same
    // a_clientRequestId every time, so that a server which has counted it answers as it did; an empty id
    // makes a fresh one.
    virtual void SendParticipationReport(ParticipationReport a_participationReport, std::string a_clientRequestId,
                                         Success<FinishedParticipationDTO> a_success, TextFailure a_failure) = 0;
    virtual void GetLastTapperRanking(Success<RankingDTO> a_success, TextFailure a_failure) = 0;
    virtual void GetConscienceRanking(Success<ConscienceRankingDTO> a_success, TextFailure a_failure) = 0;
    // No result, after a log line, when the answer holds none that can be read.
    virtual void GetTapperPendingResult(std::string a_tapperId, Success<std::optional<TapperResultDTO>> a_success,
                                        TextFailure a_failure) = 0;
    virtual void GetPimboInfoAttackAndDefense(Success<PimboInfoAttackDefenseDTO> a_success, TextFailure a_failure) = 0;
    // False when the answer does not say.
    virtual void CheckIfTapperInFirstDeathTime(Success<bool> a_success, TextFailure a_failure) = 0;
    // One score change of the running game; the answer is not read.
    virtual void ScoreHit(TextFailure a_failure) = 0;

protected:
    ITapperGateway() = default;
};

} // namespace backend
