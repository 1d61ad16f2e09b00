#pragma once
// A tween of a float of its own, from one value to another, handing each step's value to a callback: for
// work that is no single property (a waiting animation's dots, a marker sliding both of its offsets).
//
//   tween::Float(tweens, 0.0f, 1.0f, 1.0f, [this](float a_v) { ShowDots(a_v); })
//       .SetEase(tween::Ease::Linear).SetLoops(-1).SetLiveness(GetLifetime().Token());
//
// Main thread only. The tween has no target of its own: give it SetTarget to kill it by key and SetLiveness to
// bind the callback to its owner, as every callback that runs later must be.

#include <functional>

#include "engine/tween/TweenEngine.h"

namespace engine::tween {

// The callback first runs at the tween's first step; From, relative ends and loops work as on any value tween.
Tween Float(TweenEngine& a_engine, float a_from, float a_to, float a_duration, std::function<void(float)> a_onValue);

} // namespace engine::tween
