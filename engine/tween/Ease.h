#pragma once
// The easing curves of the tweens: how the fraction of a tween's time maps to the fraction of its change.
//
//   const float f = engine::tween::Easing::Evaluate(engine::tween::Ease::OutBack, 0.5f);  // about 1.0877
//   tween.SetEase(engine::tween::Ease::OutElastic, 1.0f, 0.3f);                           // amplitude, period
//   engine::tween::Easing::Evaluate(engine::tween::Ease::Unset, t);                        // the same as OutQuad
//
// Stateless; callable from any thread. Every curve gives exactly 0 at t <= 0 and exactly 1 at t >= 1, so a
// tween ends on its end value whatever its ease. Back and Elastic overshoot in between; nothing clamps that.

namespace engine::tween {

enum class Ease {
    Unset, // what a tween reads when its ease was left unset on purpose: evaluated as OutQuad
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    Easing() = delete;

    // The value that asks a curve for its own default parameter: an overshoot of 1.70158 for Back, an
    // amplitude of 1 for Elastic, a period of 0.3 (0.45 for InOutElastic).
    static constexpr float DEFAULT_PARAMETER = -1.0f;
    static constexpr float BACK_OVERSHOOT = 1.70158f;

    // a_t is the fraction of the time, 0..1. a_amplitude is Back's overshoot or Elastic's amplitude (below 1 it
    // counts as 1), a_period is Elastic's period; other curves ignore both.
    [[nodiscard]] static float Evaluate(Ease a_ease, float a_t, float a_amplitude = DEFAULT_PARAMETER,
                                        float a_period = DEFAULT_PARAMETER);
    // The same on a duration: a zero or negative duration counts as already over (1).
    [[nodiscard]] static float Evaluate(Ease a_ease, float a_elapsed, float a_duration, float a_amplitude,
                                        float a_period) {
        return a_duration > 0.0f ? Evaluate(a_ease, a_elapsed / a_duration, a_amplitude, a_period) : 1.0f;
    }
};

} // namespace engine::tween
