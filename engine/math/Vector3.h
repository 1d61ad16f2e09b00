#pragma once
// A 3D vector of floats: positions, directions, scales and Euler angles in world or local space.
// World axes are left-handed: +X right, +Y up, +Z forward.
//
//   const engine::Vector3 target = position + engine::Vector3::Forward() * 6.0f;
//   const float degrees = engine::Vector3::Angle(from, to);
//   const engine::Vector3 onFloor = engine::Vector3::ProjectOnPlane(velocity, engine::Vector3::Up());
//
// A plain copyable record; no thread rules. `==` is tolerant: two vectors are equal when the squared
// length of their difference is below 1e-10 (a distance of about 1e-5), so it is not transitive.
// Operators, length, Lerp, MoveTowards, ClampMagnitude, Angle, Project and Reflect come from
// VectorBase. Conversions to and from Vector2 are explicit: Vector3(v2) adds z = 0, XY() drops z.

#include <algorithm>
#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/VectorBase.h"

namespace engine {

struct Vector3 : detail::VectorBase<Vector3> {
    float x{};
    float y{};
    float z{};

    // Construction and constants.
    constexpr Vector3() = default;
    constexpr Vector3(float a_x, float a_y, float a_z = 0.0f) : x(a_x), y(a_y), z(a_z) {}
    explicit constexpr Vector3(Vector2 a_xy, float a_z = 0.0f) : x(a_xy.x), y(a_xy.y), z(a_z) {}
    [[nodiscard]] constexpr Vector2 XY() const { return {x, y}; }

    [[nodiscard]] static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    // The length squared: cheaper than Magnitude for comparisons.
    [[nodiscard]] constexpr float SqrMagnitude() const { return Dot(*this, *this); }

    // Arithmetic; the other operators build on these.
    constexpr Vector3& operator+=(Vector3 a_o) { return *this = {x + a_o.x, y + a_o.y, z + a_o.z}; }
    constexpr Vector3& operator-=(Vector3 a_o) { return *this = {x - a_o.x, y - a_o.y, z - a_o.z}; }
    constexpr Vector3& operator*=(float a_f) { return *this = {x * a_f, y * a_f, z * a_f}; }
    constexpr Vector3& operator/=(float a_d) { return *this = {x / a_d, y / a_d, z / a_d}; }

    // Products and component-wise extremes.
    [[nodiscard]] static constexpr float Dot(Vector3 a_a, Vector3 a_b) {
        return a_a.x * a_b.x + a_a.y * a_b.y + a_a.z * a_b.z;
    }
    // Cross(Right, Up) is Forward.
    [[nodiscard]] static constexpr Vector3 Cross(Vector3 a_a, Vector3 a_b) {
        return {a_a.y * a_b.z - a_a.z * a_b.y, a_a.z * a_b.x - a_a.x * a_b.z, a_a.x * a_b.y - a_a.y * a_b.x};
    }
    [[nodiscard]] static constexpr Vector3 Scale(Vector3 a_a, Vector3 a_b) {
        return {a_a.x * a_b.x, a_a.y * a_b.y, a_a.z * a_b.z};
    }
    [[nodiscard]] static constexpr Vector3 Min(Vector3 a_a, Vector3 a_b) {
        return {std::min(a_a.x, a_b.x), std::min(a_a.y, a_b.y), std::min(a_a.z, a_b.z)};
    }
    [[nodiscard]] static constexpr Vector3 Max(Vector3 a_a, Vector3 a_b) {
        return {std::max(a_a.x, a_b.x), std::max(a_a.y, a_b.y), std::max(a_a.z, a_b.z)};
    }

    // Turns the direction along the great circle and interpolates the length linearly; Slerp clamps
    // t to 0..1. Opposite directions turn about an axis perpendicular to a_a; a zero end falls back
    // to Lerp.
    [[nodiscard]] static Vector3 Slerp(Vector3 a_a, Vector3 a_b, float a_t);
    [[nodiscard]] static Vector3 SlerpUnclamped(Vector3 a_a, Vector3 a_b, float a_t);

    // Angle in degrees, positive when the turn from a_from to a_to is a positive rotation about
    // a_axis, the way Quaternion::AngleAxis turns: Forward to Right about Up is +90.
    [[nodiscard]] static float SignedAngle(Vector3 a_from, Vector3 a_to, Vector3 a_axis) {
        return Angle(a_from, a_to) * Mathf::Sign(Dot(a_axis, Cross(a_from, a_to)));
    }
    // Some unit vector perpendicular to a_v (zero for a zero a_v), for turns that need any axis.
    [[nodiscard]] static Vector3 AnyPerpendicular(Vector3 a_v);
    // a_v without its part along a_planeNormal; a (nearly) zero normal leaves a_v as it is.
    [[nodiscard]] static Vector3 ProjectOnPlane(Vector3 a_v, Vector3 a_planeNormal) {
        return a_v - Project(a_v, a_planeNormal);
    }

private:
    friend struct detail::VectorBase<Vector3>;
    static constexpr std::array<float Vector3::*, 3> Components() { return {&Vector3::x, &Vector3::y, &Vector3::z}; }
};

} // namespace engine
