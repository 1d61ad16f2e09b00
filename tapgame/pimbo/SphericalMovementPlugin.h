#pragma once

#include <cmath>

#include "tapgame/pimbo/SphericalMovement.h"

namespace tapgame {

// The tween engine's interpolation of spherical placements: the change is end − start, and a step lies
// at the eased fraction between start and start + change, distance and rotation apart. The fraction is
// clamped, so eases that overshoot stop at the ends instead of leaving the sphere's arc.
//
//   tweens.To(SphericalMovementPlugin{}, getter, setter, target, 0.94f).SetEase(engine::tween::Ease::OutSine);
//
// A plain value without options; no thread rules.
struct SphericalMovementPlugin {
    using Value = SphericalMovement;

    [[nodiscard]] Value ChangeBetween(const Value& a_start, const Value& a_end) const { return a_end - a_start; }
    // The change added a_times over (a relative end, an incremental loop): the distance a_times over, the
    // turn a_times over.
    [[nodiscard]] Value Offset(const Value& a_value, const Value& a_change, float a_times) const;
    [[nodiscard]] Value Evaluate(const Value& a_start, const Value& a_change, float a_fraction) const {
        return SphericalMovement::Lerp(a_start, a_start + a_change, a_fraction);
    }
    // At a speed only the change of distance counts, inwards as long as outwards: a pure turn takes no time.
    [[nodiscard]] float SpeedBasedDuration(const Value& a_change, float a_unitsPerSecond) const {
        return std::abs(a_change.Distance()) / a_unitsPerSecond;
    }
};

} // namespace tapgame
