/*
 * Looks the world up afresh on each call and caches nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

PhysicsWorld& Physics::World() {
    return PhysicsSystem::Of(Runtime::Current()).World();
}

} // namespace engine
