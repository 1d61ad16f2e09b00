/*
 * Turns the local capsule settings into a world-space segment and a radius, read from the
 * transform on each call.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

Shape CapsuleCollider::WorldShape() const {
    const Transform& transform = Object().GetTransform();
    const Vector3 scale = transform.LossyScale();
    const int axis = static_cast<int>(m_direction);
    // Modulo 3 picks the two axes across the capsule: for Y (1) they are 2 and 0.
    const float radius = m_radius * std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
    const float halfHeight = m_height * std::fabs(scale[axis]) * 0.5f;
    // The caps are part of the height, so at unit scale height 2 with radius 0.5 leaves 0.5 here.
    const float halfSegment = std::max(0.0f, halfHeight - radius);
    Vector3 localAxis;
    localAxis[axis] = 1.0f;
    const Vector3 center = transform.TransformPoint(Center());
    const Vector3 offset = transform.TransformDirection(localAxis) * halfSegment;
    return CapsuleShape{center - offset, center + offset, radius};
}

} // namespace engine
