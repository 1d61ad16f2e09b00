/*
 * Turns the raw tournament data of the home view into one game state and decides when two views
 * show the same situation. Both start from the tournament id, since an empty id means there is no
 * current tournament.
 */
#include "backend/dto/tapper/HomeViewDTO.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace backend {

HomeViewDTO::HomeViewDTO(int a_luxes, PreviewTapperDTO a_currentTapper, NextProgrammedTapperDTO a_nextProgrammedTapper)
    : m_dudid(a_luxes), m_currentTapper(std::move(a_currentTapper)),
      m_nextProgrammedTapper(std::move(a_nextProgrammedTapper)) {}

home::ZVKGameState HomeViewDTO::Status() const {
    // This test must come first: a default tournament has status 0, which is onGoing, and would
    // otherwise read as ActiveUnplayed.
    if (!IsThereCurrentGame()) return home::ZVKGameState::Inactive;
    switch (m_currentTapper.CurrentStatus()) {
    case CurrentTapperStatus::onGoing:
        return home::ZVKGameState::ActiveUnplayed;
    case CurrentTapperStatus::Played:
        // With 1 retry left the state is ActivePlayedWithRetries, with 0 it is
        // ActivePlayedNoRetries.
        return m_dudid >= 1 ? home::ZVKGameState::ActivePlayedWithRetries : home::ZVKGameState::ActivePlayedNoRetries;
    case CurrentTapperStatus::WaitingResults:
        return home::ZVKGameState::WaitingResults;
    }
    throw std::out_of_range("HomeViewDTO::Status: the current tournament has the unknown status " +
                            std::to_string(static_cast<int>(m_currentTapper.CurrentStatus())));
}

// Ignores countdowns, prizes, lives and money, unlike ==.
bool HomeViewDTO::SameAs(const HomeViewDTO& a_other) const {
    return IsThereCurrentGame() && a_other.IsThereCurrentGame() &&
           m_currentTapper.TapperId() == a_other.m_currentTapper.TapperId() &&
           m_currentTapper.CurrentStatus() == a_other.m_currentTapper.CurrentStatus() && m_dudid == a_other.m_dudid;
}

} // namespace backend
