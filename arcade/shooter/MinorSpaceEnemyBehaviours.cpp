/*
 * Computes how each enemy kind moves and when a Healer restores life. Every kind starts from the
 * same standard step towards the target; Flash adds a time-based offset to it. The Healer runs on
 * one timestamp that both its frame step and incoming hits may move forward.
 */
#include "arcade/shooter/MinorSpaceEnemyBehaviours.h"

#include <cmath>

#include "arcade/shooter/ShooterConstants.h"
#include "arcade/shooter/SpaceEnemyMovement.h"
#include "arcade/shooter/SpaceEnemyModel.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace arcade {

engine::Vector3 IMinorSpaceEnemyBehaviour::Movement(const engine::Transform& a_transform, engine::Vector3 a_target,
                                                    float a_speed) const {
    return SpaceEnemyMovement::StandardMovement(a_transform, a_target, a_speed);
}

engine::Vector3 FlashMinorSpaceEnemyBehaviour::Movement(const engine::Transform& a_transform, engine::Vector3 a_target,
                                                        float a_speed) const {
    const engine::Vector3 position = SpaceEnemyMovement::StandardMovement(a_transform, a_target, a_speed);
    // Fades the weave with distance: 1 at 37.5 units or more, 0.5 at 18.75 and 0 on the target, so
    // the enemy still arrives there.
    const float weight =
        engine::Mathf::Min(1.0f, engine::Mathf::InverseLerp(0.0f, ShooterConstants::ENEMY_DISTANCE,
                                                            engine::Vector3::Distance(position, a_target)));
    const float time = engine::Time::TimeSinceStart();
    // The vertical part runs at twice the sideways rate, so the offset sweeps to and fro along an
    // arc, at most 0.12 on either axis.
    return position + engine::Vector3::Left() * (WOBBLE * weight * std::sin(time)) +
           engine::Vector3::Up() * (WOBBLE * weight * std::cos(2.0f * time));
}

HealerMinorSpaceEnemyBehaviour::HealerMinorSpaceEnemyBehaviour(SpaceEnemyModel& a_enemyModel)
    : m_enemyModel(a_enemyModel), m_lastHealUp(engine::Time::TimeSinceStart()) {}

void HealerMinorSpaceEnemyBehaviour::Update() {
    frame::ZVKReactiveProperty<float>& life = m_enemyModel.ActualLife();
    const float now = engine::Time::TimeSinceStart();
    // A dead enemy must not heal back to life, and one at or above its total waits.
    if (life.Value() <= 0.0f || life.Value() >= m_enemyModel.TotalLife() || now <= m_lastHealUp + TIME_BETWEEN_HEALS)
        return;
    m_lastHealUp = now;
    // The sum may pass the total: 13 of 14 becomes 18, and healing then pauses until damage brings
    // life below 14 again.
    life.SetValue(life.Value() + QUANTITY_TO_HEAL);
    m_onHeal.Raise();
}

void HealerMinorSpaceEnemyBehaviour::OnDamage(float /*a_damage*/) {
    const float now = engine::Time::TimeSinceStart();
    // With the clock last set at 10 s, a hit at 11.5 s changes nothing, while one at 12.5 s holds
    // the next heal until after 13.5 s.
    if (now > m_lastHealUp + HIT_RESTART_SECONDS) m_lastHealUp = now;
}

} // namespace arcade
