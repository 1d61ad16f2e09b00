/*
 * Scales a placement change by a factor.
 */
#include "tapgame/pimbo/SphericalMovementPlugin.h"

#include "engine/math/Quaternion.h"

namespace tapgame {

SphericalMovement SphericalMovementPlugin::Offset(const Value& a_value, const Value& a_change, float a_times) const {
    // Unclamped, so factors above 1 keep turning: a 30° change taken 2.5 times gives 75°.
    const engine::Quaternion turn =
        engine::Quaternion::SlerpUnclamped(engine::Quaternion::Identity(), a_change.Rotation(), a_times);
    return {a_value.Distance() + a_change.Distance() * a_times, turn * a_value.Rotation()};
}

} // namespace tapgame
