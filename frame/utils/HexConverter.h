#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace frame {

// Colours to and from the six-digit texts that records and layouts carry ("FF8000", "#6B7886FF").
class HexConverter {
public:
    HexConverter() = delete;

    // Red, green and blue as two upper-case hexadecimal digits each, then "FF": the alpha of the
    // argument is not written.
    [[nodiscard]] static std::string ColorToHex(engine::Color32 a_color);

    // Absent text: white. Every "#" is removed; fewer than six characters left: grey (0.5, 0.5, 0.5, 1).
    // Otherwise the first three pairs are red, green and blue (either letter case, white space around
    // the digits of a pair accepted) with alpha 1; anything after the sixth character is ignored.
    // Throws std::invalid_argument when a pair is not a hexadecimal byte.
    [[nodiscard]] static engine::Color HexToColor(std::optional<std::string_view> a_hex);
};

} // namespace frame
