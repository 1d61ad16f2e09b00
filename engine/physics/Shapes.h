#pragma once
// Collision shapes placed in world space: a sphere, an oriented box and a capsule. Colliders turn
// their local settings and their object's transform into one of these; the queries of
// ShapeQueries work on them alone, with no scene involved.
//
//   const engine::Shape ball = engine::SphereShape{{0.0f, 0.0f, 6.0f}, 0.5f};
//   const engine::Shape crate = engine::BoxShape{centre, halfExtents, engine::Quaternion::Euler(0.0f, 45.0f, 0.0f)};
//   const engine::Bounds box = engine::WorldBounds(crate);
//
// Plain copyable records; no thread rules. Radii and half extents are expected non-negative; a
// half extent of 0 is allowed (a flat box, as a plane primitive's collider is).

#include <variant>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct SphereShape {
    Vector3 m_center{};
    float m_radius{};
};

// A box turned by m_rotation about its centre; m_halfExtents are along the box's own axes.
struct BoxShape {
    Vector3 m_center{};
    Vector3 m_halfExtents{};
    Quaternion m_rotation{};

    // Between world space and the box's own frame, whose origin is the centre.
    [[nodiscard]] Vector3 ToLocalPoint(Vector3 a_world) const;
    [[nodiscard]] Vector3 ToLocalDirection(Vector3 a_world) const;
    [[nodiscard]] Vector3 ToWorldPoint(Vector3 a_local) const { return m_center + m_rotation * a_local; }
    [[nodiscard]] Vector3 ToWorldDirection(Vector3 a_local) const { return m_rotation * a_local; }
};

// The points within m_radius of the segment from m_point0 to m_point1 (the centres of the two end
// spheres). Equal points make it a sphere.
struct CapsuleShape {
    Vector3 m_point0{};
    Vector3 m_point1{};
    float m_radius{};
};

using Shape = std::variant<SphereShape, BoxShape, CapsuleShape>;

// The smallest axis-aligned box holding the shape.
[[nodiscard]] Bounds WorldBounds(const SphereShape& a_sphere);
[[nodiscard]] Bounds WorldBounds(const BoxShape& a_box);
[[nodiscard]] Bounds WorldBounds(const CapsuleShape& a_capsule);
[[nodiscard]] Bounds WorldBounds(const Shape& a_shape);

} // namespace engine
