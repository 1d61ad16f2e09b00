/*
 * Sets up a thrown can and moves it each frame while it is active. Initializate must run on each
 * throw, as it supplies the target and speed, draws a new tumble and revives the can.
 */
#include "arcade/protector/Can.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

namespace arcade {

void Can::Initializate(engine::Transform& a_target, float a_speed) {
    m_target = a_target;
    m_speed = a_speed;
    engine::Random& random = engine::Random::Shared();
    const auto tumbleX = static_cast<float>(random.Range(0, 5));
    const auto tumbleZ = static_cast<float>(random.Range(5, 25));
    m_speedRotation = {tumbleX, 0.0f, tumbleZ};
    Revive();
}

void Can::OnFrame() {
    if (State() != TrashState::Active || !m_target) return;
    engine::Transform& transform = GetTransform();
    const float delta = engine::Time::DeltaTime();
    transform.SetPosition(engine::Vector3::MoveTowards(transform.Position(), m_target->Position(), m_speed * delta));
    // Multiplying on the right turns the can about its own axes, not the world's.
    transform.SetRotation(transform.Rotation() * engine::Quaternion::Euler(m_speedRotation * delta));
}

} // namespace arcade
