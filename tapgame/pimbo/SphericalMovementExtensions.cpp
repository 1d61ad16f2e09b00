/*
 * Splits a transform's offset from a centre into length and direction.
 */
#include "tapgame/pimbo/SphericalMovementExtensions.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace tapgame {

SphericalMovement SphericalMovementExtensions::PositionAsSphericalMovement(const engine::Transform& a_transform,
                                                                           engine::Vector3 a_center,
                                                                           engine::Vector3 a_upVector) {
    const engine::Vector3 offset = a_transform.Position() - a_center;
    // The rotation's forward axis lies along the offset, so Position() on the result gives the
    // offset back, still relative to a_center.
    return {offset.Magnitude(), engine::Quaternion::LookRotation(offset, a_upVector)};
}

} // namespace tapgame
