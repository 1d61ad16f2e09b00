/*
 * Ties a collider to the physics world while it is enabled and answers queries about it alone. A
 * null m_world means it is not taking part; GetBounds and Raycast test that before they ask for
 * the world shape.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

Bounds Collider::GetBounds() const {
    if (!IsRegistered()) return Bounds{};
    return WorldBounds(WorldShape());
}

int Collider::Layer() const {
    return Object().Layer();
}

std::optional<RaycastHit> Collider::Raycast(const Ray& a_ray, float a_maxDistance) {
    if (!IsRegistered()) return std::nullopt;
    const std::optional<ShapeHit> hit = ShapeQueries::Raycast(a_ray, a_maxDistance, WorldShape());
    if (!hit) return std::nullopt;
    return RaycastHit{*this, *hit};
}

void Collider::OnEnable() {
    // Without a current runtime the collider stays unregistered, and Raycast then reports no hit.
    if (Runtime* runtime = Runtime::CurrentOrNull()) PhysicsSystem::Of(*runtime).World().Register(*this);
}

void Collider::OnDisable() {
    // Null when OnEnable found no runtime to register with.
    if (m_world) m_world->Unregister(*this);
}

float Collider::MaxAbs(Vector3 a_scale) {
    return std::max({std::fabs(a_scale.x), std::fabs(a_scale.y), std::fabs(a_scale.z)});
}

} // namespace engine
