/*
 * Builds the box's world shape anew from the transform on each call.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

Shape BoxCollider::WorldShape() const {
    const Transform& transform = Object().GetTransform();
    const Vector3 scale = transform.LossyScale();
    // The absolute value keeps half extents from going negative under mirroring: size 2 at scale
    // -3 gives 3.
    const Vector3 halfExtents{std::fabs(m_size.x * scale.x) * 0.5f, std::fabs(m_size.y * scale.y) * 0.5f,
                              std::fabs(m_size.z * scale.z) * 0.5f};
    return BoxShape{transform.TransformPoint(Center()), halfExtents, transform.Rotation()};
}

} // namespace engine
