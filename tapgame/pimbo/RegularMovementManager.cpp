/*
 * Builds the tweens that carry the character around the world origin, either at the stack's speed
 * or in a fixed time. Both give an empty tween when there is no transform.
 */
#include "tapgame/pimbo/RegularMovementManager.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"
#include "tapgame/pimbo/PimboTweenShortcutExtensions.h"
#include "tapgame/pimbo/SphericalMovementExtensions.h"

namespace tapgame {

engine::tween::Tween RegularMovementManager::MoveTo(const SphericalMovement& a_target) {
    engine::Transform* transform = m_manager.PimboTransform();
    if (transform == nullptr) return {};
    const SphericalMovement origin =
        SphericalMovementExtensions::PositionAsSphericalMovement(*transform, engine::Vector3::Zero());
    // Fixed once, from where the character stands at the call. At radius 6, a 90° turn is an arc
    // of 9.42 units, so a speed of 10 gives 0.94 seconds.
    const float duration = SphericalMovement::TimeToMove(origin, a_target, m_manager.Speed());
    return PimboTweenShortcutExtensions::DOSphericallyMove(m_manager.Tweens(), *transform, a_target, duration)
        .SetEase(engine::tween::Ease::OutSine);
}

engine::tween::Tween RegularMovementManager::MoveTo(const SphericalMovement& a_target, float a_time) {
    engine::Transform* transform = m_manager.PimboTransform();
    if (transform == nullptr) return {};
    // The app's default ease, linear.
    return PimboTweenShortcutExtensions::DOSphericallyMove(m_manager.Tweens(), *transform, a_target, a_time)
        .SetEase(engine::tween::Ease::Linear);
}

} // namespace tapgame
