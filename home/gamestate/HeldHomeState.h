#pragma once

#include <optional>

#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/ZVKGameState.h"

namespace home {

// The tournament state a home screen's model holds. A state is taken when none is held yet or it is of another
// tournament than the held one, and its status is read then; a state whose status cannot be read is logged
// ("<a_owner>: the home state could not be read, keeping the last one: …") and the last one kept.
//
//   if (m_held.Take(*state) == HeldHomeState::Taken::New && m_held.GameState() == ZVKGameState::WaitingResults)
//       Navigator().ResultGame(state->CurrentTapper().TapperId());
class HeldHomeState {
public:
    enum class Taken { Same, New, Unreadable };

    explicit HeldHomeState(const char* a_owner) : m_owner(a_owner) {}

    Taken Take(const backend::HomeViewDTO& a_state);

    [[nodiscard]] ZVKGameState GameState() const noexcept { return m_gameState; }
    [[nodiscard]] const std::optional<backend::HomeViewDTO>& Tapper() const noexcept { return m_tapper; }

private:
    const char* m_owner;
    std::optional<backend::HomeViewDTO> m_tapper{};
    ZVKGameState m_gameState{ZVKGameState::Undefined};
};

} // namespace home
