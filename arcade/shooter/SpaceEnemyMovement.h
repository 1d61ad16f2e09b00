#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace arcade {

// The enemies' straight flight (the SpaceEnemy view parts' shared movement).
//
//   transform.SetPosition(SpaceEnemyMovement::StandardMovement(transform, target, speed));
//
// Main thread only (it reads the frame time).
class SpaceEnemyMovement {
public:
    SpaceEnemyMovement() = delete;

    // The transform's position moved towards a_target by a_speed times the frame time, never past it.
    [[nodiscard]] static engine::Vector3 StandardMovement(const engine::Transform& a_transform,
                                                          engine::Vector3 a_target, float a_speed);
};

} // namespace arcade
