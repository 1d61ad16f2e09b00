/*
 * Turns a wait in seconds into a short text whose format follows the largest unit that is not
 * zero.
 */
#include "store/lives/LivesCountdown.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace store {

std::string LivesCountdownText(double a_seconds) {
    // NaN and infinities count as 0 too, which reads "0s".
    const double seconds = std::isfinite(a_seconds) && a_seconds > 0.0 ? a_seconds : 0.0;
    const auto hours = static_cast<std::int64_t>(std::trunc(seconds / 3600.0));
    // Whole minutes without the hours: 7509 s is 125 minutes, 125 % 60 leaves 5, and fmod below
    // leaves 9 s.
    const auto minutes = static_cast<int>(static_cast<std::int64_t>(std::trunc(seconds / 60.0)) % 60);
    const auto rest = static_cast<int>(std::trunc(std::fmod(seconds, 60.0)));
    char text[48];
    if (hours != 0)
        std::snprintf(text, sizeof text, "%lld:%02d:%02dh", static_cast<long long>(hours), minutes, rest);
    else if (minutes != 0)
        std::snprintf(text, sizeof text, "%02d:%02dmin", minutes, rest);
    else
        std::snprintf(text, sizeof text, "%ds", rest);
    return text;
}

} // namespace store
