#pragma once

namespace backend {

// The language the player chose, as the backend keeps it.
enum class ZVKPlayerConfigurationLanguage : int {
    other = -1,
    spanish = 0,
    english = 1,
};

} // namespace backend
