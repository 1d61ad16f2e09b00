#pragma once
// How a tween computes its values: a plug-in says what the change between two values is, how to add a change
// several times (relative end values, incremental loops) and what lies at an eased fraction of a change.
// The engine's own plug-ins cover float, int, Vector2/3/4, Color and Quaternion; a game type plugs in the same way.
//
//   struct SphericalMovementPlugin {                        // the tap game's own, for example
//       using Value = SphericalMovement;
//       Value ChangeBetween(const Value& a_start, const Value& a_end) const { return a_end - a_start; }
//       Value Offset(const Value& a_value, const Value& a_change, float a_times) const;
//       Value Evaluate(const Value& a_start, const Value& a_change, float a_fraction) const;
//   };
//   tweens.To(SphericalMovementPlugin{}, getter, setter, target, 0.5f);
//
// Plug-ins are small values copied into their tween; they may hold options (a punch's vibrato). Evaluate gets
// the eased fraction, which overshooting eases take below 0 or above 1; a plug-in may clamp it. A plug-in that
// can say how long a change takes at a speed (SpeedBasedDuration) serves speed-based tweens. No thread rules.

#include <cmath>
#include <concepts>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::tween {

template <typename P>
concept TweenPlugin = std::copy_constructible<P> &&
    requires(const P& a_plugin, const typename P::Value& a_value, float a_fraction) {
    { a_plugin.ChangeBetween(a_value, a_value) } -> std::convertible_to<typename P::Value>;
    { a_plugin.Offset(a_value, a_value, a_fraction) } -> std::convertible_to<typename P::Value>;
    { a_plugin.Evaluate(a_value, a_value, a_fraction) } -> std::convertible_to<typename P::Value>;
};

// A plug-in that measures its changes: the seconds a change takes at a_unitsPerSecond (above 0).
template <typename P>
concept MeasuresChanges = TweenPlugin<P> &&
    requires(const P& a_plugin, const typename P::Value& a_change, float a_speed) {
    { a_plugin.SpeedBasedDuration(a_change, a_speed) } -> std::convertible_to<float>;
};

// Any value with +, − and × float: floats, vectors and colours change along a straight line.
template <typename T> struct LinearPlugin {
    using Value = T;
    [[nodiscard]] Value ChangeBetween(const Value& a_start, const Value& a_end) const { return a_end - a_start; }
    [[nodiscard]] Value Offset(const Value& a_value, const Value& a_change, float a_times) const {
        return a_value + a_change * a_times;
    }
    [[nodiscard]] Value Evaluate(const Value& a_start, const Value& a_change, float a_fraction) const {
        return a_start + a_change * a_fraction;
    }
};

// Whole numbers, rounded to the nearest on every step (a score counting up).
struct IntPlugin {
    using Value = int;
    [[nodiscard]] Value ChangeBetween(Value a_start, Value a_end) const { return a_end - a_start; }
    [[nodiscard]] Value Offset(Value a_value, Value a_change, float a_times) const {
        return a_value + static_cast<Value>(std::lround(static_cast<float>(a_change) * a_times));
    }
    [[nodiscard]] Value Evaluate(Value a_start, Value a_change, float a_fraction) const {
        return Offset(a_start, a_change, a_fraction);
    }
};

// Rotations along the shorter arc. The change is the turn from start to end, applied after the start.
struct QuaternionPlugin {
    using Value = Quaternion;
    [[nodiscard]] Value ChangeBetween(const Value& a_start, const Value& a_end) const {
        return a_end * Quaternion::Inverse(a_start);
    }
    [[nodiscard]] Value Offset(const Value& a_value, const Value& a_change, float a_times) const;
    [[nodiscard]] Value Evaluate(const Value& a_start, const Value& a_change, float a_fraction) const {
        return Quaternion::SlerpUnclamped(a_start, a_change * a_start, a_fraction);
    }
};

// The plug-in a value type gets when none is named.
template <typename T>
inline constexpr bool CHANGES_LINEARLY =
    std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Color>;
template <typename T> struct DefaultPluginFor;
template <typename T>
requires CHANGES_LINEARLY<T>
struct DefaultPluginFor<T> {
    using Type = LinearPlugin<T>;
};
template <> struct DefaultPluginFor<int> { using Type = IntPlugin; };
template <> struct DefaultPluginFor<Quaternion> { using Type = QuaternionPlugin; };

template <typename T>
concept HasDefaultPlugin = requires {
    typename DefaultPluginFor<T>::Type;
};

} // namespace engine::tween
