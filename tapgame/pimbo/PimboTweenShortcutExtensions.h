#pragma once

#include "engine/tween/Tween.h"
#include "tapgame/pimbo/SphericalMovement.h"

namespace engine {
class Transform;
namespace tween {
class TweenEngine;
}
} // namespace engine

namespace tapgame {

// The tween that moves a transform along the sphere around the world origin, from where it stands when
// the tween first plays to a spherical target.
//
//   PimboTweenShortcutExtensions::DOSphericallyMove(tweens, pimbo, target,
//   0.94f).SetEase(engine::tween::Ease::OutSine);
//
// Only the world position follows the sphere; the rotation is left to its owner. The tween's target key
// is the transform, and it dies with the transform's object. Its ease and time scale are the caller's.
// Main thread only.
class PimboTweenShortcutExtensions {
public:
    PimboTweenShortcutExtensions() = delete;

    static engine::tween::Tween DOSphericallyMove(engine::tween::TweenEngine& a_tweens, engine::Transform& a_this,
                                                  const SphericalMovement& a_target, float a_duration);
};

} // namespace tapgame
