#pragma once
// A sphere collider: a centre in the object's local space and a radius, scaled by the largest of the
// transform's scale factors.
//
//   auto& collider = object.AddComponent<engine::SphereCollider>();
//   collider.SetRadius(0.5f);
//   const engine::SphereShape shape = std::get<engine::SphereShape>(collider.WorldShape());
//
// See Collider for registration and lifetime. Main thread only.

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public CopyableComponent<SphereCollider, Collider> {
public:
    [[nodiscard]] float Radius() const { return m_radius; }
    void SetRadius(float a_radius) { m_radius = a_radius; }

    [[nodiscard]] Shape WorldShape() const override;

    static auto SerializedFields() {
        return json::FieldList(Collider::SerializedFields(), json::Field("m_radius", &SphereCollider::m_radius));
    }

private:
    float m_radius{0.5f};
};

} // namespace engine
