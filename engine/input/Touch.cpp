/*
 * Looks a phase's name up by its enum value, so the table must keep TouchPhase's order; unknown
 * values give an empty view.
 */
#include "engine/input/Touch.h"

#include <array>
#include <cstddef>

namespace engine {

std::string_view TouchPhaseName(TouchPhase a_phase) noexcept {
    constexpr std::array<std::string_view, 5> names{"Began", "Moved", "Stationary", "Ended", "Canceled"};
    const auto index = static_cast<std::size_t>(a_phase);
    return index < names.size() ? names[index] : std::string_view{};
}

} // namespace engine
