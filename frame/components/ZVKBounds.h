#pragma once

#include "engine/core/Component.h"
#include "engine/json/FieldList.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace frame {

// A box stored on an object for framing a 3D item, given in the object's own space: its centre and size are
// scaled by the object's overall scale and placed at the object's position.
//
//   const engine::Bounds frame = viewer.GetComponent<ZVKBounds>()->GlobalScaledBounds();
//
// The default box is centred at the origin with size 1; the template may give another. Main thread only.
class ZVKBounds : public engine::CopyableComponent<ZVKBounds> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_bounds", &ZVKBounds::m_bounds));
    }

    [[nodiscard]] const engine::Bounds& Bounds() const noexcept { return m_bounds; }
    void SetBounds(const engine::Bounds& a_bounds) noexcept { m_bounds = a_bounds; }
    [[nodiscard]] engine::Vector3 GetSize() const { return m_bounds.Size(); }
    // The centre scaled, component by component, by the object's overall scale.
    [[nodiscard]] engine::Vector3 LocalCenter() const;
    // The object's world position plus LocalCenter().
    [[nodiscard]] engine::Vector3 GlobalCenter() const;
    // A box at GlobalCenter() whose size is the stored size scaled by the object's overall scale.
    [[nodiscard]] engine::Bounds GlobalScaledBounds() const;

private:
    engine::Bounds m_bounds{engine::Vector3{0.0f, 0.0f, 0.0f}, engine::Vector3{1.0f, 1.0f, 1.0f}};
};

} // namespace frame
