#pragma once

#include "arcade/protector/IOceanDamagingObject.h"
#include "arcade/protector/OceanTrash.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Camera;
}

namespace arcade {

// A plastic bag drifting across the turtle on two curves, one lap every 8 s, 12 units wide and a unit
// high, with three random bumps drawn when it is thrown. It always hurts.
//
//   bag.Initializate(target, *camera);
//
// Main thread only.
class PlasticBag final : public engine::CopyableComponent<PlasticBag, OceanTrash>, public IOceanDamagingObject {
public:
    void Initializate(engine::Transform& a_target, engine::Camera& a_camera);

    void OnCollisionWithTarget() override;
    [[nodiscard]] bool DoesDamage() const override { return true; }

    [[nodiscard]] const engine::AnimationCurve& MovementCurveVertical() const noexcept {
        return m_movementCurveVertical;
    }
    [[nodiscard]] const engine::AnimationCurve& MovementCurveHorizontal() const noexcept {
        return m_movementCurveHorizontal;
    }

protected:
    void OnFrame() override;

private:
    engine::AnimationCurve m_movementCurveVertical{};
    engine::AnimationCurve m_movementCurveHorizontal{};
    float m_timeToReach{8.0f};
    float m_horizontalDeviation{12.0f};
    float m_verticalDeviation{1.0f};
    engine::Ref<engine::Transform> m_target{};
};

} // namespace arcade
