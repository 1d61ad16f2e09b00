/*
 * Checks the three-component vector: tolerant equality, normalizing, products, angles,
 * projections, stepping, interpolation, indexing and conversion. Angles and spherical
 * interpolation run as tables, where a row struct holds the inputs with the expected result and
 * one parameterized body compares them. Part of the contract is checked while compiling, so
 * breaking the memory layout or the constexpr arithmetic stops the build before a test can run.
 */
#include "engine/math/Vector3.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

// The two offsets bracket the tolerance: 1e-6 counts as equal and 1e-4 does not. Floats near 3 are
// about 2.4e-7 apart, so 3.000001f really is a different value and the first check does not pass
// through rounding alone.
TEST(Vector3Test, EqualityToleratesAHundredThousandthButNoMore) {
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.000001f));
    EXPECT_NE(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0001f));
}

TEST(Vector3Test, NormalizedKeepsDirectionAndDropsTinyVectors) {
    EXPECT_TRUE(Near(Vector3(3.0f, 4.0f, 0.0f).Normalized(), Vector3(0.6f, 0.8f, 0.0f), 1e-6f));
    // A vector this short yields zero; dividing by its length would have given a full unit vector
    // along x.
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).Normalized(), Vector3::Zero());
    Vector3 v{0.0f, -5.0f, 0.0f};
    v.Normalize();
    EXPECT_TRUE(Near(v, Vector3::Down(), 1e-6f));
    EXPECT_FLOAT_EQ(Vector3(2.0f, 3.0f, 6.0f).Magnitude(), 7.0f);
}

// Swapping the operands flips the sign, as the first and last checks show with Right and Up.
TEST(Vector3Test, CrossFollowsTheAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Right()), Vector3::Back());
}

struct AngleCase {
    std::string_view m_name;
    Vector3 m_from;
    Vector3 m_to;
    float m_expected;
};

class Vector3AngleTest : public testing::TestWithParam<AngleCase> {};

// The result stays within 0 to 180 degrees and ignores the lengths of both vectors. A zero vector
// gives 0, not NaN.
TEST_P(Vector3AngleTest, IsUnsignedDegrees) {
    const AngleCase& row = GetParam();
    EXPECT_NEAR(Vector3::Angle(row.m_from, row.m_to), row.m_expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, Vector3AngleTest,
                         testing::Values(AngleCase{"RightAngle", Vector3::Forward(), Vector3::Right(), 90.0f},
                                         AngleCase{"Opposite", Vector3::Forward(), Vector3::Back(), 180.0f},
                                         AngleCase{"SameDirectionOtherLength", Vector3::Forward(),
                                                   Vector3::Forward() * 3.0f, 0.0f},
                                         AngleCase{"Diagonal", Vector3(1.0f, 1.0f, 0.0f), Vector3::Right(), 45.0f},
                                         AngleCase{"ZeroVectorIsZero", Vector3::Zero(), Vector3::Up(), 0.0f}),
                         kRowName);

// The axis decides the sign: the same pair, Forward to Right, is +90 about Up and -90 about Down.
TEST(Vector3Test, SignedAngleIsPositiveForAPositiveTurnAboutTheAxis) {
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Down()), -90.0f, 1e-3f);
}

// The two projections add up to the original vector: (0, 2, 0) + (1, 0, 3) = (1, 2, 3). The normal
// need not have unit length: v · n = 10, divided by the squared length 25 and multiplied by 5,
// gives 2. With a zero normal the projection is zero and the plane part is all of v, so the sum
// still holds.
TEST(Vector3Test, ProjectionsSplitAVectorAlongANormal) {
    const Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(Vector3::Project(v, Vector3::Up() * 5.0f), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Up() * 5.0f), Vector3(1.0f, 0.0f, 3.0f));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Zero()), v);
    EXPECT_EQ(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::Up()), Vector3(1.0f, 1.0f, 0.0f));
}

TEST(Vector3Test, MoveTowardsStepsAndLandsExactlyOnTheTarget) {
    const Vector3 target{10.0f, 0.0f, 0.0f};
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), target, 3.0f), Vector3(3.0f, 0.0f, 0.0f));
    const Vector3 landed = Vector3::MoveTowards(Vector3(9.5f, 0.0f, 0.0f), target, 3.0f);
    // This compares plain floats and so is exact. Vector equality would also accept a landing that
    // is merely close to the target.
    EXPECT_EQ(landed.x, target.x);
    // Start and target coincide, so the distance is zero and must not be used as a divisor.
    EXPECT_EQ(Vector3::MoveTowards(target, target, 1.0f), target);
}

TEST(Vector3Test, ClampMagnitudeShortensOnlyLongVectors) {
    // The length 5 is halved to 2.5, which halves each component; the limit of 6 below leaves the
    // vector as it is.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3.0f, 4.0f, 0.0f), 2.5f), Vector3(1.5f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3.0f, 4.0f, 0.0f), 6.0f), Vector3(3.0f, 4.0f, 0.0f));
}

