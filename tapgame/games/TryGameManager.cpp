/*
 * Runs a match without a backend by answering the report request with constants and ending with a
 * stored action.
 */
#include "tapgame/games/TryGameManager.h"

#include <utility>

#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/TournamentLeague.h"

namespace tapgame {

TryGameManager::TryGameManager(std::function<void()> a_returnFunction)
    : m_returnFunction(std::move(a_returnFunction)) {}

void TryGameManager::SendParticipationReport(MainGameModel& /*a_model*/, OnResult a_onComplete,
                                             OnFailure /*a_onFailure*/) {
    // The callback runs before this call returns, so the caller must be ready for the result by
    // then; the failure callback is never used.
    if (a_onComplete)
        a_onComplete(backend::FinishedParticipationDTO(TICKETS_NUMBER_WIN, MAX_SKILL, SKILL,
                                                       static_cast<int>(backend::TournamentLeague::Bronce),
                                                       LEAGUE_PRIZE, backend::DailyParticipationPrize()));
}

void TryGameManager::EndGame(MainGameModel& /*a_model*/) {
    // A copy: the action may leave the screen, which destroys this manager.
    const std::function<void()> returnFunction = m_returnFunction;
    // With an empty action the end does nothing.
    if (returnFunction) returnFunction();
}

} // namespace tapgame
