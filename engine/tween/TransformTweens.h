#pragma once
// Tween shortcuts on transforms: move, per-axis move, scale, rotate (also beyond 360 degrees), punch, shake and
// jump, in world or local space.
//
//   tween::Move(tweens, pimbo.GetTransform(), target, 0.4f).SetEase(tween::Ease::OutQuad);
//   tween::LocalRotate(tweens, image, {0.0f, 0.0f, -720.0f}, 0.6f, tween::RotateMode::FastBeyond360)
//       .From(tween::ValueMode::Relative);                     // two whole turns back to where it stands
//   tweens.KillTarget(&transform);                              // every shortcut tween of that transform
//
// Main thread only. A tween's target key is the transform's address, and it dies with the transform's object:
// once the object is destroyed the tween is killed at its next update without touching it. Punch, shake and
// jump work on the local position, scale or Euler angles and end exactly on the value they started from (jump
// on its end); their steps are linear in time unless SetEase says otherwise.

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenEngine.h"

namespace engine::tween {

// Which coordinate of a position a per-axis move changes.
enum class Axis { X, Y, Z };

// Position.
Tween Move(TweenEngine& a_engine, Transform& a_transform, Vector3 a_end, float a_duration);
Tween LocalMove(TweenEngine& a_engine, Transform& a_transform, Vector3 a_end, float a_duration);
// One coordinate only; the others stay free for other tweens.
Tween MoveAxis(TweenEngine& a_engine, Transform& a_transform, Axis a_axis, float a_end, float a_duration);
Tween LocalMoveAxis(TweenEngine& a_engine, Transform& a_transform, Axis a_axis, float a_end, float a_duration);

// Local scale, per axis or uniform.
Tween Scale(TweenEngine& a_engine, Transform& a_transform, Vector3 a_end, float a_duration);
Tween Scale(TweenEngine& a_engine, Transform& a_transform, float a_uniformEnd, float a_duration);

// Rotation to Euler angles in degrees; see RotateMode for how it turns.
Tween Rotate(TweenEngine& a_engine, Transform& a_transform, Vector3 a_eulerEnd, float a_duration,
             RotateMode a_mode = RotateMode::Fast);
Tween LocalRotate(TweenEngine& a_engine, Transform& a_transform, Vector3 a_eulerEnd, float a_duration,
                  RotateMode a_mode = RotateMode::Fast);

// Effects.
Tween PunchPosition(TweenEngine& a_engine, Transform& a_transform, Vector3 a_punch, float a_duration,
                    PunchOptions a_options = {});
Tween PunchScale(TweenEngine& a_engine, Transform& a_transform, Vector3 a_punch, float a_duration,
                 PunchOptions a_options = {});
Tween PunchRotation(TweenEngine& a_engine, Transform& a_transform, Vector3 a_punch, float a_duration,
                    PunchOptions a_options = {});
Tween ShakePosition(TweenEngine& a_engine, Transform& a_transform, float a_duration, Vector3 a_strength,
                    const ShakeOptions& a_options = {}, Random& a_random = Random::Shared());
Tween ShakeScale(TweenEngine& a_engine, Transform& a_transform, float a_duration, Vector3 a_strength,
                 const ShakeOptions& a_options = {}, Random& a_random = Random::Shared());
Tween ShakeRotation(TweenEngine& a_engine, Transform& a_transform, float a_duration, Vector3 a_strength,
                    const ShakeOptions& a_options = {}, Random& a_random = Random::Shared());
Tween Jump(TweenEngine& a_engine, Transform& a_transform, Vector3 a_end, float a_power, int a_jumps, float a_duration,
           Snapping a_snapping = Snapping::Off);
Tween LocalJump(TweenEngine& a_engine, Transform& a_transform, Vector3 a_end, float a_power, int a_jumps,
                float a_duration, Snapping a_snapping = Snapping::Off);

} // namespace engine::tween
