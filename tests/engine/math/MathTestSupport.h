#pragma once
// Tolerant comparisons and printers for the math tests.
//
//   EXPECT_TRUE(Near(rotation * Vector3::Forward(), Vector3::Right()));
//   EXPECT_TRUE(SameRotation(a, b));
//   EXPECT_TRUE(AnglesNear(q.EulerAngles(), {350.0f, 20.0f, 330.0f}));

#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Names the rows of a case table after their m_name member.
inline constexpr auto kRowName = [](const auto& a_info) { return std::string(a_info.param.m_name); };

inline void PrintTo(Vector2 a_v, std::ostream* a_out) {
    *a_out << "(" << a_v.x << ", " << a_v.y << ")";
}
inline void PrintTo(Vector3 a_v, std::ostream* a_out) {
    *a_out << "(" << a_v.x << ", " << a_v.y << ", " << a_v.z << ")";
}
inline void PrintTo(Vector4 a_v, std::ostream* a_out) {
    *a_out << "(" << a_v.x << ", " << a_v.y << ", " << a_v.z << ", " << a_v.w << ")";
}
inline void PrintTo(Quaternion a_q, std::ostream* a_out) {
    *a_out << "(" << a_q.x << ", " << a_q.y << ", " << a_q.z << ", " << a_q.w << ")";
}

template <typename V> testing::AssertionResult Near(V a_actual, V a_expected, float a_tolerance = 1e-4f) {
    const float distance = (a_actual - a_expected).Magnitude();
    if (distance <= a_tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(a_actual) << " is " << distance << " away from "
                                       << testing::PrintToString(a_expected);
}

// Rotations compare by the angle of the turn from one to the other, so q and −q are the same
// rotation here. The angle comes from atan2 of the relative rotation, which stays precise near
// zero where acos of a dot product does not.
inline testing::AssertionResult SameRotation(Quaternion a_actual, Quaternion a_expected, float a_degrees = 0.01f) {
    const Quaternion relative = Quaternion::Inverse(a_expected.Normalized()) * a_actual.Normalized();
    const float sine = std::sqrt(relative.x * relative.x + relative.y * relative.y + relative.z * relative.z);
    const float angle = 2.0f * std::atan2(sine, std::fabs(relative.w)) * Mathf::Rad2Deg;
    if (angle <= a_degrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(a_actual) << " is " << angle << " degrees from "
                                       << testing::PrintToString(a_expected);
}

// Euler angles compare each within a_degrees of the other along the circle.
inline testing::AssertionResult AnglesNear(Vector3 a_actual, Vector3 a_expected, float a_degrees = 1e-3f) {
    for (int axis = 0; axis < 3; ++axis)
        if (std::fabs(Mathf::DeltaAngle(a_actual[axis], a_expected[axis])) > a_degrees)
            return testing::AssertionFailure() << "angles " << testing::PrintToString(a_actual) << " differ from "
                                               << testing::PrintToString(a_expected) << " on axis " << axis;
    return testing::AssertionSuccess();
}

} // namespace engine
