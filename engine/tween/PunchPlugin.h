#pragma once
// The punch effect: a value swings out by the punch vector, back past its rest value by the elasticity, and so
// on with shrinking swings, ending exactly at rest. Made through TweenEngine::Punch or the shortcuts.
//
//   tweens.Punch(getScale, setScale, engine::Vector3{0.3f, 0.3f, 0.3f}, 0.5f, {.m_vibrato = 10});
//   tweens.Punch(getPosition, setPosition, engine::Vector2{0.0f, 25.0f}, 0.2f, {25, 1.0f, Snapping::Off});
//
// The number of swings is vibrato × duration, at least one (vibrato 0 gives a single swing out and back).
// Elasticity 0..1 scales the swings to the far side: 0 only swings out, 1 swings as far back as out.
// A plain copyable value; no thread rules.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/SnapValue.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween {

struct PunchOptions {
    int m_vibrato{10};
    float m_elasticity{1.0f};
    Snapping m_snapping{Snapping::Off};
};

// Value is Vector2 or Vector3. The tween it drives is relative with no change, so its end is its start.
template <typename V> class PunchPlugin {
public:
    using Value = V;

    PunchPlugin(Value a_punch, float a_duration, PunchOptions a_options)
        : m_punch(a_punch), m_swings(std::max(1, static_cast<int>(std::lround(a_options.m_vibrato * a_duration)))),
          m_elasticity(std::clamp(a_options.m_elasticity, 0.0f, 1.0f)), m_snapping(a_options.m_snapping) {}

    [[nodiscard]] Value ChangeBetween(const Value& a_start, const Value& a_end) const { return a_end - a_start; }
    [[nodiscard]] Value Offset(const Value& a_value, const Value& a_change, float a_times) const {
        return a_value + a_change * a_times;
    }
    [[nodiscard]] Value Evaluate(const Value& a_start, const Value&, float a_fraction) const {
        if (a_fraction <= 0.0f || a_fraction >= 1.0f) return a_start;
        const float swing = a_fraction * static_cast<float>(m_swings);
        const float index = std::floor(swing);
        const float amplitude = 1.0f - index / static_cast<float>(m_swings);
        const float side = static_cast<int>(index) % 2 == 0 ? 1.0f : -m_elasticity;
        const float wave = side * amplitude * std::sin(std::numbers::pi_v<float> * (swing - index));
        return detail::SnapValue(a_start + m_punch * wave, m_snapping);
    }

private:
    Value m_punch{};
    int m_swings{1};
    float m_elasticity{1.0f};
    Snapping m_snapping{Snapping::Off};
};

} // namespace engine::tween
