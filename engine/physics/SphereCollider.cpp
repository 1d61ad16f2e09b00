/*
 * Builds the collider's world sphere; a scale of (1, 2, 3) turns radius 0.5 into 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/SceneObject.h"

namespace engine {

Shape SphereCollider::WorldShape() const {
    const Transform& transform = Object().GetTransform();
    return SphereShape{transform.TransformPoint(Center()), m_radius * MaxAbs(transform.LossyScale())};
}

} // namespace engine
