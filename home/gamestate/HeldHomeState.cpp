/*
 * Replaces the held home state only when a different one arrives, and reports through Taken
 * whether the caller has anything new to act on.
 */
#include "home/gamestate/HeldHomeState.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace home {

HeldHomeState::Taken HeldHomeState::Take(const backend::HomeViewDTO& a_state) {
    // While the held status is Undefined, even the same tournament is read again and reported New.
    if (m_gameState != ZVKGameState::Undefined && m_tapper && a_state.SameAs(*m_tapper)) return Taken::Same;
    ZVKGameState state{};
    try {
        // Read into a local first, so a throw leaves the held pair untouched.
        state = a_state.Status();
    } catch (const std::exception& a_error) {
        engine::Log::Error(std::string(m_owner) +
                           ": the home state could not be read, keeping the last one: " + a_error.what());
        return Taken::Unreadable;
    }
    m_tapper = a_state;
    m_gameState = state;
    return Taken::New;
}

} // namespace home
