/*
 * Checks 4x4 matrices: building them from translation, rotation and scale, multiplying, inverting,
 * projecting, and taking them apart again. Most tests push points through a matrix and compare
 * with coordinates worked out by hand, or compare two ways of building the same matrix. Vectors
 * are columns, so in a product the right operand acts first, and the translation sits in column 3.
 * Near, SameRotation and the local NearMatrix absorb rounding; plain equality is used where the
 * values need no tolerance.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

// Compares element by element with an absolute tolerance and reports the first mismatch in row
// order, so a failure names the position instead of just saying false.
testing::AssertionResult NearMatrix(const Matrix4x4& a_actual, const Matrix4x4& a_expected, float a_tolerance = 1e-4f) {
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (std::fabs(a_actual(row, column) - a_expected(row, column)) > a_tolerance)
                return testing::AssertionFailure() << "element (" << row << ", " << column << ") is "
                                                   << a_actual(row, column) << ", expected " << a_expected(row, column);
    return testing::AssertionSuccess();
}

// TRS(m_translation, Euler(m_euler), m_scale).MultiplyPoint3x4(m_point) worked out by hand.
struct TrsCase {
    std::string_view m_name;
    Vector3 m_translation;
    // Degrees about x, y and z, that is pitch, yaw and roll.
    Vector3 m_euler;
    Vector3 m_scale;
    Vector3 m_point;
    Vector3 m_expected;
};

class Matrix4x4TrsTest : public testing::TestWithParam<TrsCase> {};

TEST_P(Matrix4x4TrsTest, ScalesThenRotatesThenMoves) {
    const TrsCase& row = GetParam();
    const Matrix4x4 trs = Matrix4x4::TRS(row.m_translation, Quaternion::Euler(row.m_euler), row.m_scale);
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(row.m_point), row.m_expected));
    // MultiplyPoint also handles projections. With a TRS matrix the bottom row is (0, 0, 0, 1), so
    // it must agree with the 3x4 shortcut.
    EXPECT_TRUE(Near(trs.MultiplyPoint(row.m_point), row.m_expected));
    // A vector has no position: scale and rotation apply but the translation does not, so it is
    // taken off the expected point.
    EXPECT_TRUE(Near(trs.MultiplyVector(row.m_point), row.m_expected - row.m_translation));
}

// YawedRightAxis: (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, −2) and moved to (1, 2, 1).
// NonUniformScaleBeforeRoll pins the order, since rolling first and scaling afterwards would give
// (−1, 2, 3) instead of (−2, 1, 3).
INSTANTIATE_TEST_SUITE_P(Table, Matrix4x4TrsTest,
                         testing::Values(TrsCase{"TranslationOnly",
                                                 {1.0f, 2.0f, 3.0f},
                                                 {0.0f, 0.0f, 0.0f},
                                                 {1.0f, 1.0f, 1.0f},
                                                 {1.0f, 1.0f, 1.0f},
                                                 {2.0f, 3.0f, 4.0f}},
                                         // Yaw 90 takes Right to Back and Forward to Right.
                                         TrsCase{"YawedRightAxis",
                                                 {1.0f, 2.0f, 3.0f},
                                                 {0.0f, 90.0f, 0.0f},
                                                 {2.0f, 2.0f, 2.0f},
                                                 {1.0f, 0.0f, 0.0f},
                                                 {1.0f, 2.0f, 1.0f}},
                                         TrsCase{"YawedForwardAxis",
                                                 {1.0f, 2.0f, 3.0f},
                                                 {0.0f, 90.0f, 0.0f},
                                                 {2.0f, 2.0f, 2.0f},
                                                 {0.0f, 0.0f, 1.0f},
                                                 {3.0f, 2.0f, 3.0f}},
                                         TrsCase{"YawedUpAxis",
                                                 {1.0f, 2.0f, 3.0f},
                                                 {0.0f, 90.0f, 0.0f},
                                                 {2.0f, 2.0f, 2.0f},
                                                 {0.0f, 1.0f, 0.0f},
                                                 {1.0f, 4.0f, 3.0f}},
                                         // Scale (1, 2, 3) gives (1, 2, 3); roll 90 takes (x, y, z) to (−y, x, z).
                                         TrsCase{"NonUniformScaleBeforeRoll",
                                                 {0.0f, 0.0f, 0.0f},
                                                 {0.0f, 0.0f, 90.0f},
                                                 {1.0f, 2.0f, 3.0f},
                                                 {1.0f, 1.0f, 1.0f},
                                                 {-2.0f, 1.0f, 3.0f}},
                                         // Pitch 90 takes (x, y, z) to (x, −z, y): Forward goes down.
                                         TrsCase{"PitchedAndMoved",
                                                 {0.0f, 10.0f, 0.0f},
                                                 {90.0f, 0.0f, 0.0f},
                                                 {1.0f, 1.0f, 1.0f},
                                                 {1.0f, 2.0f, 3.0f},
                                                 {1.0f, 7.0f, 2.0f}}),
                         kRowName);

TEST(Matrix4x4Test, TrsIsTranslateTimesRotateTimesScale) {
    const Vector3 t{1.0f, -2.0f, 3.0f};
    const Quaternion r = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Vector3 s{2.0f, 0.5f, 3.0f};
    EXPECT_TRUE(
        NearMatrix(Matrix4x4::TRS(t, r, s), Matrix4x4::Translate(t) * Matrix4x4::Rotate(r) * Matrix4x4::Scale(s)));
}

// By hand, b takes (1, 2, 3) to (2, 4, 11) and a takes that to (12, 4, −2). The other order would
// end at (8, 4, 3), so swapped operands cannot pass.
TEST(Matrix4x4Test, ProductComposesRightOperandFirst) {
    const Matrix4x4 a = Matrix4x4::TRS({1.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::One());
    const Matrix4x4 b = Matrix4x4::TRS({0.0f, 0.0f, 5.0f}, Quaternion::Identity(), {2.0f, 2.0f, 2.0f});
    const Vector3 point{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(Near((a * b).MultiplyPoint3x4(point), a.MultiplyPoint3x4(b.MultiplyPoint3x4(point))));
}

// The parameter is the matrix itself, with no m_name, so GoogleTest numbers the cases.
class Matrix4x4InverseTest : public testing::TestWithParam<Matrix4x4> {};

TEST_P(Matrix4x4InverseTest, InverseTimesMatrixIsIdentity) {
    const Matrix4x4& m = GetParam();
    EXPECT_TRUE(NearMatrix(m.Inverse() * m, Matrix4x4::Identity()));
    // Checked from both sides, because a wrong inverse can look right in one order only when
    // elements are compared with a tolerance.
    EXPECT_TRUE(NearMatrix(m * m.Inverse(), Matrix4x4::Identity()));
}

// The mix covers a mirrored matrix, through the scale of −1, and a perspective projection, whose
// bottom row is not (0, 0, 0, 1) and so needs a full 4x4 inverse.
INSTANTIATE_TEST_SUITE_P(
    Table, Matrix4x4InverseTest,
    testing::Values(Matrix4x4::Identity(), Matrix4x4::Translate({4.0f, -5.0f, 6.0f}),
                    Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(30.0f, 40.0f, 50.0f), {2.0f, 3.0f, 4.0f}),
                    Matrix4x4::TRS({-7.0f, 0.5f, 2.0f}, Quaternion::Euler(-80.0f, 200.0f, 10.0f), {-1.0f, 0.25f, 8.0f}),
                    Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f),
                    Matrix4x4::Ortho(-4.0f, 4.0f, -3.0f, 3.0f, 0.1f, 50.0f)));

// Scaling y by 0 flattens space, which cannot be undone. The zero matrix is the agreed answer, so
// callers can detect it instead of receiving infinities.
TEST(Matrix4x4Test, InverseOfASingularMatrixIsZero) {
    const Matrix4x4 flat = Matrix4x4::Scale({1.0f, 0.0f, 1.0f});
    EXPECT_EQ(flat.Determinant(), 0.0f);
    EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
}

// Rotation and translation leave volume alone, so only the scale counts: 2 × 3 × 4 = 24. One
// negative factor mirrors space and flips the sign.
TEST(Matrix4x4Test, DeterminantIsTheVolumeScaleAndSignOfMirroring) {
    const Quaternion r = Quaternion::Euler(15.0f, 25.0f, 35.0f);
    EXPECT_NEAR(Matrix4x4::TRS({9.0f, 9.0f, 9.0f}, r, {2.0f, 3.0f, 4.0f}).Determinant(), 24.0f, 1e-4f);
    EXPECT_NEAR(Matrix4x4::TRS(Vector3::Zero(), r, {-2.0f, 3.0f, 4.0f}).Determinant(), -24.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Matrix4x4::Identity().Determinant(), 1.0f);
}

struct DepthCase {
    std::string_view m_name;
    // In view space the camera looks along −z, so a point at distance d has z = −d.
    Vector3 m_viewPoint;
    Vector3 m_expected;
};

class Matrix4x4PerspectiveTest : public testing::TestWithParam<DepthCase> {};

// Field of view 90 and aspect 2: at view depth d the frustum spans ±2d across and ±d up.
TEST_P(Matrix4x4PerspectiveTest, MapsTheFrustumOntoTheClipCube) {
    const DepthCase& row = GetParam();
    const Matrix4x4 projection = Matrix4x4::Perspective(90.0f, 2.0f, 0.5f, 100.0f);
    // MultiplyPoint divides by w, which is what turns the frustum into a cube.
    EXPECT_TRUE(Near(projection.MultiplyPoint(row.m_viewPoint), row.m_expected, 1e-3f));
}

// At the near distance 0.5 the frustum reaches 1 across and 0.5 up, at the far distance 200 and
// 100. At distance 10 it reaches 20 across, so x = 10 lands at 0.5. Its depth is 90.5 / 99.5,
// about 0.91: depth is not linear, and most of the range is spent close to the near plane.
INSTANTIATE_TEST_SUITE_P(Table, Matrix4x4PerspectiveTest,
                         testing::Values(DepthCase{"NearCentreIsMinusOne", {0.0f, 0.0f, -0.5f}, {0.0f, 0.0f, -1.0f}},
                                         DepthCase{"FarCentreIsPlusOne", {0.0f, 0.0f, -100.0f}, {0.0f, 0.0f, 1.0f}},
                                         DepthCase{"NearTopRightCorner", {1.0f, 0.5f, -0.5f}, {1.0f, 1.0f, -1.0f}},
                                         DepthCase{
                                             "FarBottomLeftCorner", {-200.0f, -100.0f, -100.0f}, {-1.0f, -1.0f, 1.0f}},
                                         // Depth at view distance d is (f + n − 2fn / d) / (f − n).
                                         DepthCase{"HalfwayAcrossAtDepthTen",
                                                   {10.0f, 0.0f, -10.0f},
                                                   {0.5f, 0.0f, (100.5f - 100.0f / 10.0f) / 99.5f}}),
                         kRowName);

TEST(Matrix4x4Test, OrthoMapsTheBoxOntoTheClipCube) {
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4.0f, 4.0f, -3.0f, 3.0f, 1.0f, 11.0f);
    EXPECT_TRUE(Near(ortho.MultiplyPoint({-4.0f, -3.0f, -1.0f}), Vector3(-1.0f, -1.0f, -1.0f)));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({4.0f, 3.0f, -11.0f}), Vector3(1.0f, 1.0f, 1.0f)));
    // Distance 6 is midway between 1 and 11 and maps to 0, so depth is linear here, unlike in the
    // perspective case.
    EXPECT_TRUE(Near(ortho.MultiplyPoint({0.0f, 0.0f, -6.0f}), Vector3(0.0f, 0.0f, 0.0f)));
}

// The result is an object-to-world matrix, not a view matrix: the local origin goes to from, and
// local Forward, +z, points at the target. The target lies along −z, so one unit forward ends at z
// = 3 − 1 = 2.
TEST(Matrix4x4Test, LookAtPlacesAnObjectFacingTheTarget) {
    const Vector3 from{1.0f, 2.0f, 3.0f};
    const Matrix4x4 look = Matrix4x4::LookAt(from, {1.0f, 2.0f, -7.0f}, Vector3::Up());
    EXPECT_TRUE(Near(look.MultiplyPoint3x4(Vector3::Zero()), from));
    EXPECT_TRUE(Near(look.MultiplyPoint3x4(Vector3::Forward()), Vector3(1.0f, 2.0f, 2.0f)));
    EXPECT_TRUE(Near(look.MultiplyVector(Vector3::Up()), Vector3::Up()));
}

TEST(Matrix4x4Test, ExtractsRotationScaleAndTranslationFromTrs) {
    const Quaternion rotation = Quaternion::Euler(20.0f, 130.0f, -40.0f);
    const Matrix4x4 plain = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, rotation, {2.0f, 3.0f, 4.0f});
    EXPECT_TRUE(Near(plain.LossyScale(), Vector3(2.0f, 3.0f, 4.0f)));
    EXPECT_TRUE(SameRotation(plain.Rotation(), rotation));
    EXPECT_EQ(plain.Translation(), Vector3(1.0f, 2.0f, 3.0f));

    // The lengths of the columns are always positive, so the minus sign has to be recovered
    // separately. It could be put on any axis with a different rotation to match; the convention
    // tested here puts it on x, which is why this case mirrors x.
    const Matrix4x4 mirrored = Matrix4x4::TRS(Vector3::Zero(), rotation, {-2.0f, 3.0f, 4.0f});
    EXPECT_TRUE(Near(mirrored.LossyScale(), Vector3(-2.0f, 3.0f, 4.0f)));
    EXPECT_TRUE(SameRotation(mirrored.Rotation(), rotation));
}

// Indices are row first, then column. The steps build on one another: row 2 is overwritten before
// the transpose is read, and the write through m(3, 0) must show up as w of column 0.
TEST(Matrix4x4Test, ElementsRowsAndColumnsAgree) {
    Matrix4x4 m = Matrix4x4::Translate({7.0f, 8.0f, 9.0f});
    EXPECT_EQ(m(0, 3), 7.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(7.0f, 8.0f, 9.0f, 1.0f));
    EXPECT_EQ(m.GetRow(1), Vector4(0.0f, 1.0f, 0.0f, 8.0f));
    m.SetRow(2, {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(m(2, 1), 2.0f);
    EXPECT_EQ(m.Transpose().GetColumn(2), Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    m(3, 0) = 5.0f;
    EXPECT_EQ(m.GetColumn(0).w, 5.0f);
    // Indices outside 0 to 3 throw instead of reading past the storage. The cast to void marks the
    // result as deliberately unused.
    EXPECT_THROW((void)m(4, 0), std::out_of_range);
    EXPECT_THROW((void)m.GetColumn(-1), std::out_of_range);
}

// The static_asserts are evaluated by the compiler, so a function that stops being constexpr
// breaks the build rather than a test run. Scaling acts first: 1 × 2 + 3 = 5, where the other
// order would give 8. Small whole numbers are exact in float, so == is fine here.
TEST(Matrix4x4Test, ConstantsAreUsableAtCompileTime) {
    constexpr Matrix4x4 moved = Matrix4x4::Translate({1.0f, 2.0f, 3.0f}) * Matrix4x4::Scale({2.0f, 2.0f, 2.0f});
    static_assert(moved.MultiplyPoint3x4({1.0f, 1.0f, 1.0f}).z == 5.0f);
    static_assert(Matrix4x4::Identity().IsIdentity());
    EXPECT_FALSE(moved.IsIdentity());
}

} // namespace
} // namespace engine
