#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Vector3 Vector3::Slerp(Vector3 a_a, Vector3 a_b, float a_t) {
    return SlerpUnclamped(a_a, a_b, Mathf::Clamp01(a_t));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a_a, Vector3 a_b, float a_t) {
    const float lengthA = a_a.Magnitude();
    const float lengthB = a_b.Magnitude();
    if (lengthA < kNormalizeMinLength || lengthB < kNormalizeMinLength) return LerpUnclamped(a_a, a_b, a_t);
    const Vector3 from = a_a / lengthA;
    const Vector3 to = a_b / lengthB;
    const float cosine = std::clamp(Dot(from, to), -1.0f, 1.0f);
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, a_t);
    // Turning from `from` towards the part of `to` perpendicular to it keeps the result on the
    // great circle through both; for opposite directions any perpendicular serves.
    Vector3 perpendicular = (to - from * cosine).Normalized();
    if (perpendicular == Zero()) {
        if (cosine > 0.0f) return from * length;
        perpendicular = AnyPerpendicular(from);
    }
    const float angle = std::acos(cosine) * a_t;
    return (from * std::cos(angle) + perpendicular * std::sin(angle)) * length;
}

Vector3 Vector3::AnyPerpendicular(Vector3 a_v) {
    // Crossing with the axis least aligned to a_v keeps the result well away from zero length.
    const Vector3 unit = a_v.Normalized();
    return Cross(unit, std::fabs(unit.x) < 0.9f ? Right() : Up()).Normalized();
}

} // namespace engine
