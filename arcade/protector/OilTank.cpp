/*
 * Sets the tank below the target, turned side-on to the camera, and calls the supplied action at
 * intervals from its frame update.
 */
#include "arcade/protector/OilTank.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace arcade {

void OilTank::Initializate(engine::Camera& a_camera, engine::Transform& a_target,
                           std::function<void(OilTank&)> a_oilAction, float a_offsetDown) {
    // Makes a reused tank whole again after an earlier dissolve.
    Desintegrate(0.0f);
    engine::Transform& transform = GetTransform();
    transform.SetPosition(a_target.Position() - a_target.Up() * a_offsetDown);
    const engine::Vector3 camera = a_camera.GetTransform().Position();
    // The camera's height is lowered by the same offset, so the tank doesn't tilt up towards it. A
    // zero vector has no direction, and the rotation is then left alone.
    const engine::Vector3 facing = engine::Vector3{camera.x, camera.y - a_offsetDown, camera.z} - transform.Position();
    if (facing != engine::Vector3::Zero())
        transform.SetRotation(engine::Quaternion::LookRotation(facing) *
                              engine::Quaternion::AngleAxis(90.0f, engine::Vector3::Up()));
    m_oilAction = std::move(a_oilAction);
}

void OilTank::OnFrame() {
    const float now = engine::Time::TimeSinceStart();
    // The last release starts at 0 and Initializate doesn't reset it: a new tank first updated at
    // 25 s releases at once, then after 35 s.
    if (now <= m_lastPolution + TIME_BETWEEN_POLUTIONS) return;
    m_lastPolution = now;
    // The action may hand the tank back to its pool; a copy outlives that.
    const std::function<void(OilTank&)> action = m_oilAction;
    action(*this);
}

} // namespace arcade
