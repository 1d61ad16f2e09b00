/*
 * Looks up an anchor's name by using its enum value as an index, so the table must keep the enum's
 * order.
 */
#include "engine/ui/TextAnchor.h"

#include <array>
#include <cstddef>

namespace engine::ui {

std::string_view TextAnchorName(TextAnchor a_anchor) {
    static constexpr std::array<std::string_view, 9> s_names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                             "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                             "LowerLeft",  "LowerCenter",  "LowerRight"};
    // Throws std::out_of_range past LowerRight.
    return s_names.at(static_cast<std::size_t>(a_anchor));
}

} // namespace engine::ui
