/*
 * Copies a shape-level contact into a record tied to its collider, and looks the transform up
 * through the Ref on each call instead of storing it.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

RaycastHit::RaycastHit(Collider& a_collider, const ShapeHit& a_hit)
    : m_collider(a_collider), m_point(a_hit.m_point), m_normal(a_hit.m_normal), m_distance(a_hit.m_distance),
      m_textureCoord(a_hit.m_textureCoord) {}

Transform* RaycastHit::GetTransform() const {
    Collider* collider = m_collider.Get();
    return collider ? &collider->Object().GetTransform() : nullptr;
}

} // namespace engine
