/*
 * Draws two random curves when a bag is thrown and reads its position from them each frame, as
 * offsets along the target's up and right axes. The position depends only on the clock, the curves
 * and the target.
 */
#include "arcade/protector/PlasticBag.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace arcade {

void PlasticBag::Initializate(engine::Transform& a_target, engine::Camera& /*a_camera*/) {
    GetTransform().SetRotation(a_target.Rotation());
    m_target = a_target;
    // Built anew, so a reused bag doesn't keep its earlier bumps.
    m_movementCurveVertical = engine::AnimationCurve{{0.0f, 0.0f}, {1.0f, 0.0f}};
    m_movementCurveHorizontal = engine::AnimationCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    engine::Random& random = engine::Random::Shared();
    for (int bump = 0; bump < 3; ++bump) {
        // Bump 0 holds its height from 0.25 to 0.4125 of the lap, bump 1 dips from 0.5 to 0.6625,
        // and bump 2 rises again from 0.75.
        const float draw = random.Value();
        const float height = bump % 2 == 0 ? draw : -draw;
        const float at = static_cast<float>(bump + 1) * 0.25f;
        (void)m_movementCurveVertical.AddKey(at, height);
        (void)m_movementCurveVertical.AddKey(at + 0.1625f, height);
        (void)m_movementCurveHorizontal.AddKey(at + 0.08125f, at + 0.08125f + random.Range(-0.1f, 0.1f));
    }
}

void PlasticBag::OnFrame() {
    if (!m_target) return;
    // At 20 s with an 8 s lap the remainder is 4, so lap is 0.5. The game clock sets it, so a bag
    // may appear mid-lap.
    const float lap = std::fmod(engine::Time::TimeSinceStart(), m_timeToReach) / m_timeToReach;
    GetTransform().SetPosition(m_target->Position() +
                               m_target->Up() * m_movementCurveVertical.Evaluate(lap) * m_verticalDeviation +
                               m_target->Right() * m_movementCurveHorizontal.Evaluate(lap) * m_horizontalDeviation);
}

void PlasticBag::OnCollisionWithTarget() {
    Object().SetActive(false);
}

} // namespace arcade
