#pragma once
// Comparison of names that ignores the case of ASCII letters, for names typed in scripts and terminals.
//
//   engine::EqualsIgnoringAsciiCase("Escape", "ESCAPE");   // true
//
// Bytes outside ASCII compare as they are. No thread rules.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

[[nodiscard]] inline bool EqualsIgnoringAsciiCase(std::string_view a_left, std::string_view a_right) noexcept {
    return std::ranges::equal(
        a_left, a_right, [](unsigned char a_l, unsigned char a_r) { return std::tolower(a_l) == std::tolower(a_r); });
}

} // namespace engine
