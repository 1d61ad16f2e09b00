#pragma once
// A 4D vector of floats: homogeneous points, matrix rows and columns, packed shader parameters.
//
//   const engine::Vector4 point{position, 1.0f};          // w = 1: a point, w = 0: a direction
//   const engine::Vector4 clip = projection * point;
//   const engine::Vector3 ndc = clip.XYZ() / clip.w;
//
// A plain copyable record; no thread rules. `==` is tolerant: two vectors are equal when the squared
// length of their difference is below 1e-10. Operators, length, Lerp, MoveTowards, ClampMagnitude,
// Angle, Project and Reflect come from VectorBase. Conversions are explicit: Vector4(v3, w), XYZ(), XY().

#include <algorithm>
#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorBase.h"

namespace engine {

struct Vector4 : detail::VectorBase<Vector4> {
    float x{};
    float y{};
    float z{};
    float w{};

    // Construction and constants.
    constexpr Vector4() = default;
    constexpr Vector4(float a_x, float a_y, float a_z, float a_w = 0.0f) : x(a_x), y(a_y), z(a_z), w(a_w) {}
    explicit constexpr Vector4(Vector3 a_xyz, float a_w = 0.0f) : x(a_xyz.x), y(a_xyz.y), z(a_xyz.z), w(a_w) {}
    explicit constexpr Vector4(Vector2 a_xy, float a_z = 0.0f, float a_w = 0.0f)
        : x(a_xy.x), y(a_xy.y), z(a_z), w(a_w) {}
    [[nodiscard]] constexpr Vector3 XYZ() const { return {x, y, z}; }
    [[nodiscard]] constexpr Vector2 XY() const { return {x, y}; }

    [[nodiscard]] static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // The length squared: cheaper than Magnitude for comparisons.
    [[nodiscard]] constexpr float SqrMagnitude() const { return Dot(*this, *this); }

    // Arithmetic; the other operators build on these.
    constexpr Vector4& operator+=(Vector4 a_o) { return *this = {x + a_o.x, y + a_o.y, z + a_o.z, w + a_o.w}; }
    constexpr Vector4& operator-=(Vector4 a_o) { return *this = {x - a_o.x, y - a_o.y, z - a_o.z, w - a_o.w}; }
    constexpr Vector4& operator*=(float a_f) { return *this = {x * a_f, y * a_f, z * a_f, w * a_f}; }
    constexpr Vector4& operator/=(float a_d) { return *this = {x / a_d, y / a_d, z / a_d, w / a_d}; }

    // Products and component-wise extremes.
    [[nodiscard]] static constexpr float Dot(Vector4 a_a, Vector4 a_b) {
        return a_a.x * a_b.x + a_a.y * a_b.y + a_a.z * a_b.z + a_a.w * a_b.w;
    }
    [[nodiscard]] static constexpr Vector4 Scale(Vector4 a_a, Vector4 a_b) {
        return {a_a.x * a_b.x, a_a.y * a_b.y, a_a.z * a_b.z, a_a.w * a_b.w};
    }
    [[nodiscard]] static constexpr Vector4 Min(Vector4 a_a, Vector4 a_b) {
        return {std::min(a_a.x, a_b.x), std::min(a_a.y, a_b.y), std::min(a_a.z, a_b.z), std::min(a_a.w, a_b.w)};
    }
    [[nodiscard]] static constexpr Vector4 Max(Vector4 a_a, Vector4 a_b) {
        return {std::max(a_a.x, a_b.x), std::max(a_a.y, a_b.y), std::max(a_a.z, a_b.z), std::max(a_a.w, a_b.w)};
    }

private:
    friend struct detail::VectorBase<Vector4>;
    static constexpr std::array<float Vector4::*, 4> Components() {
        return {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
    }
};

} // namespace engine
