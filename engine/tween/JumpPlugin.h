#pragma once
// The jump effect: a value travels in a straight line to its end while hopping along Y, a_jumps parabolic hops
// of a_power height (negative hops go down), and lands exactly on the end. Made through TweenEngine::Jump or the
// transform and anchored-position shortcuts.
//
//   tweens.Jump(getAnchored, setAnchored, anchored + engine::Vector2{0.0f, -40.0f}, -30.0f, 1, 0.35f);
//
// Value is Vector2 or Vector3. A plain copyable value; no thread rules.

#include <algorithm>
#include <cmath>

#include "engine/tween/SnapValue.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween {

template <typename V> class JumpPlugin {
public:
    using Value = V;

    JumpPlugin(float a_power, int a_jumps, Snapping a_snapping)
        : m_power(a_power), m_jumps(std::max(1, a_jumps)), m_snapping(a_snapping) {}

    [[nodiscard]] Value ChangeBetween(const Value& a_start, const Value& a_end) const { return a_end - a_start; }
    [[nodiscard]] Value Offset(const Value& a_value, const Value& a_change, float a_times) const {
        return a_value + a_change * a_times;
    }
    [[nodiscard]] Value Evaluate(const Value& a_start, const Value& a_change, float a_fraction) const {
        Value value = a_start + a_change * a_fraction;
        const float hops = std::clamp(a_fraction, 0.0f, 1.0f) * static_cast<float>(m_jumps);
        const float hop = hops - std::floor(hops);
        value.y += m_power * 4.0f * hop * (1.0f - hop);
        return detail::SnapValue(value, m_snapping);
    }

private:
    float m_power{};
    int m_jumps{1};
    Snapping m_snapping{Snapping::Off};
};

} // namespace engine::tween
