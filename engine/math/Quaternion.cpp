/*
 * Builds rotations from angles, directions and axes, reads them back as angles, and blends between
 * them. Constructors that receive a direction normalise it first and fall back to a fixed answer
 * when it has no length. The blends share one pattern: flip one input if the pair lies more than a
 * quarter circle apart in four dimensions, take a weighted sum, then normalise. RotateTowards
 * measures with Angle and hands the resulting fraction to SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Quaternions closer than this (by |dot|) are the same rotation for Angle and equality.
constexpr float kSameRotationDot = 1.0f - 1e-6f;
// Above this |dot| Slerp's sine ratio loses precision and a normalised lerp is indistinguishable.
constexpr float kSlerpLinearDot = 0.9995f;

// The weighted sum is generally not of unit length, so callers normalise it.
Quaternion Combine(Quaternion a_a, float a_weightA, Quaternion a_b, float a_weightB) {
    return {a_a.x * a_weightA + a_b.x * a_weightB, a_a.y * a_weightA + a_b.y * a_weightB,
            a_a.z * a_weightA + a_b.z * a_weightB, a_a.w * a_weightA + a_b.w * a_weightB};
}

// Negating all four components leaves the rotation unchanged; the blends use this to choose the
// shorter way round.
Quaternion Negated(Quaternion a_q) {
    return {-a_q.x, -a_q.y, -a_q.z, -a_q.w};
}

// Degrees into 0..360; a value that rounds up to 360 in float reads 0, and so does −0.
float WrapDegrees(double a_degrees) {
    // fmod keeps the sign of its input, so −90 stays −90 here and becomes 270 on the next line.
    double wrapped = std::fmod(a_degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    const auto result = static_cast<float>(wrapped);
    return result >= 360.0f || result == 0.0f ? 0.0f : result;
}

} // namespace

Quaternion Quaternion::AngleAxis(float a_angle, Vector3 a_axis) {
    const Vector3 axis = a_axis.Normalized();
    if (axis == Vector3::Zero()) return Identity();
    // A quaternion stores half the angle: 180 degrees about Up gives y = 1 and w = 0.
    const float half = a_angle * Mathf::Deg2Rad * 0.5f;
    const float sine = std::sin(half);
    return {axis.x * sine, axis.y * sine, axis.z * sine, std::cos(half)};
}

Quaternion Quaternion::Euler(float a_x, float a_y, float a_z) {
    // The rightmost factor acts first: z, then x, then y, each about the fixed axes. EulerAngles
    // assumes this same order, so the two must change together.
    return AngleAxis(a_y, Vector3::Up()) * AngleAxis(a_x, Vector3::Right()) * AngleAxis(a_z, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(Vector3 a_forward, Vector3 a_up) {
    const Vector3 forward = a_forward.Normalized();
    if (forward == Vector3::Zero()) return Identity();
    const Vector3 right = Vector3::Cross(a_up, forward).Normalized();
    // a_up is zero or parallel to forward, so it cannot fix the roll; any rotation that reaches
    // forward is accepted.
    if (right == Vector3::Zero()) return FromToRotation(Vector3::Forward(), forward);
    // Up is derived again from the other two axes, so a_up need not be perpendicular to a_forward.
    return FromAxes(right, Vector3::Cross(forward, right), forward);
}

Quaternion Quaternion::FromToRotation(Vector3 a_from, Vector3 a_to) {
    const Vector3 from = a_from.Normalized();
    const Vector3 to = a_to.Normalized();
    if (from == Vector3::Zero() || to == Vector3::Zero()) return Identity();
    const float cosine = Vector3::Dot(from, to);
    // For opposite directions the cross product and 1 + cosine both vanish, leaving nothing to
    // normalise. A half turn about any perpendicular axis does the job, hence w = 0.
    if (cosine < -kSameRotationDot) {
        const Vector3 axis = Vector3::AnyPerpendicular(from);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // The half-way rotation: axis from the cross product, w = 1 + cos, then normalised.
    const Vector3 axis = Vector3::Cross(from, to);
    // For a right angle the axis has length 1 and w is 1; normalising gives w = 0.7071, the cosine
    // of 45 degrees.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

Quaternion Quaternion::FromAxes(Vector3 a_right, Vector3 a_up, Vector3 a_forward) {
    // Matrix element (row, column); the columns are right, up and forward.
    const double m00 = a_right.x, m10 = a_right.y, m20 = a_right.z;
    const double m01 = a_up.x, m11 = a_up.y, m21 = a_up.z;
    const double m02 = a_forward.x, m12 = a_forward.y, m22 = a_forward.z;
    // Taking the square root of the largest diagonal term keeps the divisions well conditioned.
    double qx = 0.0, qy = 0.0, qz = 0.0, qw = 1.0;
    const double trace = m00 + m11 + m22;
    // In each branch s is four times the component being solved for, and the others come from sums
    // or differences of mirrored elements. The identity has trace 3, so s = 4 and qw = 1. A half
    // turn about x has trace −1 and takes the next branch, where s = 4 gives qx = 1.
    if (trace > 0.0) {
        const double s = 2.0 * std::sqrt(trace + 1.0);
        qw = 0.25 * s, qx = (m21 - m12) / s, qy = (m02 - m20) / s, qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = 2.0 * std::sqrt(1.0 + m00 - m11 - m22);
        qw = (m21 - m12) / s, qx = 0.25 * s, qy = (m01 + m10) / s, qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = 2.0 * std::sqrt(1.0 + m11 - m00 - m22);
        qw = (m02 - m20) / s, qx = (m01 + m10) / s, qy = 0.25 * s, qz = (m12 + m21) / s;
    } else {
        const double s = 2.0 * std::sqrt(1.0 + m22 - m00 - m11);
        qw = (m10 - m01) / s, qx = (m02 + m20) / s, qy = (m12 + m21) / s, qz = 0.25 * s;
    }
    return Quaternion{static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)}
        .Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // The rotation matrix of Ry * Rx * Rz has m12 = −sin x, m02 / m22 = tan y and m10 / m11 = tan z.
    const double m12 = 2.0 * (qy * qz - qw * qx);
    // Rounding can push the sine just past 1, where asin would return NaN.
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    const double angleX = std::asin(sinX);
    double angleY = 0.0;
    double angleZ = 0.0;
    // Near ±90 degrees of x both arguments of each atan2 shrink to almost nothing, so y and z
    // could not be told apart.
    if (std::fabs(sinX) < 0.9999995) {
        angleY = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
        angleZ = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    } else {
        // Gimbal lock: y and z turn about the same world axis, so z is read as 0.
        angleY = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(angleX * toDegrees), WrapDegrees(angleY * toDegrees), WrapDegrees(angleZ * toDegrees)};
}

Quaternion::AxisAngle Quaternion::ToAngleAxis() const {
    const Quaternion q = Normalized();
    // Keeps acos and the square root below within their domains after rounding.
    const float w = std::clamp(q.w, -1.0f, 1.0f);
    const float sine = std::sqrt(1.0f - w * w);
    AxisAngle result;
    // The sign of w is kept, so the angle spans 0 to 360: a negative w reads as more than 180
    // degrees.
    result.m_angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    // With almost no sine the axis is undefined, and the result keeps its default axis.
    if (sine > 1e-6f) result.m_axis = Vector3{q.x, q.y, q.z} / sine;
    return result;
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // Too short to carry a direction; dividing would magnify noise or produce NaN.
    if (length < 1e-6f) return Identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Inverse(Quaternion a_rotation) {
    const float sqrLength = Dot(a_rotation, a_rotation);
    if (sqrLength < 1e-12f) return Identity();
    // The conjugate over the squared length, so the inverse also holds for quaternions that are
    // not of unit length.
    return {-a_rotation.x / sqrLength, -a_rotation.y / sqrLength, -a_rotation.z / sqrLength, a_rotation.w / sqrLength};
}

float Quaternion::Angle(Quaternion a_a, Quaternion a_b) {
    // The absolute value makes a quaternion and its negation count as equal, which limits the
    // angle to 180 degrees; the minimum guards acos against rounding.
    const float cosine = std::min(std::fabs(Dot(a_a, a_b)), 1.0f);
    return cosine > kSameRotationDot ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a_a, Quaternion a_b, float a_t) {
    return SlerpUnclamped(a_a, a_b, Mathf::Clamp01(a_t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a_a, Quaternion a_b, float a_t) {
    float cosine = Dot(a_a, a_b);
    if (cosine < 0.0f) {
        a_b = Negated(a_b);
        cosine = -cosine;
    }
    if (cosine > kSlerpLinearDot) return Combine(a_a, 1.0f - a_t, a_b, a_t).Normalized();
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    // The weights keep the turning speed even. At a_t = 0 they are 1 and 0; at 0.5 both are equal.
    return Combine(a_a, std::sin((1.0f - a_t) * angle) / sine, a_b, std::sin(a_t * angle) / sine).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a_a, Quaternion a_b, float a_t) {
    return LerpUnclamped(a_a, a_b, Mathf::Clamp01(a_t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a_a, Quaternion a_b, float a_t) {
    if (Dot(a_a, a_b) < 0.0f) a_b = Negated(a_b);
    return Combine(a_a, 1.0f - a_t, a_b, a_t).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion a_from, Quaternion a_to, float a_maxDegreesDelta) {
    const float angle = Angle(a_from, a_to);
    // Already there: returning a_to also avoids dividing by a zero angle.
    if (angle == 0.0f) return a_to;
    // With 90 degrees to go and 30 allowed, the fraction is 1/3. The cap at 1 prevents overshoot,
    // while a negative delta gives a negative fraction and turns away from a_to.
    return SlerpUnclamped(a_from, a_to, std::min(1.0f, a_maxDegreesDelta / angle));
}

} // namespace engine
