#pragma once
// A 2D vector of floats: screen points, UI positions and sizes, texture coordinates.
//
//   engine::Vector2 offset{3.0f, 4.0f};
//   const float length = offset.Magnitude();                  // 5
//   const engine::Vector2 step = engine::Vector2::MoveTowards(from, to, speed * deltaTime);
//
// A plain copyable record; no thread rules. `==` is tolerant: two vectors are equal when the squared
// length of their difference is below 1e-10 (a distance of about 1e-5), so it is not transitive.
// Operators, length, Lerp, MoveTowards, ClampMagnitude, Angle, Project and Reflect come from
// VectorBase. Component-wise `*` and `/` exist for this type only; use Scale for the others.

#include <algorithm>
#include <array>

#include "engine/math/VectorBase.h"

namespace engine {

struct Vector2 : detail::VectorBase<Vector2> {
    float x{};
    float y{};

    // Construction and constants.
    constexpr Vector2() = default;
    constexpr Vector2(float a_x, float a_y) : x(a_x), y(a_y) {}

    [[nodiscard]] static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    [[nodiscard]] static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // The length squared: cheaper than Magnitude for comparisons.
    [[nodiscard]] constexpr float SqrMagnitude() const { return Dot(*this, *this); }

    // Arithmetic; the other operators build on these.
    constexpr Vector2& operator+=(Vector2 a_o) { return *this = {x + a_o.x, y + a_o.y}; }
    constexpr Vector2& operator-=(Vector2 a_o) { return *this = {x - a_o.x, y - a_o.y}; }
    constexpr Vector2& operator*=(float a_f) { return *this = {x * a_f, y * a_f}; }
    constexpr Vector2& operator/=(float a_d) { return *this = {x / a_d, y / a_d}; }
    [[nodiscard]] friend constexpr Vector2 operator*(Vector2 a_a, Vector2 a_b) { return Scale(a_a, a_b); }
    [[nodiscard]] friend constexpr Vector2 operator/(Vector2 a_a, Vector2 a_b) {
        return {a_a.x / a_b.x, a_a.y / a_b.y};
    }

    // Products and component-wise extremes.
    [[nodiscard]] static constexpr float Dot(Vector2 a_a, Vector2 a_b) { return a_a.x * a_b.x + a_a.y * a_b.y; }
    // The z of the 3D cross product: positive when a_b lies counter-clockwise of a_a.
    [[nodiscard]] static constexpr float Cross(Vector2 a_a, Vector2 a_b) { return a_a.x * a_b.y - a_a.y * a_b.x; }
    [[nodiscard]] static constexpr Vector2 Scale(Vector2 a_a, Vector2 a_b) { return {a_a.x * a_b.x, a_a.y * a_b.y}; }
    [[nodiscard]] static constexpr Vector2 Min(Vector2 a_a, Vector2 a_b) {
        return {std::min(a_a.x, a_b.x), std::min(a_a.y, a_b.y)};
    }
    [[nodiscard]] static constexpr Vector2 Max(Vector2 a_a, Vector2 a_b) {
        return {std::max(a_a.x, a_b.x), std::max(a_a.y, a_b.y)};
    }
    // Turned 90 degrees counter-clockwise.
    [[nodiscard]] static constexpr Vector2 Perpendicular(Vector2 a_v) { return {-a_v.y, a_v.x}; }

    // Angle in degrees, positive counter-clockwise (from Right to Up is +90).
    [[nodiscard]] static float SignedAngle(Vector2 a_from, Vector2 a_to) {
        return Angle(a_from, a_to) * Mathf::Sign(Cross(a_from, a_to));
    }

private:
    friend struct detail::VectorBase<Vector2>;
    static constexpr std::array<float Vector2::*, 2> Components() { return {&Vector2::x, &Vector2::y}; }
};

} // namespace engine
