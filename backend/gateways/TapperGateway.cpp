/*
 * Turns each tournament operation into a queued request. A method hands the queue a label, a small
 * function that builds the request from captured arguments, and the caller's two callbacks, then
 * returns before an answer is there. Building is left to the function so that a re-send can make
 * the request afresh. The type of the failure callback decides the queue call: TextFailure goes
 * with QueueTextForm, ExceptionFailure with QueueDirectForm. The pending list behind both belongs
 * to the base class, and this class adds no fields.
 */
#include "backend/gateways/TapperGateway.h"

#include <utility>

#include "backend/dto/tapper/TournamentPowerUp.h"
#include "backend/requests/player/Player_GetConscienceRanking_Request.h"
#include "backend/requests/player/Player_GetGeneralRanking_Request.h"
#include "backend/requests/tapper/Tapper_CanPlayToTapper_Request.h"
#include "backend/requests/tapper/Tapper_CheckIfLeaderboardEntryUpdated_Request.h"
#include "backend/requests/tapper/Tapper_CheckIfTapperInFirstDeathTime_Request.h"
#include "backend/requests/tapper/Tapper_GetActiveTapperRanking_Request.h"
#include "backend/requests/tapper/Tapper_GetCurrentTapperAndNextProgrammed_Request.h"
#include "backend/requests/tapper/Tapper_GetLastTapperRanking_Request.h"
#include "backend/requests/tapper/Tapper_GetPimboInfoAttackAndDefense_Request.h"
#include "backend/requests/tapper/Tapper_GetPimboOponent_Request.h"
#include "backend/requests/tapper/Tapper_GetTapperPendingResult_Request.h"
#include "backend/requests/tapper/Tapper_ScoreHit_Request.h"
#include "backend/requests/tapper/Tapper_SendParticipationReportDTO_Request.h"
#include "backend/requests/tapper/Tapper_SendParticipationReport_Request.h"

namespace backend {

// The context goes straight to the base, which does the queueing, so there is nothing else to set
// up here.
TapperGateway::TapperGateway(BackendContext& a_context) : CustomEventGateway(a_context) {}

// Takes no arguments, so the builder captures nothing. The callbacks are moved rather than copied,
// which leaves a_success and a_failure unusable after the call.
void TapperGateway::GetCurrentTapperAndNextProgrammed(Success<HomeViewDTO> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Tapper_GetCurrentTapperAndNextProgrammed_Request",
        [] { return Tapper_GetCurrentTapperAndNextProgrammed_Request(); }, std::move(a_success), std::move(a_failure));
}

// The client request id is not part of the built request: it goes to the queue as the last
// argument, beside the callbacks. The answer arrives as a bool through a_success, so a refusal to
// play is a success with false, not a failure.
void TapperGateway::CanPlayToTapper(std::vector<TournamentPowerUp> a_items, std::string a_clientRequestId,
                                    Success<bool> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Tapper_CanPlayToTapper_Request",
        [powerUps = TournamentPowerUpList(std::move(a_items))] {
            // The lambda is not mutable, so powerUps is const here and survives the call. It must
            // stay whole, because a re-send runs this builder again. The list was wrapped once,
            // when the call was made.
            return Tapper_CanPlayToTapper_Request().SetPowerUps(powerUps);
        },
        std::move(a_success), std::move(a_failure), std::move(a_clientRequestId));
}

// Fails through an ExceptionFailure, so it uses QueueDirectForm. A caller cannot share a text
// failure handler with the neighbouring methods.
void TapperGateway::GetPimboOponent(std::string a_deviceId, Success<PimboOponentDTO> a_success,
                                    ExceptionFailure a_failure) {
    QueueDirectForm(
        "Tapper_GetPimboOponent",
        [deviceId = std::move(a_deviceId)] { return Tapper_GetPimboOponent_Request().SetDeviceId(deviceId); },
        std::move(a_success), std::move(a_failure));
}

// Delivers the same RankingDTO as GetLastTapperRanking, so one success handler can serve both, but
// the failure callbacks differ in type.
void TapperGateway::GetActiveTapperRanking(Success<RankingDTO> a_success, ExceptionFailure a_failure) {
    QueueDirectForm(
        "Tapper_GetActiveTapperRanking_Request", [] { return Tapper_GetActiveTapperRanking_Request(); },
        std::move(a_success), std::move(a_failure));
}

