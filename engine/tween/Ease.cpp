/*
 * Turns a fraction of time into a fraction of change with one formula per ease. Evaluate settles
 * both ends first, so the helpers it calls work on times strictly between 0 and 1. It then picks
 * the curve, handing its amplitude argument to Back as the overshoot and to Elastic together with
 * the period. Bounce and elastic derive their other directions from the out curve by reversing
 * time and flipping the value.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float DEFAULT_ELASTIC_PERIOD = 0.3f;
constexpr float DEFAULT_IN_OUT_ELASTIC_PERIOD = 0.45f;
// InOutBack stretches the overshoot so that each half overshoots as much as InBack does on a whole curve.
constexpr float IN_OUT_BACK_STRETCH = 1.525f;

// Plain repeated multiplication; an exponent of 0 gives 1.
float Power(float a_t, int a_exponent) {
    float result = 1.0f;
    for (int i = 0; i < a_exponent; ++i)
        result *= a_t;
    return result;
}

// The polynomial family (Quad to Quint) differs only in its exponent.
float InPower(float a_t, int a_exponent) {
    return Power(a_t, a_exponent);
}
float OutPower(float a_t, int a_exponent) {
    // InPower turned about the curve's centre: at 0.25 with exponent 2 it gives 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1.0f - Power(1.0f - a_t, a_exponent);
}
float InOutPower(float a_t, int a_exponent) {
    // The leading factor makes the halves meet at 0.5: with exponent 3 the first reaches 4 * 0.125
    // = 0.5, and the second starts at 1 - 1 / 2.
    return a_t < 0.5f ? Power(2.0f, a_exponent - 1) * Power(a_t, a_exponent)
                      : 1.0f - Power(-2.0f * a_t + 2.0f, a_exponent) / 2.0f;
}

// Four parabolas that join at the value 1. Since n equals d * d, the first reaches 1 at 1 / d; the
// second is lowest at 1.5 / d with 0.75 and, half a unit of 1 / d to either side, gains 0.25 to
// touch 1 again. Changing one constant alone breaks the joins.
float OutBounce(float a_t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (a_t < 1.0f / d) return n * a_t * a_t;
    if (a_t < 2.0f / d) {
        const float u = a_t - 1.5f / d;
        return n * u * u + 0.75f;
    }
    if (a_t < 2.5f / d) {
        const float u = a_t - 2.25f / d;
        return n * u * u + 0.9375f;
    }
    const float u = a_t - 2.625f / d;
    return n * u * u + 0.984375f;
}

// The decaying sine of the elastic curves, for the "out" direction at time a_t of a 0..1 curve. An amplitude
// of at least 1 shifts the phase so that the curve still starts from its rest value.
float ElasticOut(float a_t, float a_amplitude, float a_period) {
    // Below 1, the reciprocal on the next line would leave the range asin accepts and give NaN.
    const float amplitude = a_amplitude < 1.0f ? 1.0f : a_amplitude;
    // With amplitude 1 and period 0.3 the shift is a quarter period, 0.075, so at time 0 the sine
    // is -1 and the curve starts at -1 + 1 = 0.
    const float shift = a_period / (2.0f * PI) * std::asin(1.0f / amplitude);
    return amplitude * std::pow(2.0f, -10.0f * a_t) * std::sin((a_t - shift) * (2.0f * PI) / a_period) + 1.0f;
}

float Elastic(Ease a_ease, float a_t, float a_amplitude, float a_period) {
    const bool inOut = a_ease == Ease::InOutElastic;
    // Zero also selects the default, which keeps the division by the period in ElasticOut valid.
    const float period = a_period > 0.0f ? a_period : (inOut ? DEFAULT_IN_OUT_ELASTIC_PERIOD : DEFAULT_ELASTIC_PERIOD);
    const float amplitude = a_amplitude < 0.0f ? 1.0f : a_amplitude;
    switch (a_ease) {
    case Ease::InElastic:
        return 1.0f - ElasticOut(1.0f - a_t, amplitude, period);
    case Ease::OutElastic:
        return ElasticOut(a_t, amplitude, period);
    default:
        // Each half is a whole elastic curve squeezed into half the time, so its period halves too.
        return a_t < 0.5f ? (1.0f - ElasticOut(1.0f - 2.0f * a_t, amplitude, period)) / 2.0f
                          : (1.0f + ElasticOut(2.0f * a_t - 1.0f, amplitude, period)) / 2.0f;
    }
}

float Back(Ease a_ease, float a_t, float a_overshoot) {
    // Only a negative value asks for the default; an overshoot of 0 is kept and turns InBack into
    // a plain cubic.
    const float s = a_overshoot < 0.0f ? Easing::BACK_OVERSHOOT : a_overshoot;
    switch (a_ease) {
    case Ease::InBack:
        // Dips below 0 early on: at 0.5 with the default overshoot it gives about 0.3377 - 0.4254
        // = -0.0877.
        return (s + 1.0f) * a_t * a_t * a_t - s * a_t * a_t;
    case Ease::OutBack: {
        const float u = a_t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    default: {
        // The stretch does not move the middle: s2 cancels at u = 1 in the first half and at u =
        // -1 in the second, so both give 0.5.
        const float s2 = s * IN_OUT_BACK_STRETCH;
        if (a_t < 0.5f) {
            const float u = 2.0f * a_t;
            return u * u * ((s2 + 1.0f) * u - s2) / 2.0f;
        }
        const float u = 2.0f * a_t - 2.0f;
        return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
    }
    }
}

} // namespace

float Easing::Evaluate(Ease a_ease, float a_t, float a_amplitude, float a_period) {
    if (!(a_t > 0.0f)) return 0.0f; // also NaN
    // Some formulas miss their ends, so these returns are needed: OutExpo at 1 would give 1 -
    // 2^-10, about 0.999.
    if (a_t >= 1.0f) return 1.0f;
    const float t = a_t;
    switch (a_ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine:
        return std::sin(t * PI / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::Unset:
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
        return Back(a_ease, t, a_amplitude);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        return Elastic(a_ease, t, a_amplitude, a_period);
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half runs a whole bounce at double speed and half height: at 0.25 it takes
        // OutBounce(0.5) = 0.765625 and returns about 0.117.
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the named eases, which is then treated like Unset.
    return OutPower(t, 2);
}

} // namespace engine::tween
