/*
 * Places a ring holder on its arc afresh each frame from the time since Initializate, rather than
 * adding to the last position, so a slow frame doesn't bend the path.
 */
#include "arcade/protector/Holders.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace arcade {

void Holders::Initializate(engine::Transform& a_target, engine::Camera& a_camera, engine::Vector3 a_startPosition,
                           engine::Quaternion a_incidingRotation, float a_timeToReach) {
    engine::Transform& transform = GetTransform();
    transform.SetRotation(a_target.Rotation());
    // Holds only until the first moving frame, which works out the position without it.
    transform.SetPosition(a_startPosition);
    m_target = a_target;
    m_camera = a_camera;
    m_incidingRotation = a_incidingRotation;
    m_timeToReach = a_timeToReach;
    m_startTime = engine::Time::TimeSinceStart();
    Revive();
}

void Holders::OnFrame() {
    // A time to reach of zero or less would spoil the division below, so such a holder stays at
    // its start.
    if (State() != TrashState::Active || !m_target || !m_camera || m_timeToReach <= 0.0f) return;
    const float elapsed = engine::Time::TimeSinceStart() - m_startTime;
    const float progress = std::clamp(elapsed / m_timeToReach, 0.0f, 1.0f);
    engine::Transform& transform = GetTransform();
    // Halfway through, progress is 0.5 and the turn is -45 degrees from the approach rotation.
    const engine::Quaternion turn =
        m_incidingRotation * engine::Quaternion::AngleAxis(QUARTER_TURN_DEGREES * progress, engine::Vector3::Up());
    // Up() still has last frame's orientation here. The factor falls from 1 to 0.5, and the
    // bobbing goes on after arrival because elapsed isn't clamped.
    const engine::Vector3 bob =
        transform.Up() * m_movementCurveVertical.Evaluate(elapsed * 0.5f) * (1.0f - 0.5f * progress);
    const engine::Transform& camera = m_camera->GetTransform();
    const float distance = engine::Vector3::Distance(camera.Position(), m_target->Position());
    transform.SetPosition(turn * (engine::Vector3{distance, 0.0f, 0.0f} + bob));
    transform.LookAt(camera, m_target->Up());
}

} // namespace arcade
