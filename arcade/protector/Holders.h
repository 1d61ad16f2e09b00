#pragma once

#include <utility>

#include "arcade/protector/TappableTrash.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/FieldList.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace arcade {

// A ring holder that sweeps in from the side on an arc around the player: over its time to reach it turns
// a quarter circle onto the approach direction, at the turtle's distance from the camera, bobbing on its
// vertical curve (which calms down to half on the way), always facing the camera.
//
//   holder.Initializate(target, *camera, start, approach, 12.0f);
//
// Main thread only.
class Holders final : public engine::CopyableComponent<Holders, TappableTrash> {
public:
    static constexpr float QUARTER_TURN_DEGREES = -90.0f;

    static auto SerializedFields() {
        return engine::json::FieldList(
            engine::json::Field("m_movementCurveVertical", &Holders::m_movementCurveVertical));
    }

    void Initializate(engine::Transform& a_target, engine::Camera& a_camera, engine::Vector3 a_startPosition,
                      engine::Quaternion a_incidingRotation, float a_timeToReach);

    [[nodiscard]] const engine::AnimationCurve& MovementCurveVertical() const noexcept {
        return m_movementCurveVertical;
    }
    void SetMovementCurveVertical(engine::AnimationCurve a_curve) { m_movementCurveVertical = std::move(a_curve); }

protected:
    void OnFrame() override;

private:
    engine::AnimationCurve m_movementCurveVertical{};
    float m_timeToReach{};
    engine::Ref<engine::Transform> m_target{};
    engine::Ref<engine::Camera> m_camera{};
    float m_startTime{};
    engine::Quaternion m_incidingRotation{};
};

} // namespace arcade