// The overload for a ParticipationReport; it takes four arguments, the other three. The report is
// moved into the builder and then handed over from there as const, so that it can be sent more
// than once.
void TapperGateway::SendParticipationReport(ParticipationReport a_participationReport, std::string a_clientRequestId,
                                            Success<FinishedParticipationDTO> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Tapper_SendParticipationReport_Request",
        [report = std::move(a_participationReport)] {
            return Tapper_SendParticipationReport_Request().SetParticipationReport(report);
        },
        std::move(a_success), std::move(a_failure), std::move(a_clientRequestId));
}

void TapperGateway::GetLastTapperRanking(Success<RankingDTO> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Tapper_GetLastTapperRanking_Request", [] { return Tapper_GetLastTapperRanking_Request(); },
        std::move(a_success), std::move(a_failure));
}

// Sends a Player request although it belongs to the tournament interface.
void TapperGateway::GetConscienceRanking(Success<ConscienceRankingDTO> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Player_GetConscienceRanking_Request", [] { return Player_GetConscienceRanking_Request(); },
        std::move(a_success), std::move(a_failure));
}

// Success carries an optional, so having no pending result is a normal answer. Callers must test
// it before reading the value.
void TapperGateway::GetTapperPendingResult(std::string a_tapperId, Success<std::optional<TapperResultDTO>> a_success,
                                           TextFailure a_failure) {
    QueueTextForm(
        "Tapper_GetTapperPendingResult_Request",
        [tapperId = std::move(a_tapperId)] { return Tapper_GetTapperPendingResult_Request().SetTapperId(tapperId); },
        std::move(a_success), std::move(a_failure));
}

void TapperGateway::GetPimboInfoAttackAndDefense(Success<PimboInfoAttackDefenseDTO> a_success, TextFailure a_failure) {
    // This label lacks the _Request ending that others have. Labels are plain strings, not derived
    // from the request type, so renaming a request class does not change them.
    QueueTextForm(
        "Tapper_GetPimboInfoAttackAndDefense", [] { return Tapper_GetPimboInfoAttackAndDefense_Request(); },
        std::move(a_success), std::move(a_failure));
}

void TapperGateway::CheckIfTapperInFirstDeathTime(Success<bool> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Tapper_CheckIfTapperInFirstDeathTime", [] { return Tapper_CheckIfTapperInFirstDeathTime_Request(); },
        std::move(a_success), std::move(a_failure));
}

// The caller hears of failures only. The queue still expects a success callback, so an empty one
// is passed in its place.
void TapperGateway::ScoreHit(TextFailure a_failure) {
    QueueTextForm(
        "Tapper_ScoreHit", [] { return Tapper_ScoreHit_Request(); }, Success<>{}, std::move(a_failure));
}

// Not part of ITapperGateway, so callers need the concrete TapperGateway to reach it.
void TapperGateway::GetGeneralRanking(Success<GeneralRankingDTO> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Player_GetGeneralRanking_Request", [] { return Player_GetGeneralRanking_Request(); }, std::move(a_success),
        std::move(a_failure));
}

// Chosen when the first argument is a ZVKParticipationReportDto. Unlike the other overload it
// passes no client request id to the queue.
void TapperGateway::SendParticipationReport(ZVKParticipationReportDto a_participationReportDTO,
                                            Success<FinishedParticipationDTO> a_success, TextFailure a_failure) {
    QueueTextForm(
        "Tapper_SendParticipationReportDTO_Request",
        [report = std::move(a_participationReportDTO)] {
            return Tapper_SendParticipationReportDTO_Request().SetParticipationReportDTO(report);
        },
        std::move(a_success), std::move(a_failure));
}

// Because an answer that does not say also gives false, a caller cannot tell it from a plain "not
// updated".
void TapperGateway::CheckIfLeaderboardEntryUpdated(std::string a_valueParticipationId, Success<bool> a_success,
                                                   TextFailure a_failure) {
    QueueTextForm(
        "Tapper_CheckIfLeaderboardEntryUpdated_Request",
        [participationId = std::move(a_valueParticipationId)] {
            return Tapper_CheckIfLeaderboardEntryUpdated_Request().SetParticipationId(participationId);
        },
        std::move(a_success), std::move(a_failure));
}

} // namespace backend
