/*
 * Builds a filled clicker record, moving the strings and players, which arrive by value, into the
 * members.
 */
#include "backend/dto/tapper/ClickerDTO.h"

#include <utility>

namespace backend {

// The instance id lands in m_clickerId, the JSON key "clickerId". Five ints stand side by side, so
// swapped arguments still compile; keep to the declared order.
ClickerDTO::ClickerDTO(std::string a_gameId, std::string a_miniGameInstanceId, OtherPlayer a_creator,
                       MiniGameInstanceStatus a_status, int a_clickCounter, int a_clicksToWin, int a_respawnTime,
                       int a_fakeClickProbability, int a_clicksToOpen, OtherPlayer a_winner, bool a_iWinner,
                       double a_progress)
    : m_gameId(std::move(a_gameId)), m_clickerId(std::move(a_miniGameInstanceId)), m_creator(std::move(a_creator)),
      m_status(a_status), m_clickCounter(a_clickCounter), m_clicksToWin(a_clicksToWin), m_respawnTime(a_respawnTime),
      m_fakeClickProbability(a_fakeClickProbability), m_clicksToOpen(a_clicksToOpen), m_winner(std::move(a_winner)),
      m_iWinner(a_iWinner), m_progress(a_progress) {}

} // namespace backend
