#pragma once
// A rotation as a unit quaternion (x, y, z, w), in the engine's left-handed, Y-up world.
//
//   const engine::Quaternion yaw = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
//   const engine::Vector3 right = yaw * engine::Vector3::Forward();          // (1, 0, 0)
//   const engine::Quaternion both = first * second;                         // applies second, then first
//
// Conventions: angles are in degrees; a positive angle about an axis turns clockwise when looking
// along the axis (AngleAxis(90, Up) takes Forward to Right). Euler(x, y, z) turns z about Z first,
// then x about X, then y about Y, that is Euler(x, y, z) = Euler(0, y, 0) * Euler(x, 0, 0) * Euler(0, 0, z).
// A default-constructed Quaternion is the identity, never the all-zero value.
// `==` compares rotations by Dot > 1 − 1e-6, so q and −q, which rotate alike, still compare unequal.
// A plain copyable record; no thread rules.

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x{};
    float y{};
    float z{};
    float w{1.0f};

    // The angle in degrees and the unit axis of a rotation.
    struct AxisAngle {
        float m_angle{};
        Vector3 m_axis{1.0f, 0.0f, 0.0f};
    };

    // Construction.
    constexpr Quaternion() = default;
    constexpr Quaternion(float a_x, float a_y, float a_z, float a_w) : x(a_x), y(a_y), z(a_z), w(a_w) {}

    [[nodiscard]] static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // A turn of a_angle degrees about a_axis; the axis need not be unit length, and a zero axis gives
    // the identity.
    [[nodiscard]] static Quaternion AngleAxis(float a_angle, Vector3 a_axis);
    [[nodiscard]] static Quaternion Euler(float a_x, float a_y, float a_z);
    [[nodiscard]] static Quaternion Euler(Vector3 a_angles) { return Euler(a_angles.x, a_angles.y, a_angles.z); }
    // The rotation that turns Forward onto a_forward and Up as near to a_up as it can. A zero
    // a_forward gives the identity; an a_up parallel to a_forward gives the shortest turn of Forward.
    [[nodiscard]] static Quaternion LookRotation(Vector3 a_forward, Vector3 a_up = Vector3::Up());
    // The shortest turn from one direction onto the other; opposite directions turn 180 degrees
    // about an axis perpendicular to a_from.
    [[nodiscard]] static Quaternion FromToRotation(Vector3 a_from, Vector3 a_to);
    // The rotation whose local axes land on the given world directions, which must be orthonormal
    // (a rotation matrix given by its columns).
    [[nodiscard]] static Quaternion FromAxes(Vector3 a_right, Vector3 a_up, Vector3 a_forward);

    // Reading back. EulerAngles gives each angle in 0..360 such that Euler(EulerAngles()) is this
    // rotation; x lies in 0..90 or 270..360. At x = ±90 (gimbal lock) z reads 0 and y takes the rest.
    [[nodiscard]] Vector3 EulerAngles() const;
    [[nodiscard]] AxisAngle ToAngleAxis() const;

    // Algebra. Normalized gives the identity for a (nearly) zero quaternion.
    [[nodiscard]] static constexpr float Dot(Quaternion a_a, Quaternion a_b) {
        return a_a.x * a_b.x + a_a.y * a_b.y + a_a.z * a_b.z + a_a.w * a_b.w;
    }
    [[nodiscard]] Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
    [[nodiscard]] static Quaternion Inverse(Quaternion a_rotation);
    // The angle in degrees, 0..180, of the turn from one rotation to the other.
    [[nodiscard]] static float Angle(Quaternion a_a, Quaternion a_b);

    // Interpolation along the shorter arc. Slerp and Lerp clamp t to 0..1; Lerp is normalised.
    [[nodiscard]] static Quaternion Slerp(Quaternion a_a, Quaternion a_b, float a_t);
    [[nodiscard]] static Quaternion SlerpUnclamped(Quaternion a_a, Quaternion a_b, float a_t);
    [[nodiscard]] static Quaternion Lerp(Quaternion a_a, Quaternion a_b, float a_t);
    [[nodiscard]] static Quaternion LerpUnclamped(Quaternion a_a, Quaternion a_b, float a_t);
    // Turns a_from towards a_to by at most a_maxDegreesDelta and lands exactly on a_to; a negative
    // delta turns away from a_to.
    [[nodiscard]] static Quaternion RotateTowards(Quaternion a_from, Quaternion a_to, float a_maxDegreesDelta);

    // Composition: (a * b) applies b first, then a. Rotating a vector does not renormalise.
    [[nodiscard]] friend constexpr Quaternion operator*(Quaternion a_a, Quaternion a_b) {
        return {a_a.w * a_b.x + a_a.x * a_b.w + a_a.y * a_b.z - a_a.z * a_b.y,
                a_a.w * a_b.y + a_a.y * a_b.w + a_a.z * a_b.x - a_a.x * a_b.z,
                a_a.w * a_b.z + a_a.z * a_b.w + a_a.x * a_b.y - a_a.y * a_b.x,
                a_a.w * a_b.w - a_a.x * a_b.x - a_a.y * a_b.y - a_a.z * a_b.z};
    }
    constexpr Quaternion& operator*=(Quaternion a_other) { return *this = *this * a_other; }
    [[nodiscard]] friend constexpr Vector3 operator*(Quaternion a_q, Vector3 a_v) {
        const Vector3 axis{a_q.x, a_q.y, a_q.z};
        const Vector3 twice = 2.0f * Vector3::Cross(axis, a_v);
        return a_v + a_q.w * twice + Vector3::Cross(axis, twice);
    }
    [[nodiscard]] friend constexpr bool operator==(Quaternion a_a, Quaternion a_b) {
        return Dot(a_a, a_b) > 1.0f - 1e-6f;
    }
};

} // namespace engine
