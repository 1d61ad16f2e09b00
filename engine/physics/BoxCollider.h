#pragma once
// A box collider: a centre and a size in the object's local space, turned with the object. A size of
// 0 on one axis makes a flat box, as a plane primitive's collider is.
//
//   auto& collider = crate.AddComponent<engine::BoxCollider>();
//   collider.SetSize({2.0f, 1.0f, 2.0f});
//
// See Collider for registration and lifetime. Main thread only.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public CopyableComponent<BoxCollider, Collider> {
public:
    [[nodiscard]] Vector3 Size() const { return m_size; }
    void SetSize(Vector3 a_size) { m_size = a_size; }

    [[nodiscard]] Shape WorldShape() const override;

    static auto SerializedFields() {
        return json::FieldList(Collider::SerializedFields(), json::Field("m_size", &BoxCollider::m_size));
    }

private:
    Vector3 m_size{1.0f, 1.0f, 1.0f};
};

} // namespace engine
