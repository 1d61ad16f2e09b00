/*
 * Builds transform and projection matrices, inverts them, and splits a transform back into scale
 * and rotation. Rotate and LookAt go through TRS, which writes the turned and scaled axes as
 * columns. Determinant and Inverse share the cofactor helpers, which work in double and narrow to
 * float only at the end. Rotation depends on LossyScale, because the signed scale must be divided
 * out of the axes first.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// The 3×3 determinant of the upper-left block: negative when the axes are mirrored.
float AxesDeterminant(const Matrix4x4& a_m) {
    return Vector3::Dot(a_m.GetColumn(0).XYZ(), Vector3::Cross(a_m.GetColumn(1).XYZ(), a_m.GetColumn(2).XYZ()));
}

// The determinant of the 3×3 matrix left when a_skipRow and a_skipColumn are struck out, in double.
double MinorDeterminant(const Matrix4x4& a_m, int a_skipRow, int a_skipColumn) {
    double e[3][3];
    // r and c advance only past kept rows and columns, so striking out row 1 packs rows 0, 2 and 3
    // into 0, 1 and 2.
    for (int row = 0, r = 0; row < 4; ++row) {
        if (row == a_skipRow) continue;
        for (int column = 0, c = 0; column < 4; ++column)
            if (column != a_skipColumn) e[r][c++] = a_m(row, column);
        ++r;
    }
    return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) - e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
           e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

double Cofactor(const Matrix4x4& a_m, int a_row, int a_column) {
    const double minor = MinorDeterminant(a_m, a_row, a_column);
    return (a_row + a_column) % 2 == 0 ? minor : -minor;
}

// Expansion along the first row.
double DeterminantOf(const Matrix4x4& a_m) {
    double determinant = 0.0;
    for (int column = 0; column < 4; ++column)
        determinant += a_m(0, column) * Cofactor(a_m, 0, column);
    return determinant;
}

} // namespace

Matrix4x4 Matrix4x4::Rotate(Quaternion a_rotation) {
    return TRS(Vector3::Zero(), a_rotation, Vector3::One());
}

Matrix4x4 Matrix4x4::TRS(Vector3 a_translation, Quaternion a_rotation, Vector3 a_scale) {
    // The three axis columns carry w = 0, so directions are not translated; the last carries w = 1
    // and holds the position.
    return {Vector4{a_rotation * Vector3::Right() * a_scale.x, 0.0f},
            Vector4{a_rotation * Vector3::Up() * a_scale.y, 0.0f},
            Vector4{a_rotation * Vector3::Forward() * a_scale.z, 0.0f}, Vector4{a_translation, 1.0f}};
}

Matrix4x4 Matrix4x4::LookAt(Vector3 a_from, Vector3 a_to, Vector3 a_up) {
    return TRS(a_from, Quaternion::LookRotation(a_to - a_from, a_up), Vector3::One());
}

Matrix4x4 Matrix4x4::Perspective(float a_fieldOfView, float a_aspect, float a_near, float a_far) {
    // The cotangent of half the vertical angle: 90 degrees gives 1.
    const float focal = 1.0f / std::tan(a_fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float depth = a_near - a_far;
    Matrix4x4 result;
    result(0, 0) = focal / a_aspect;
    result(1, 1) = focal;
    result(2, 2) = (a_far + a_near) / depth;
    result(2, 3) = 2.0f * a_far * a_near / depth;
    // Puts −z into w for the later divide. With near 1 and far 3, z = −1 gives −1 / 1 = −1 and z =
    // −3 gives 3 / 3 = 1.
    result(3, 2) = -1.0f;
    return result;
}

float Matrix4x4::Determinant() const {
    return static_cast<float>(DeterminantOf(*this));
}

Matrix4x4 Matrix4x4::Inverse() const {
    // The adjugate over the determinant, in double so that well-conditioned matrices round-trip.
    const double determinant = DeterminantOf(*this);
    if (determinant == 0.0 || !std::isfinite(determinant)) return Zero();
    Matrix4x4 result;
    // Storing at (column, row) transposes the cofactors, which is what makes them the adjugate.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            result(column, row) = static_cast<float>(Cofactor(*this, row, column) / determinant);
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 a_point) const {
    const Vector4 projected = *this * Vector4{a_point, 1.0f};
    return projected.XYZ() / projected.w;
}

Vector3 Matrix4x4::LossyScale() const {
    // The determinant shows that the axes are mirrored but not which one, so x takes the sign:
    // Scale(1, −2, 1) reads back as (−1, 2, 1), and Rotation supplies the matching half turn about
    // z.
    const float sign = AxesDeterminant(*this) < 0.0f ? -1.0f : 1.0f;
    return {sign * GetColumn(0).XYZ().Magnitude(), GetColumn(1).XYZ().Magnitude(), GetColumn(2).XYZ().Magnitude()};
}

Quaternion Matrix4x4::Rotation() const {
    const Vector3 scale = LossyScale();
    // A collapsed axis has no direction to recover, and dividing by its scale would fail.
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return Quaternion::Identity();
    return Quaternion::FromAxes(GetColumn(0).XYZ() / scale.x, GetColumn(1).XYZ() / scale.y,
                                GetColumn(2).XYZ() / scale.z);
}

} // namespace engine
