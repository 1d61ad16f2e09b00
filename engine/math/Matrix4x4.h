#pragma once
// A 4×4 float matrix for transforms and projections. Vectors are columns and multiply on the right
// (M * v); storage is column-major, element (row, column) is m(row, column).
//
//   const engine::Matrix4x4 local = engine::Matrix4x4::TRS(position, rotation, scale);
//   const engine::Vector3 world = parent.MultiplyPoint3x4(local.MultiplyPoint3x4(point));
//   const engine::Matrix4x4 projection = engine::Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f);
//
// Projections follow the GL convention: view space looks down −Z, and clip depth runs from −1 at the
// near plane to +1 at the far plane. A camera's world-to-view matrix therefore flips Z of the
// left-handed world (Scale(1, 1, −1) * inverse of its transform).
// A plain copyable record; no thread rules. A default-constructed matrix is all zeros.

#include <array>
#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Matrix4x4 {
public:
    // Construction.
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 a_column0, Vector4 a_column1, Vector4 a_column2, Vector4 a_column3) {
        SetColumn(0, a_column0), SetColumn(1, a_column1), SetColumn(2, a_column2), SetColumn(3, a_column3);
    }

    [[nodiscard]] static constexpr Matrix4x4 Zero() { return {}; }
    [[nodiscard]] static constexpr Matrix4x4 Identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }
    [[nodiscard]] static constexpr Matrix4x4 Translate(Vector3 a_offset) {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, Vector4{a_offset, 1.0f}};
    }
    [[nodiscard]] static constexpr Matrix4x4 Scale(Vector3 a_scale) {
        return {{a_scale.x, 0.0f, 0.0f, 0.0f},
                {0.0f, a_scale.y, 0.0f, 0.0f},
                {0.0f, 0.0f, a_scale.z, 0.0f},
                {0.0f, 0.0f, 0.0f, 1.0f}};
    }
    [[nodiscard]] static Matrix4x4 Rotate(Quaternion a_rotation);
    // Translation * Rotation * Scale: scales first, then rotates, then moves.
    [[nodiscard]] static Matrix4x4 TRS(Vector3 a_translation, Quaternion a_rotation, Vector3 a_scale);
    // Places an object at a_from facing a_to (an object-to-world matrix, not a view matrix).
    [[nodiscard]] static Matrix4x4 LookAt(Vector3 a_from, Vector3 a_to, Vector3 a_up);
    // GL-style projections, see the header comment; a_fieldOfView is the vertical angle in degrees.
    [[nodiscard]] static Matrix4x4 Perspective(float a_fieldOfView, float a_aspect, float a_near, float a_far);
    [[nodiscard]] static constexpr Matrix4x4 Ortho(float a_left, float a_right, float a_bottom, float a_top,
                                                   float a_near, float a_far) {
        Matrix4x4 result = Identity();
        result(0, 0) = 2.0f / (a_right - a_left);
        result(1, 1) = 2.0f / (a_top - a_bottom);
        result(2, 2) = -2.0f / (a_far - a_near);
        result(0, 3) = -(a_right + a_left) / (a_right - a_left);
        result(1, 3) = -(a_top + a_bottom) / (a_top - a_bottom);
        result(2, 3) = -(a_far + a_near) / (a_far - a_near);
        return result;
    }

    // Elements, rows and columns; an index outside 0..3 throws std::out_of_range.
    [[nodiscard]] constexpr float operator()(int a_row, int a_column) const { return m_values[Index(a_row, a_column)]; }
    [[nodiscard]] constexpr float& operator()(int a_row, int a_column) { return m_values[Index(a_row, a_column)]; }
    [[nodiscard]] constexpr Vector4 GetColumn(int a_column) const {
        const int base = Index(0, a_column);
        return {m_values[base], m_values[base + 1], m_values[base + 2], m_values[base + 3]};
    }
    [[nodiscard]] constexpr Vector4 GetRow(int a_row) const {
        const Matrix4x4& m = *this;
        return {m(a_row, 0), m(a_row, 1), m(a_row, 2), m(a_row, 3)};
    }
    constexpr void SetColumn(int a_column, Vector4 a_value) {
        for (int row = 0; row < 4; ++row)
            (*this)(row, a_column) = a_value[row];
    }
    constexpr void SetRow(int a_row, Vector4 a_value) {
        for (int column = 0; column < 4; ++column)
            (*this)(a_row, column) = a_value[column];
    }

    // Whole-matrix operations. Inverse of a singular matrix is the zero matrix.
    [[nodiscard]] float Determinant() const;
    [[nodiscard]] Matrix4x4 Inverse() const;
    [[nodiscard]] constexpr Matrix4x4 Transpose() const { return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)}; }
    [[nodiscard]] constexpr bool IsIdentity() const { return *this == Identity(); }

    // Transforming. MultiplyPoint applies the projective divide by w (a point that projects to
    // w = 0, on the eye plane, gives infinities); MultiplyPoint3x4 assumes an affine matrix and
    // ignores the bottom row; MultiplyVector ignores the translation too.
    [[nodiscard]] Vector3 MultiplyPoint(Vector3 a_point) const;
    [[nodiscard]] constexpr Vector3 MultiplyPoint3x4(Vector3 a_point) const {
        return MultiplyVector(a_point) + GetColumn(3).XYZ();
    }
    [[nodiscard]] constexpr Vector3 MultiplyVector(Vector3 a_vector) const {
        return (GetColumn(0) * a_vector.x + GetColumn(1) * a_vector.y + GetColumn(2) * a_vector.z).XYZ();
    }

    // Extraction from a TRS matrix. LossyScale is the length of each axis column, with x negative
    // when the matrix mirrors; it is exact only without skew. Rotation is taken from the axes with
    // that scale removed.
    [[nodiscard]] Vector3 LossyScale() const;
    [[nodiscard]] Quaternion Rotation() const;
    [[nodiscard]] constexpr Vector3 Translation() const { return GetColumn(3).XYZ(); }

    [[nodiscard]] friend constexpr Matrix4x4 operator*(const Matrix4x4& a_a, const Matrix4x4& a_b) {
        return {a_a * a_b.GetColumn(0), a_a * a_b.GetColumn(1), a_a * a_b.GetColumn(2), a_a * a_b.GetColumn(3)};
    }
    [[nodiscard]] friend constexpr Vector4 operator*(const Matrix4x4& a_m, Vector4 a_v) {
        return a_m.GetColumn(0) * a_v.x + a_m.GetColumn(1) * a_v.y + a_m.GetColumn(2) * a_v.z +
               a_m.GetColumn(3) * a_v.w;
    }
    // Column by column with the vectors' tolerance.
    [[nodiscard]] friend constexpr bool operator==(const Matrix4x4& a_a, const Matrix4x4& a_b) {
        return a_a.GetColumn(0) == a_b.GetColumn(0) && a_a.GetColumn(1) == a_b.GetColumn(1) &&
               a_a.GetColumn(2) == a_b.GetColumn(2) && a_a.GetColumn(3) == a_b.GetColumn(3);
    }

private:
    static constexpr int Index(int a_row, int a_column) {
        if (a_row < 0 || a_row > 3 || a_column < 0 || a_column > 3)
            throw std::out_of_range("Matrix4x4 row and column must be 0 to 3");
        return a_column * 4 + a_row;
    }

    std::array<float, 16> m_values{};
};

} // namespace engine
