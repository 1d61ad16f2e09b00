#pragma once
// Scalar helpers shared by the math types, the tweens and the game: clamping, interpolation,
// angle wrapping and tolerant comparison, all in single precision.
//
//   const float t = engine::Mathf::InverseLerp(0.0f, 10.0f, 2.5f);     // 0.25
//   const float heading = engine::Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f); // 355
//   if (engine::Mathf::Approximately(a, b)) { ... }
//
// Stateless; callable from any thread. Angles are in degrees unless a name says radians.

#include <limits>

namespace engine {

class Mathf {
public:
    Mathf() = delete;

    // Constants.
    static constexpr float Pi = 3.14159265358979f;
    static constexpr float Deg2Rad = Pi / 180.0f;
    static constexpr float Rad2Deg = 180.0f / Pi;
    // The smallest positive float (a denormal), not the machine epsilon: use it to tell "not zero".
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // Clamping and sign.
    [[nodiscard]] static constexpr float Clamp(float a_value, float a_min, float a_max) {
        return a_value < a_min ? a_min : (a_value > a_max ? a_max : a_value);
    }
    [[nodiscard]] static constexpr int Clamp(int a_value, int a_min, int a_max) {
        return a_value < a_min ? a_min : (a_value > a_max ? a_max : a_value);
    }
    [[nodiscard]] static constexpr float Clamp01(float a_value) { return Clamp(a_value, 0.0f, 1.0f); }
    // 1 for zero and positive values, −1 for negative ones: never 0.
    [[nodiscard]] static constexpr float Sign(float a_value) { return a_value >= 0.0f ? 1.0f : -1.0f; }
    [[nodiscard]] static float Abs(float a_value);
    [[nodiscard]] static constexpr float Min(float a_a, float a_b) { return a_a < a_b ? a_a : a_b; }
    [[nodiscard]] static constexpr float Max(float a_a, float a_b) { return a_a > a_b ? a_a : a_b; }

    // Rounding. Round and RoundToInt send halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
    // The ...ToInt forms saturate at the ends of int's range and read NaN as 0.
    [[nodiscard]] static float Round(float a_value);
    [[nodiscard]] static int RoundToInt(float a_value);
    [[nodiscard]] static int FloorToInt(float a_value);
    [[nodiscard]] static int CeilToInt(float a_value);

    // Interpolation. Lerp clamps t to 0..1; LerpUnclamped extrapolates.
    [[nodiscard]] static constexpr float Lerp(float a_from, float a_to, float a_t) {
        return a_from + (a_to - a_from) * Clamp01(a_t);
    }
    [[nodiscard]] static constexpr float LerpUnclamped(float a_from, float a_to, float a_t) {
        return a_from + (a_to - a_from) * a_t;
    }
    // Where a_value lies between a_from and a_to, clamped to 0..1; 0 when both ends are equal.
    [[nodiscard]] static constexpr float InverseLerp(float a_from, float a_to, float a_value) {
        return a_from != a_to ? Clamp01((a_value - a_from) / (a_to - a_from)) : 0.0f;
    }
    // Hermite ease between a_from and a_to, t clamped to 0..1.
    [[nodiscard]] static constexpr float SmoothStep(float a_from, float a_to, float a_t) {
        const float t = Clamp01(a_t);
        const float eased = -2.0f * t * t * t + 3.0f * t * t;
        return a_to * eased + a_from * (1.0f - eased);
    }
    // Moves by at most a_maxDelta and lands exactly on a_target; a negative delta moves away.
    [[nodiscard]] static float MoveTowards(float a_current, float a_target, float a_maxDelta);
    // A critically damped spring from a_current towards a_target that takes about a_smoothTime seconds,
    // never faster than a_maxSpeed; a_velocity carries the spring's speed from call to call. It never
    // overshoots the target.
    [[nodiscard]] static float SmoothDamp(float a_current, float a_target, float& a_velocity, float a_smoothTime,
                                          float a_maxSpeed, float a_deltaTime);

    // Angles in degrees.
    // a_t wrapped into 0..a_length: Repeat(-1, 3) is 2.
    [[nodiscard]] static float Repeat(float a_t, float a_length);
    // a_t bouncing between 0 and a_length: 0, 1, 2, 1, 0 for length 2.
    [[nodiscard]] static float PingPong(float a_t, float a_length);
    // The shortest signed turn from a_current to a_target, in −180..180.
    [[nodiscard]] static float DeltaAngle(float a_current, float a_target);
    // Lerp along the shortest turn, t clamped; the result is not wrapped into 0..360.
    [[nodiscard]] static float LerpAngle(float a_from, float a_to, float a_t);
    // MoveTowards along the shortest turn. Within reach it returns a_target as given; otherwise the
    // result continues from a_current without wrapping: 350 towards 10 by 15 gives 365.
    [[nodiscard]] static float MoveTowardsAngle(float a_current, float a_target, float a_maxDelta);

    // Tolerant comparison: relative 1e-6 of the larger magnitude, and at least 8 × Epsilon near zero.
    [[nodiscard]] static bool Approximately(float a_a, float a_b);
};

} // namespace engine