// At t = 2 the clamped form stops at b, while the unclamped one goes on to a + 2(b - a).
TEST(Vector3Test, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a{0.0f, 0.0f, 0.0f};
    const Vector3 b{2.0f, 4.0f, 6.0f};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(4.0f, 8.0f, 12.0f));
}

struct SlerpCase {
    std::string_view m_name;
    Vector3 m_a;
    Vector3 m_b;
    float m_t;
    Vector3 m_expected;
};

class Vector3SlerpTest : public testing::TestWithParam<SlerpCase> {};

TEST_P(Vector3SlerpTest, TurnsTheDirectionAndBlendsTheLength) {
    const SlerpCase& row = GetParam();
    EXPECT_TRUE(Near(Vector3::Slerp(row.m_a, row.m_b, row.m_t), row.m_expected));
}

// Sine and cosine of 45 degrees, about 0.7071: the components of a unit vector halfway between two
// axes.
const float HALF_ROOT = std::sqrt(0.5f);

// Direction and length are blended separately: lengths 2 and 4 meet at 3 halfway. A third of a 90
// degree turn is 30 degrees, with cosine sqrt(0.75) and sine 0.5. A zero end has no direction to
// turn from, so its row expects the straight blend 0.25 * 2 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, Vector3SlerpTest,
    testing::Values(
        SlerpCase{"HalfwayOnTheCircle", Vector3::Forward(), Vector3::Right(), 0.5f,
                  Vector3(HALF_ROOT, 0.0f, HALF_ROOT)},
        SlerpCase{"LengthsBlendLinearly", Vector3::Forward() * 2.0f, Vector3::Right() * 4.0f, 0.5f,
                  Vector3(HALF_ROOT, 0.0f, HALF_ROOT) * 3.0f},
        SlerpCase{"ThirdOfTheWay", Vector3::Right(), Vector3::Up(), 1.0f / 3.0f, Vector3(std::sqrt(0.75f), 0.5f, 0.0f)},
        SlerpCase{"ParallelOnlyChangesLength", Vector3::Up(), Vector3::Up() * 3.0f, 0.5f, Vector3::Up() * 2.0f},
        SlerpCase{"TClampsAtTheEnd", Vector3::Forward(), Vector3::Right(), 2.0f, Vector3::Right()},
        SlerpCase{"ZeroEndFallsBackToLerp", Vector3::Zero(), Vector3::Up() * 2.0f, 0.25f, Vector3::Up() * 0.5f}),
    kRowName);

// Opposite directions do not determine a plane to turn in, so the test leaves the choice of
// perpendicular open and asks only for unit length and a right angle. A straight blend would
// collapse to zero here.
TEST(Vector3Test, SlerpBetweenOppositeDirectionsPassesThroughAPerpendicular) {
    const Vector3 halfway = Vector3::Slerp(Vector3::Forward(), Vector3::Back(), 0.5f);
    EXPECT_NEAR(halfway.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(halfway, Vector3::Forward()), 0.0f, 1e-5f);
}

TEST(Vector3Test, ComponentWiseHelpers) {
    const Vector3 a{1.0f, 5.0f, -2.0f};
    const Vector3 b{3.0f, 2.0f, -4.0f};
    EXPECT_EQ(Vector3::Min(a, b), Vector3(1.0f, 2.0f, -4.0f));
    EXPECT_EQ(Vector3::Max(a, b), Vector3(3.0f, 5.0f, -2.0f));
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(3.0f, 10.0f, 8.0f));
    EXPECT_FLOAT_EQ(Vector3::Dot(a, b), 21.0f);
    // The difference is (-2, 3, 2), and 4 + 9 + 4 = 17.
    EXPECT_FLOAT_EQ(Vector3::Distance(a, b), std::sqrt(17.0f));
}

TEST(Vector3Test, IndexReadsAndWritesComponentsAndRejectsOthers) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    v[1] = 7.0f;
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v.y, 7.0f);
    EXPECT_EQ(v[2], 3.0f);
    // The indices just past both ends are tried; the cast discards the value, since only the
    // exception matters.
    EXPECT_THROW((void)v[3], std::out_of_range);
    EXPECT_THROW((void)v[-1], std::out_of_range);
}

TEST(Vector3Test, ConvertsExplicitlyToAndFromVector2) {
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f), 5.0f).z, 5.0f);
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f).XY(), Vector2(1.0f, 2.0f));
}

// Vertex and pixel code copies vectors as packed floats.
static_assert(sizeof(Vector3) == 3 * sizeof(float));
// Together with the size check, which rules out padding, this lets arrays of vectors be copied
// byte by byte.
static_assert(std::is_trivially_copyable_v<Vector3>);

TEST(Vector3Test, ArithmeticIsUsableAtCompileTime) {
    // All values involved are exactly representable in binary, so the static_assert below can use
    // == on plain floats.
    constexpr Vector3 sum = Vector3::Up() * 2.0f + Vector3::Right() - Vector3::Forward() / 2.0f;
    static_assert(sum.x == 1.0f && sum.y == 2.0f && sum.z == -0.5f);
    static_assert((-sum).y == -2.0f);
    EXPECT_EQ(sum, Vector3(1.0f, 2.0f, -0.5f));
}

} // namespace
} // namespace engine
