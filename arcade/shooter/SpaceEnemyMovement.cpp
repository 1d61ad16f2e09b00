/*
 * Works out an enemy's next position on the straight line to its target; the transform is only
 * read, so the caller applies the result.
 */
#include "arcade/shooter/SpaceEnemyMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace arcade {

engine::Vector3 SpaceEnemyMovement::StandardMovement(const engine::Transform& a_transform, engine::Vector3 a_target,
                                                     float a_speed) {
    return engine::Vector3::MoveTowards(a_transform.Position(), a_target, a_speed * engine::Time::DeltaTime());
}

} // namespace arcade
