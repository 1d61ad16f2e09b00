#pragma once
// What Vector2, Vector3 and Vector4 share, written once: the operators built on the compound
// assignments, tolerant equality, length, normalising, interpolation and movement. Each vector type
// derives from VectorBase<itself> and supplies its components (and their list, Components()),
// compound assignments, Dot and SqrMagnitude. Use the vector types; this base is not meant to be named elsewhere.
//
//   struct Vector3 : detail::VectorBase<Vector3> { ... };
//   const engine::Vector3 step = engine::Vector3::MoveTowards(from, to, speed * deltaTime);
//
// Stateless; no thread rules.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine::detail {

template <typename V> struct VectorBase {
    // Below this length a vector has no usable direction and normalises to zero.
    static constexpr float kNormalizeMinLength = 1e-5f;
    // Vectors whose difference has a squared length below this compare equal (a distance of 1e-5).
    static constexpr float kEqualSqrDistance = 1e-10f;

    // Arithmetic.
    [[nodiscard]] friend constexpr V operator+(V a_a, V a_b) { return a_a += a_b; }
    [[nodiscard]] friend constexpr V operator-(V a_a, V a_b) { return a_a -= a_b; }
    [[nodiscard]] friend constexpr V operator-(V a_v) { return a_v *= -1.0f; }
    [[nodiscard]] friend constexpr V operator*(V a_v, float a_factor) { return a_v *= a_factor; }
    [[nodiscard]] friend constexpr V operator*(float a_factor, V a_v) { return a_v *= a_factor; }
    [[nodiscard]] friend constexpr V operator/(V a_v, float a_divisor) { return a_v /= a_divisor; }
    // Tolerant, hence not transitive.
    [[nodiscard]] friend constexpr bool operator==(V a_a, V a_b) {
        return (a_a - a_b).SqrMagnitude() < kEqualSqrDistance;
    }

    // Components by index in declaration order (x, y, z, w); another index throws std::out_of_range.
    [[nodiscard]] constexpr float operator[](int a_index) const { return Self().*Component(a_index); }
    [[nodiscard]] constexpr float& operator[](int a_index) { return static_cast<V&>(*this).*Component(a_index); }

    // Length and direction. Normalized is zero for a vector shorter than kNormalizeMinLength.
    [[nodiscard]] float Magnitude() const { return std::sqrt(Self().SqrMagnitude()); }
    [[nodiscard]] V Normalized() const {
        const float length = Magnitude();
        return length > kNormalizeMinLength ? Self() / length : V{};
    }
    void Normalize() { static_cast<V&>(*this) = Normalized(); }
    [[nodiscard]] static float Distance(V a_a, V a_b) { return (a_a - a_b).Magnitude(); }
    [[nodiscard]] static V ClampMagnitude(V a_v, float a_maxLength) {
        const float sqrLength = a_v.SqrMagnitude();
        if (sqrLength <= a_maxLength * a_maxLength) return a_v;
        return a_v / std::sqrt(sqrLength) * a_maxLength;
    }

    // Interpolation and movement. Lerp clamps t to 0..1.
    [[nodiscard]] static constexpr V LerpUnclamped(V a_a, V a_b, float a_t) { return a_a + (a_b - a_a) * a_t; }
    [[nodiscard]] static constexpr V Lerp(V a_a, V a_b, float a_t) {
        return LerpUnclamped(a_a, a_b, Mathf::Clamp01(a_t));
    }
    // Moves by at most a_maxDistanceDelta and lands exactly on a_target.
    [[nodiscard]] static V MoveTowards(V a_current, V a_target, float a_maxDistanceDelta) {
        const V toTarget = a_target - a_current;
        const float sqrDistance = toTarget.SqrMagnitude();
        if (sqrDistance == 0.0f ||
            (a_maxDistanceDelta >= 0.0f && sqrDistance <= a_maxDistanceDelta * a_maxDistanceDelta))
            return a_target;
        return a_current + toTarget / std::sqrt(sqrDistance) * a_maxDistanceDelta;
    }

    // Unsigned angle in degrees, 0..180, and 0 when either vector is (nearly) zero.
    [[nodiscard]] static float Angle(V a_from, V a_to) {
        const float denominator = std::sqrt(a_from.SqrMagnitude() * a_to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        const float cosine = std::clamp(V::Dot(a_from, a_to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * Mathf::Rad2Deg;
    }
    // The part of a_v along a_onNormal; a (nearly) zero a_onNormal projects to zero.
    [[nodiscard]] static V Project(V a_v, V a_onNormal) {
        const float sqrLength = a_onNormal.SqrMagnitude();
        if (sqrLength < Mathf::Epsilon) return V{};
        return a_onNormal * (V::Dot(a_v, a_onNormal) / sqrLength);
    }
    [[nodiscard]] static constexpr V Reflect(V a_direction, V a_normal) {
        return a_direction - 2.0f * V::Dot(a_normal, a_direction) * a_normal;
    }

private:
    constexpr const V& Self() const { return static_cast<const V&>(*this); }
    static constexpr float V::*Component(int a_index) {
        constexpr auto components = V::Components();
        if (a_index < 0 || a_index >= static_cast<int>(components.size()))
            throw std::out_of_range("vector component index out of range");
        return components[static_cast<std::size_t>(a_index)];
    }
};

} // namespace engine::detail
