/*
 * Converts points and directions from world space into a box's own frame and works out world
 * bounds for the shapes. The variant overload picks the one for the concrete shape, and a
 * capsule's bounds are joined from those of its end spheres.
 */
#include "engine/physics/Shapes.h"

#include <cmath>

namespace engine {

Vector3 BoxShape::ToLocalPoint(Vector3 a_world) const {
    // The centre comes off before the turn, undoing ToWorldPoint in reverse order.
    return Quaternion::Inverse(m_rotation) * (a_world - m_center);
}

Vector3 BoxShape::ToLocalDirection(Vector3 a_world) const {
    return Quaternion::Inverse(m_rotation) * a_world;
}

Bounds WorldBounds(const SphereShape& a_sphere) {
    return Bounds{a_sphere.m_center, Vector3::One() * (2.0f * a_sphere.m_radius)};
}

Bounds WorldBounds(const BoxShape& a_box) {
    // Each world axis gathers the absolute projections of the three turned half extents.
    const Vector3 axisX = a_box.ToWorldDirection({a_box.m_halfExtents.x, 0.0f, 0.0f});
    const Vector3 axisY = a_box.ToWorldDirection({0.0f, a_box.m_halfExtents.y, 0.0f});
    const Vector3 axisZ = a_box.ToWorldDirection({0.0f, 0.0f, a_box.m_halfExtents.z});
    Bounds result;
    result.center = a_box.m_center;
    for (int axis = 0; axis < 3; ++axis)
        result.extents[axis] = std::fabs(axisX[axis]) + std::fabs(axisY[axis]) + std::fabs(axisZ[axis]);
    return result;
}

Bounds WorldBounds(const CapsuleShape& a_capsule) {
    Bounds result = WorldBounds(SphereShape{a_capsule.m_point0, a_capsule.m_radius});
    result.Encapsulate(WorldBounds(SphereShape{a_capsule.m_point1, a_capsule.m_radius}));
    return result;
}

Bounds WorldBounds(const Shape& a_shape) {
    return std::visit([](const auto& a_concrete) { return WorldBounds(a_concrete); }, a_shape);
}

} // namespace engine
