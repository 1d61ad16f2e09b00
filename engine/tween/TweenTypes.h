#pragma once
// The small enumerations of the tween engine, shared by its handles, shortcuts and plug-ins.
//
//   tween.SetLoops(-1, engine::tween::LoopType::Yoyo).SetUpdate(engine::tween::UpdateType::Unscaled);
//   tween.Kill(engine::tween::KillMode::Complete);   // jump to the end, run OnComplete, then OnKill
//   engine::tween::LocalRotate(tweens, transform, angles, 0.6f, engine::tween::RotateMode::FastBeyond360);
//
// Plain values; no thread rules.

namespace engine::tween {

// What a new loop does. Restart starts over from the start value, Yoyo runs back and forth, Incremental
// starts the next loop where the last one ended (a relative climb by the same change every loop).
enum class LoopType { Restart, Yoyo, Incremental };

// Which clock moves a tween: the game's scaled time (time scale 0 freezes it) or unscaled real time.
enum class UpdateType { Scaled, Unscaled };

// What Kill does with a tween that has not reached its end: leave it where it is (only OnKill runs), or jump
// to the end first (OnComplete runs, then OnKill).
enum class KillMode { Stop, Complete };

// Whether a from-tween's value, or a tween's end value, is taken as it is or as an offset of the current value.
enum class ValueMode { Absolute, Relative };

// How a rotation tween turns. Fast takes the shortest way to the end rotation. FastBeyond360 interpolates the
// Euler angles themselves, so an end of z = current − 720 spins twice. WorldAxisAdd and LocalAxisAdd add the
// given Euler angles to the current rotation, about world or local axes, also beyond 360.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// Whether punch, shake and jump values are rounded to whole units (pixels on a canvas).
enum class Snapping { Off, On };

// Whether a shake calms down towards its end or shakes at full strength up to its last swing.
enum class ShakeFade { Constant, FadeOut };

} // namespace engine::tween
