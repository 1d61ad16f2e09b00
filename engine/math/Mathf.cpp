#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float Mathf::Abs(float a_value) {
    return std::fabs(a_value);
}

// The default floating-point environment rounds to nearest, ties to even.
float Mathf::Round(float a_value) {
    return std::nearbyint(a_value);
}

namespace {

// Converting a float outside int's range is undefined, so whole values saturate and NaN reads 0.
int SaturatedInt(float a_whole) {
    if (std::isnan(a_whole)) return 0;
    if (a_whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (a_whole < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(a_whole);
}

} // namespace

int Mathf::RoundToInt(float a_value) {
    return SaturatedInt(std::nearbyint(a_value));
}

int Mathf::FloorToInt(float a_value) {
    return SaturatedInt(std::floor(a_value));
}

int Mathf::CeilToInt(float a_value) {
    return SaturatedInt(std::ceil(a_value));
}

float Mathf::MoveTowards(float a_current, float a_target, float a_maxDelta) {
    if (std::fabs(a_target - a_current) <= a_maxDelta) return a_target;
    return a_current + Sign(a_target - a_current) * a_maxDelta;
}

float Mathf::SmoothDamp(float a_current, float a_target, float& a_velocity, float a_smoothTime, float a_maxSpeed,
                        float a_deltaTime) {
    // The spring's exponential decay, approximated by a rational function that is cheap and stable for
    // any frame length.
    const float smoothTime = std::max(0.0001f, a_smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * a_deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = a_maxSpeed * smoothTime;
    const float change = Clamp(a_current - a_target, -maxChange, maxChange);
    const float target = a_current - change;
    const float temp = (a_velocity + omega * change) * a_deltaTime;
    a_velocity = (a_velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Landing past the target would swing back: stop on it instead.
    if ((a_target - a_current > 0.0f) == (result > a_target)) {
        result = a_target;
        a_velocity = 0.0f;
    }
    return result;
}

float Mathf::Repeat(float a_t, float a_length) {
    // The clamp catches the rounding of a tiny negative a_t, which would otherwise give a_length.
    return Clamp(a_t - std::floor(a_t / a_length) * a_length, 0.0f, a_length);
}

float Mathf::PingPong(float a_t, float a_length) {
    return a_length - std::fabs(Repeat(a_t, a_length * 2.0f) - a_length);
}

float Mathf::DeltaAngle(float a_current, float a_target) {
    float delta = Repeat(a_target - a_current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a_from, float a_to, float a_t) {
    return a_from + DeltaAngle(a_from, a_to) * Clamp01(a_t);
}

float Mathf::MoveTowardsAngle(float a_current, float a_target, float a_maxDelta) {
    const float delta = DeltaAngle(a_current, a_target);
    if (-a_maxDelta < delta && delta < a_maxDelta) return a_target;
    return MoveTowards(a_current, a_current + delta, a_maxDelta);
}

bool Mathf::Approximately(float a_a, float a_b) {
    const float scale = std::max(std::fabs(a_a), std::fabs(a_b));
    return std::fabs(a_b - a_a) < std::max(1e-6f * scale, Epsilon * 8.0f);
}

} // namespace engine
