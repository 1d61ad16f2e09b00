/*
 * Keeps a flat list of collider pointers and answers queries by walking it. Each public cast packs
 * its arguments into a small functor for Nearest, All or NearestInto, which filter a collider with
 * Accepts before asking for its world shape and running the functor on it. Overlaps use the same
 * filter but test a capsule probe directly. The pointers are not owned, so the list and each
 * collider's m_world must change together.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {
namespace {

[[nodiscard]] bool Closer(const RaycastHit& a_first, const RaycastHit& a_second) {
    return a_first.m_distance < a_second.m_distance;
}

} // namespace

PhysicsWorld::~PhysicsWorld() {
    // Colliders still registered (a world torn down before its scene) must not point back at it.
    for (Collider* collider : m_colliders)
        collider->m_world = nullptr;
}

// Registering twice is a no-op. A collider listed in another world leaves that one first, which
// ends its contacts there and keeps it out of two lists at once.
void PhysicsWorld::Register(Collider& a_collider) {
    if (a_collider.m_world == this) return;
    if (a_collider.m_world) a_collider.m_world->Unregister(a_collider);
    a_collider.m_world = this;
    // Taken anew at each registration, so a collider that leaves and returns gets a higher number.
    // With push_back here and an order-keeping erase, the list stays in ascending id order.
    a_collider.m_registrationId = m_nextRegistrationId++;
    m_colliders.push_back(&a_collider);
}

// Returning early for a collider of another world guarantees that the find below succeeds; erasing
// the end iterator would be undefined behaviour.
void PhysicsWorld::Unregister(Collider& a_collider) {
    if (a_collider.m_world != this) return;
    m_colliders.erase(std::find(m_colliders.begin(), m_colliders.end(), &a_collider));
    // Still registered while its partners hear the contact end, then out.
    m_contacts.EndContactsOf(a_collider);
    a_collider.m_world = nullptr;
}

// Destroyed colliders and layers outside the mask fail first. The trigger setting then matters
// only to triggers, as other colliders pass whatever its value.
bool PhysicsWorld::Accepts(const Collider& a_collider, QueryFilter a_filter) const {
    if (a_collider.IsDestroyed() || !a_filter.m_layers.Contains(a_collider.Layer())) return false;
    if (!a_collider.IsTrigger()) return true;
    switch (a_filter.m_triggers) {
    case QueryTriggers::Collide:
        return true;
    case QueryTriggers::Ignore:
        return false;
    case QueryTriggers::UseGlobal:
        break;
    }
    return m_queriesHitTriggers;
}

template <typename Cast>
std::optional<RaycastHit> PhysicsWorld::Nearest(QueryFilter a_filter, const Cast& a_cast) const {
    RaycastHit nearest;
    // One local hit serves as a buffer of size one, so the ranking is that of NearestInto: on a
    // tie the collider registered earlier wins.
    return NearestInto(a_filter, a_cast, std::span<RaycastHit>(&nearest, 1)) > 0 ? std::optional<RaycastHit>(nearest)
                                                                                 : std::nullopt;
}

template <typename Cast> std::vector<RaycastHit> PhysicsWorld::All(QueryFilter a_filter, const Cast& a_cast) const {
    std::vector<RaycastHit> hits;
    for (Collider* collider : m_colliders)
        if (Accepts(*collider, a_filter))
            if (const std::optional<ShapeHit> hit = a_cast(collider->WorldShape())) hits.emplace_back(*collider, *hit);
    // Stability leaves hits at equal distance in registration order.
    std::stable_sort(hits.begin(), hits.end(), Closer);
    return hits;
}

// An insertion sort into the caller's span. Returns how many entries hold hits; those past the
// count keep their old contents.
template <typename Cast>
std::size_t PhysicsWorld::NearestInto(QueryFilter a_filter, const Cast& a_cast, std::span<RaycastHit> a_results) const {
    // The buffer stays sorted; a new hit goes in at its place and pushes the farthest out when full.
    std::size_t count = 0;
    // With an empty span, a_results[count - 1] below would index outside the buffer.
    if (a_results.empty()) return 0;
    for (Collider* collider : m_colliders) {
        if (!Accepts(*collider, a_filter)) continue;
        const std::optional<ShapeHit> hit = a_cast(collider->WorldShape());
        if (!hit) continue;
        // Once full, a hit no nearer than the last entry is dropped, ties included.
        if (count == a_results.size() && !(hit->m_distance < a_results[count - 1].m_distance)) continue;
        // Example with two slots holding 3 and 7: a hit at 5 starts at slot 1, is not below 3, and
        // overwrites the 7. A further hit at 2 moves the 3 over the 5 and lands in slot 0.
        std::size_t slot = std::min(count, a_results.size() - 1);
        while (slot > 0 && hit->m_distance < a_results[slot - 1].m_distance) {
            a_results[slot] = a_results[slot - 1];
            --slot;
        }
        a_results[slot] = RaycastHit{*collider, *hit};
        count = std::min(count + 1, a_results.size());
    }
    return count;
}

std::vector<Ref<Collider>> PhysicsWorld::Overlapping(QueryFilter a_filter, const CapsuleShape& a_probe) const {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : m_colliders)
        if (Accepts(*collider, a_filter) && ShapeQueries::Overlaps(a_probe, collider->WorldShape()))
            found.emplace_back(*collider);
    return found;
}

std::size_t PhysicsWorld::OverlappingInto(QueryFilter a_filter, const CapsuleShape& a_probe,
                                          std::span<Ref<Collider>> a_results) const {
    std::size_t count = 0;
    for (Collider* collider : m_colliders) {
        // Tested before each collider, which covers an empty span too. A returned count equal to
        // the buffer size may mean that more colliders overlap.
        if (count == a_results.size()) break;
        if (Accepts(*collider, a_filter) && ShapeQueries::Overlaps(a_probe, collider->WorldShape()))
            a_results[count++] = Ref<Collider>(*collider);
    }
    return count;
}

// ---- Rays and casts ----------------------------------------------------------------------------

namespace {

// Holds the caller's ray by reference, so it must not outlive the query call that builds it.
struct RayCast {
    const Ray& m_ray;
    float m_maxDistance;
    std::optional<ShapeHit> operator()(const Shape& a_shape) const {
        return ShapeQueries::Raycast(m_ray, m_maxDistance, a_shape);
    }
};

struct SphereSweep {
    const Ray& m_ray;
    float m_radius;
    float m_maxDistance;
    std::optional<ShapeHit> operator()(const Shape& a_shape) const {
        return ShapeQueries::SphereCast(m_ray, m_radius, m_maxDistance, a_shape);
    }
};

// The direction need not be unit length: ShapeQueries::CapsuleCast normalises it, so distances do
// not scale with it.
struct CapsuleSweep {
    CapsuleShape m_capsule;
    Vector3 m_direction;
    float m_maxDistance;
    std::optional<ShapeHit> operator()(const Shape& a_shape) const {
        return ShapeQueries::CapsuleCast(m_capsule, m_direction, m_maxDistance, a_shape);
    }
};

} // namespace

// A shape with the ray's origin strictly inside gives no hit, and neither does a negative maximum
// distance.
std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& a_ray, float a_maxDistance, QueryFilter a_filter) const {
    return Nearest(a_filter, RayCast{a_ray, a_maxDistance});
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& a_ray, float a_maxDistance, QueryFilter a_filter) const {
    return All(a_filter, RayCast{a_ray, a_maxDistance});
}

std::size_t PhysicsWorld::RaycastNonAlloc(const Ray& a_ray, std::span<RaycastHit> a_results, float a_maxDistance,
                                          QueryFilter a_filter) const {
    return NearestInto(a_filter, RayCast{a_ray, a_maxDistance}, a_results);
}

// Shapes the sphere already overlaps at its start are left out; one it merely touches can still be
// hit, at distance 0.
std::optional<RaycastHit> PhysicsWorld::SphereCast(const Ray& a_ray, float a_radius, float a_maxDistance,
                                                   QueryFilter a_filter) const {
    return Nearest(a_filter, SphereSweep{a_ray, a_radius, a_maxDistance});
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Ray& a_ray, float a_radius, float a_maxDistance,
                                                    QueryFilter a_filter) const {
    return All(a_filter, SphereSweep{a_ray, a_radius, a_maxDistance});
}

std::size_t PhysicsWorld::SphereCastNonAlloc(const Ray& a_ray, float a_radius, std::span<RaycastHit> a_results,
                                             float a_maxDistance, QueryFilter a_filter) const {
    return NearestInto(a_filter, SphereSweep{a_ray, a_radius, a_maxDistance}, a_results);
}

std::optional<RaycastHit> PhysicsWorld::CapsuleCast(Vector3 a_point0, Vector3 a_point1, float a_radius,
                                                    Vector3 a_direction, float a_maxDistance,
                                                    QueryFilter a_filter) const {
    return Nearest(a_filter, CapsuleSweep{{a_point0, a_point1, a_radius}, a_direction, a_maxDistance});
}

std::vector<RaycastHit> PhysicsWorld::CapsuleCastAll(Vector3 a_point0, Vector3 a_point1, float a_radius,
                                                     Vector3 a_direction, float a_maxDistance,
                                                     QueryFilter a_filter) const {
    return All(a_filter, CapsuleSweep{{a_point0, a_point1, a_radius}, a_direction, a_maxDistance});
}

std::size_t PhysicsWorld::CapsuleCastNonAlloc(Vector3 a_point0, Vector3 a_point1, float a_radius, Vector3 a_direction,
                                              std::span<RaycastHit> a_results, float a_maxDistance,
                                              QueryFilter a_filter) const {
    return NearestInto(a_filter, CapsuleSweep{{a_point0, a_point1, a_radius}, a_direction, a_maxDistance}, a_results);
}

// ---- Overlaps ----------------------------------------------------------------------------------

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(Vector3 a_center, float a_radius, QueryFilter a_filter) const {
    // A sphere is passed as a capsule with both ends at its centre. Touching counts, since
    // ShapeQueries::Overlaps accepts a gap of zero.
    return Overlapping(a_filter, {a_center, a_center, a_radius});
}

std::size_t PhysicsWorld::OverlapSphereNonAlloc(Vector3 a_center, float a_radius, std::span<Ref<Collider>> a_results,
                                                QueryFilter a_filter) const {
    return OverlappingInto(a_filter, {a_center, a_center, a_radius}, a_results);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapCapsule(Vector3 a_point0, Vector3 a_point1, float a_radius,
                                                        QueryFilter a_filter) const {
    return Overlapping(a_filter, {a_point0, a_point1, a_radius});
}

std::size_t PhysicsWorld::OverlapCapsuleNonAlloc(Vector3 a_point0, Vector3 a_point1, float a_radius,
                                                 std::span<Ref<Collider>> a_results, QueryFilter a_filter) const {
    return OverlappingInto(a_filter, {a_point0, a_point1, a_radius}, a_results);
}

} // namespace engine
