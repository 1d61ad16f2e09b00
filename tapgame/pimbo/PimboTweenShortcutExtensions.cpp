/*
 * Runs a spherical tween on a transform by converting at both ends: the getter reads the world
 * position as a distance and rotation about the origin, the plugin interpolates those, and the
 * setter writes a position back.
 */
#include "tapgame/pimbo/PimboTweenShortcutExtensions.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenEngine.h"
#include "tapgame/pimbo/SphericalMovementExtensions.h"
#include "tapgame/pimbo/SphericalMovementPlugin.h"

namespace tapgame {

engine::tween::Tween PimboTweenShortcutExtensions::DOSphericallyMove(engine::tween::TweenEngine& a_tweens,
                                                                     engine::Transform& a_this,
                                                                     const SphericalMovement& a_target,
                                                                     float a_duration) {
    return engine::tween::EffectOnProperty(
        a_this,
        [](const engine::Transform& a_transform) {
            return SphericalMovementExtensions::PositionAsSphericalMovement(a_transform, engine::Vector3::Zero());
        },
        [](engine::Transform& a_transform, const SphericalMovement& a_value) {
            // Position() is an offset from the centre; it equals the world position only because
            // the getter measures from zero. Changing one centre means changing both.
            a_transform.SetPosition(a_value.Position());
        },
        [&](auto a_get, auto a_set) {
            return a_tweens.To(SphericalMovementPlugin{}, std::move(a_get), std::move(a_set), a_target, a_duration);
        });
}

} // namespace tapgame
