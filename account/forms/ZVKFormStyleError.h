#pragma once

#include <stdexcept>
#include <string>

#include "frame/ui/ZVKFormStateStyle.h"

namespace account {

// The failure of a style switch given a value outside the three styles.
[[nodiscard]] inline std::out_of_range ZVKFormStyleError(ZVKFormStateStyle a_style, const std::string& a_owner) {
    return std::out_of_range("a_style: " + std::to_string(static_cast<int>(a_style)) + " is not a style " + a_owner +
                             " knows (Idle, Selected, Error)");
}

} // namespace account
