#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace frame {

// Marks an image of an item backdrop that the RotateIn effect turns, from the rotation given here (Euler
// angles in degrees) back to where the template placed it.
class GyroDir : public engine::CopyableComponent<GyroDir> {
public:
    [[nodiscard]] engine::Vector3 OriginalRotation() const noexcept { return m_originalRotation; }
    void SetOriginalRotation(engine::Vector3 a_rotation) noexcept { m_originalRotation = a_rotation; }

private:
    engine::Vector3 m_originalRotation{};
};

} // namespace frame
