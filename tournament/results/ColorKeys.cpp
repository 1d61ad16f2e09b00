/*
 * Blends evenly spaced colour keys by position.
 */
#include "tournament/results/ColorKeys.h"

#include <algorithm>
#include <cstddef>

namespace tournament {

engine::Color ColorKeys::Evaluate(const std::vector<engine::Color>& a_keys, float a_t) {
    if (a_keys.empty()) return engine::Color::White();
    if (a_keys.size() == 1) return a_keys.front();
    const float scaled = std::clamp(a_t, 0.0f, 1.0f) * static_cast<float>(a_keys.size() - 1);
    // Three keys at 0.75 scale to 1.5: index 1, blend 0.5. At 1 the cap keeps index + 1 on the
    // last key.
    const auto index = std::min(static_cast<std::size_t>(scaled), a_keys.size() - 2);
    return engine::Color::Lerp(a_keys[index], a_keys[index + 1], scaled - static_cast<float>(index));
}

} // namespace tournament
