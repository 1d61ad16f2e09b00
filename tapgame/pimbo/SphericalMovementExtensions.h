#pragma once

#include "engine/math/Vector3.h"
#include "tapgame/pimbo/SphericalMovement.h"

namespace engine {
class Transform;
}

namespace tapgame {

// Where a transform stands around a centre, as a spherical placement.
//
//   const SphericalMovement now = SphericalMovementExtensions::PositionAsSphericalMovement(pimbo,
//   engine::Vector3::Zero());
//
// Main thread only, like the transform it reads.
class SphericalMovementExtensions {
public:
    SphericalMovementExtensions() = delete;

    // The distance from the centre to the transform's world position, and the look rotation of that offset
    // with a_upVector (the world's up unless given) as up.
    [[nodiscard]] static SphericalMovement
    PositionAsSphericalMovement(const engine::Transform& a_transform, engine::Vector3 a_center,
                                engine::Vector3 a_upVector = engine::Vector3::Up());
};

} // namespace tapgame
