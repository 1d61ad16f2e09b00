/*
 * Runs the stored capsule as one query against the current physics world and copies a hit out.
 */
#include "tapgame/powerups/ZVKCapsuleCast.h"

#include <cstdint>
#include <optional>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace tapgame {

bool ZVKCapsuleCast::Apply(engine::RaycastHit& a_hit) const {
    // The cast keeps the bits of the signed Mask, so -1 selects all 32 layers.
    const engine::QueryFilter filter{engine::LayerMask{static_cast<std::uint32_t>(Mask)}};
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::World().CapsuleCast(Point1, Point2, Radius, Direction, MaxDistance, filter);
    if (!hit) return false;
    a_hit = *hit;
    return true;
}

} // namespace tapgame
