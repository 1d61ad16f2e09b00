#pragma once
// What a physics query hit: the collider, the contact and its distance along the query.
//
//   if (const auto hit = engine::Physics::SphereCast(ray, 0.25f, 10.0f, engine::LayerMask{512})) {
//       if (hit->GetTransform() == &pimbo.GetTransform()) pimbo.OnHit();
//   }
//
// A plain copyable record; the collider is held by Ref, so a hit kept past its collider's destroy
// reads null instead of dangling. Main thread only.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Ref<Collider> m_collider{};
    Vector3 m_point{};
    Vector3 m_normal{};
    float m_distance{};
    // See ShapeHit: the texture coordinate of a ray's hit on a box face, (0, 0) otherwise.
    Vector2 m_textureCoord{};

    RaycastHit() = default;
    RaycastHit(Collider& a_collider, const ShapeHit& a_hit);

    // The hit collider's transform, null once the collider is gone.
    [[nodiscard]] Transform* GetTransform() const;
};

} // namespace engine
