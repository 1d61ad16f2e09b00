#pragma once
// The shake effect: a value jumps between random offsets around its rest value, a_vibrato of them per second,
// and ends exactly at rest. Deterministic: the offsets are drawn once, when the tween is made, from the
// engine::Random handed in, so a seeded random gives the same shake every time.
//
//   tweens.Shake(getAnchored, setAnchored, 0.45f, engine::Vector2{70.0f, 70.0f}, {60, 90.0f}, random);
//   tweens.Shake(getScale, setScale, 0.5f, engine::Vector3{0.2f, 0.2f, 0.2f}, {.m_vibrato = 20}, random);
//
// Strength is the largest offset along each axis. Randomness (0..180 degrees) is how far each new direction may
// turn away from the straight swing back through the rest value. With ShakeFade::FadeOut the offsets shrink to
// nothing towards the end; with Constant they keep full strength up to the last one. A Vector3 strength with
// no z shakes in the XY plane only. A plain copyable value; no thread rules.

#include <cmath>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/SnapValue.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween {

struct ShakeOptions {
    int m_vibrato{10};
    float m_randomness{90.0f};
    Snapping m_snapping{Snapping::Off};
    ShakeFade m_fade{ShakeFade::FadeOut};
};

namespace detail {
// The offsets of one shake, the rest value (zero) first and last.
[[nodiscard]] std::vector<Vector3> ShakeOffsets(Vector3 a_strength, float a_duration, const ShakeOptions& a_options,
                                                Random& a_random);
} // namespace detail

// Value is Vector2 or Vector3. The tween it drives is relative with no change, so its end is its start.
template <typename V> class ShakePlugin {
public:
    using Value = V;

    ShakePlugin(Value a_strength, float a_duration, const ShakeOptions& a_options, Random& a_random)
        : m_snapping(a_options.m_snapping) {
        for (const Vector3& offset : detail::ShakeOffsets(Vector3(a_strength), a_duration, a_options, a_random))
            m_offsets.push_back(Narrow(offset));
    }

    [[nodiscard]] Value ChangeBetween(const Value& a_start, const Value& a_end) const { return a_end - a_start; }
    [[nodiscard]] Value Offset(const Value& a_value, const Value& a_change, float a_times) const {
        return a_value + a_change * a_times;
    }
    [[nodiscard]] Value Evaluate(const Value& a_start, const Value&, float a_fraction) const {
        if (a_fraction <= 0.0f || a_fraction >= 1.0f) return a_start;
        const float segments = static_cast<float>(m_offsets.size() - 1);
        const float position = a_fraction * segments;
        const auto index = static_cast<std::size_t>(std::floor(position));
        const Value offset =
            Value::LerpUnclamped(m_offsets[index], m_offsets[index + 1], position - std::floor(position));
        return detail::SnapValue(a_start + offset, m_snapping);
    }

private:
    static Value Narrow(const Vector3& a_offset) {
        if constexpr (std::is_same_v<Value, Vector2>)
            return a_offset.XY();
        else
            return a_offset;
    }

    std::vector<Value> m_offsets;
    Snapping m_snapping{Snapping::Off};
};

} // namespace engine::tween
