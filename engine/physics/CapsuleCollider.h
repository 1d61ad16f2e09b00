#pragma once
// A capsule collider: a centre, a radius, a height (end to end, both caps included) and the local
// axis it lies along. The height scales with that axis, the radius with the larger of the other two;
// a height below twice the radius makes a sphere.
//
//   auto& collider = body.AddComponent<engine::CapsuleCollider>();
//   collider.SetDirection(engine::CapsuleCollider::Axis::Y);
//   collider.SetHeight(2.0f);
//
// See Collider for registration and lifetime. Main thread only.

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public CopyableComponent<CapsuleCollider, Collider> {
public:
    enum class Axis { X, Y, Z };

    [[nodiscard]] float Radius() const { return m_radius; }
    void SetRadius(float a_radius) { m_radius = a_radius; }
    [[nodiscard]] float Height() const { return m_height; }
    void SetHeight(float a_height) { m_height = a_height; }
    [[nodiscard]] Axis Direction() const { return m_direction; }
    void SetDirection(Axis a_direction) { m_direction = a_direction; }

    [[nodiscard]] Shape WorldShape() const override;

    static auto SerializedFields() {
        return json::FieldList(Collider::SerializedFields(), json::Field("m_radius", &CapsuleCollider::m_radius),
                               json::Field("m_height", &CapsuleCollider::m_height),
                               json::Field("m_direction", &CapsuleCollider::m_direction));
    }

private:
    float m_radius{0.5f};
    float m_height{2.0f};
    Axis m_direction{Axis::Y};
};

} // namespace engine
