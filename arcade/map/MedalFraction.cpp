#include "arcade/map/MedalFraction.h"

#include <algorithm>

namespace arcade {

float MedalFraction(int a_from, int a_to, int a_score) noexcept {
    if (a_from == a_to) return 0.0f;
    // In double, so that thresholds near the int limits neither overflow nor lose the fraction.
    const double fraction = (static_cast<double>(a_score) - a_from) / (static_cast<double>(a_to) - a_from);
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

} // namespace arcade
