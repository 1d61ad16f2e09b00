#pragma once
// A handle to a tween sequence: a timeline of tweens, intervals and callbacks played as one tween, which
// loops, eases, pauses and is killed as a whole. Sequences also serve the game as timers.
//
//   tweens.NewSequence().AppendInterval(0.1f).AppendCallback([this] { Evaluate(); });       // a timer
//   engine::tween::Sequence flash = tweens.NewSequence();
//   flash.Append(toFlashColour).AppendInterval(0.2f).Append(toWhite).Join(textToGrey);       // joins start together
//
// Main thread only. A new sequence plays from the next engine update unless paused, so it can be built and
// changed until then (a paused one until it is played). Building after it first played is refused with a
// warning. A tween or sequence added to a sequence belongs to it from then on: only the sequence drives it
// and kills it. Join starts with the tween added last by Append, Prepend, Insert or Join (at 0 when none).

#include <functional>

#include "engine/tween/Tween.h"

namespace engine::tween {

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId a_id) : TweenControls(a_id) {}
    // A sequence is also a tween: it can be nested into another sequence or kept as a Tween.
    operator Tween() const { return Tween(Id()); }

    // Building. The tween added must be new: not yet played and not in another sequence.
    Sequence Append(const Tween& a_tween) const;
    Sequence Prepend(const Tween& a_tween) const;
    Sequence Join(const Tween& a_tween) const;
    Sequence Insert(float a_at, const Tween& a_tween) const;
    Sequence AppendInterval(float a_seconds) const;
    Sequence PrependInterval(float a_seconds) const;
    // Callbacks are steps of the timeline: they run when the timeline passes their time, in both directions of
    // a Yoyo loop, and a callback at 0 runs at the sequence's first update.
    Sequence AppendCallback(std::function<void()> a_callback) const;
    Sequence InsertCallback(float a_at, std::function<void()> a_callback) const;
};

} // namespace engine::tween
