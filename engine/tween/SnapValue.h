#pragma once
// Internal to the tween engine: rounding an effect's value to whole units when its Snapping is On.
//
//   const engine::Vector2 shown = engine::tween::detail::SnapValue(value, engine::tween::Snapping::On);
//
// Stateless; no thread rules.

#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween::detail {

[[nodiscard]] inline float SnapValue(float a_value, Snapping a_snapping) {
    return a_snapping == Snapping::On ? std::round(a_value) : a_value;
}
[[nodiscard]] inline Vector2 SnapValue(Vector2 a_value, Snapping a_snapping) {
    return {SnapValue(a_value.x, a_snapping), SnapValue(a_value.y, a_snapping)};
}
[[nodiscard]] inline Vector3 SnapValue(Vector3 a_value, Snapping a_snapping) {
    return {SnapValue(a_value.x, a_snapping), SnapValue(a_value.y, a_snapping), SnapValue(a_value.z, a_snapping)};
}

} // namespace engine::tween::detail
