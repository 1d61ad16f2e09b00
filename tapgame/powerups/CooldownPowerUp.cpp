/*
 * Checks the recharge time once at construction, so the division in the per-frame recharge step
 * never meets zero.
 */
#include "tapgame/powerups/CooldownPowerUp.h"

#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace tapgame {

CooldownPowerUp::CooldownPowerUp(float a_cooldownTime) : m_cooldownTime(a_cooldownTime) {
    // Written as a negation so that NaN, which fails the comparison, is refused along with zero
    // and negative times.
    if (!(a_cooldownTime > 0.0f))
        throw std::invalid_argument("CooldownPowerUp: a recharge time must be positive, not " +
                                    std::to_string(a_cooldownTime));
}

void CooldownPowerUp::Update() {
    frame::ZVKReactiveProperty<float>& cooldown = GetCooldown();
    if (cooldown.Value() < 1.0f && m_allowRecharge)
        cooldown.SetValue(
            engine::Mathf::MoveTowards(cooldown.Value(), 1.0f, engine::Time::DeltaTime() / m_cooldownTime));
    CustomUpdate();
}

} // namespace tapgame
