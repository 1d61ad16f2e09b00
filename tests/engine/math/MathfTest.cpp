/*
 * Checks the scalar math helpers: wrapping, angles, interpolation, stepping, comparison, rounding
 * and damping. Helpers of up to three floats share one table, whose rows hold a function pointer,
 * its arguments and the expected result; two-argument helpers fit it through small local wrappers.
 * Approximately has a table of its own because it returns bool. The damping tests differ in that
 * they carry a velocity from call to call.
 */
#include "engine/math/Mathf.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

// One row per call of a three-argument helper: f(a, b, c) should give m_expected.
struct ScalarCase {
    std::string_view m_name;
    // A plain function pointer, so functions such as Mathf::Lerp can be named directly in a row as
    // long as they take exactly three floats.
    float (*m_function)(float, float, float);
    float m_a;
    float m_b;
    // Depending on the function this is the blend factor, the value to locate, the largest step,
    // or an ignored 0.
    float m_c;
    float m_expected;
};

class MathfScalarTest : public testing::TestWithParam<ScalarCase> {};

TEST_P(MathfScalarTest, GivesTheExpectedValue) {
    const ScalarCase& row = GetParam();
    EXPECT_NEAR(row.m_function(row.m_a, row.m_b, row.m_c), row.m_expected, 1e-5f);
}

// Adapters that give two-argument helpers the table's signature; the unnamed third argument is
// dropped.
float Repeat(float a_t, float a_length, float) {
    return Mathf::Repeat(a_t, a_length);
}
// The value rises to the length and falls back, with a period of twice the length. For length 2,
// an input of 3 gives 4 − 3 = 1, and −2.5 first wraps to 1.5, which is on the rising half.
float PingPong(float a_t, float a_length, float) {
    return Mathf::PingPong(a_t, a_length);
}
// The result is the shortest signed turn, above −180 and up to 180. From 350 to 10 the raw
// difference −340 becomes 20, and an exact half turn comes out as +180 even when the target is
// −180.
float DeltaAngle(float a_current, float a_target, float) {
    return Mathf::DeltaAngle(a_current, a_target);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MathfScalarTest,
    testing::Values(
        ScalarCase{"RepeatAboveLength", Repeat, 5.0f, 3.0f, 0.0f, 2.0f},
        ScalarCase{"RepeatNegativeWrapsFromTheTop", Repeat, -1.0f, 3.0f, 0.0f, 2.0f},
        ScalarCase{"RepeatNegativeMultipleIsZero", Repeat, -3.0f, 3.0f, 0.0f, 0.0f},
        ScalarCase{"RepeatNegativeFraction", Repeat, -0.25f, 1.0f, 0.0f, 0.75f},
        ScalarCase{"RepeatExactLengthIsZero", Repeat, 3.0f, 3.0f, 0.0f, 0.0f},
        ScalarCase{"PingPongRising", PingPong, 1.0f, 2.0f, 0.0f, 1.0f},
        ScalarCase{"PingPongAtTheTurn", PingPong, 2.0f, 2.0f, 0.0f, 2.0f},
        ScalarCase{"PingPongFalling", PingPong, 3.0f, 2.0f, 0.0f, 1.0f},
        ScalarCase{"PingPongBackAtZero", PingPong, 4.0f, 2.0f, 0.0f, 0.0f},
        ScalarCase{"PingPongNegative", PingPong, -1.0f, 2.0f, 0.0f, 1.0f},
        ScalarCase{"PingPongNegativeFalling", PingPong, -2.5f, 2.0f, 0.0f, 1.5f},
        ScalarCase{"DeltaAngleSimple", DeltaAngle, 0.0f, 90.0f, 0.0f, 90.0f},
        ScalarCase{"DeltaAngleAcrossZero", DeltaAngle, 350.0f, 10.0f, 0.0f, 20.0f},
        ScalarCase{"DeltaAngleBackAcrossZero", DeltaAngle, 10.0f, 350.0f, 0.0f, -20.0f},
        ScalarCase{"DeltaAngleNegativeInputs", DeltaAngle, -170.0f, 170.0f, 0.0f, -20.0f},
        ScalarCase{"DeltaAngleHalfTurnIsPositive", DeltaAngle, 0.0f, -180.0f, 0.0f, 180.0f},
        ScalarCase{"DeltaAngleSeveralTurns", DeltaAngle, 720.0f, -30.0f, 0.0f, -30.0f},
        ScalarCase{"LerpClampsAbove", Mathf::Lerp, 0.0f, 10.0f, 1.5f, 10.0f},
        ScalarCase{"LerpClampsBelow", Mathf::Lerp, 0.0f, 10.0f, -1.0f, 0.0f},
        ScalarCase{"LerpUnclampedExtrapolates", Mathf::LerpUnclamped, 0.0f, 10.0f, 1.5f, 15.0f},
        ScalarCase{"InverseLerpMiddle", Mathf::InverseLerp, 0.0f, 10.0f, 5.0f, 0.5f},
        ScalarCase{"InverseLerpReversedEnds", Mathf::InverseLerp, 10.0f, 0.0f, 2.5f, 0.75f},
        ScalarCase{"InverseLerpEqualEndsIsZero", Mathf::InverseLerp, 5.0f, 5.0f, 5.0f, 0.0f},
        ScalarCase{"InverseLerpEqualEndsAboveIsZero", Mathf::InverseLerp, 5.0f, 5.0f, 7.0f, 0.0f},
        ScalarCase{"InverseLerpClampsAbove", Mathf::InverseLerp, 0.0f, 10.0f, 11.0f, 1.0f},
        ScalarCase{"InverseLerpClampsBelow", Mathf::InverseLerp, 0.0f, 10.0f, -1.0f, 0.0f},
        ScalarCase{"MoveTowardsPartway", Mathf::MoveTowards, 0.0f, 10.0f, 3.0f, 3.0f},
        ScalarCase{"MoveTowardsOvershootLandsOnTarget", Mathf::MoveTowards, 0.0f, 10.0f, 20.0f, 10.0f},
        ScalarCase{"MoveTowardsDownwards", Mathf::MoveTowards, 10.0f, 0.0f, 3.0f, 7.0f},
        ScalarCase{"MoveTowardsNegativeDeltaMovesAway", Mathf::MoveTowards, 0.0f, 10.0f, -2.0f, -2.0f},
        ScalarCase{"MoveTowardsAngleAcrossZero", Mathf::MoveTowardsAngle, 350.0f, 10.0f, 5.0f, 355.0f},
        ScalarCase{"MoveTowardsAngleWithinReachGivesTarget", Mathf::MoveTowardsAngle, 350.0f, 10.0f, 25.0f, 10.0f},
        ScalarCase{"MoveTowardsAngleContinuesUnwrapped", Mathf::MoveTowardsAngle, 350.0f, 10.0f, 15.0f, 365.0f},
        ScalarCase{"MoveTowardsAngleBackwards", Mathf::MoveTowardsAngle, 10.0f, 350.0f, 5.0f, 5.0f},
        ScalarCase{"LerpAngleShortWayUp", Mathf::LerpAngle, 350.0f, 10.0f, 0.5f, 360.0f},
        ScalarCase{"LerpAngleShortWayDown", Mathf::LerpAngle, 0.0f, 270.0f, 0.5f, -45.0f},
        ScalarCase{"SmoothStepMiddle", Mathf::SmoothStep, 0.0f, 1.0f, 0.5f, 0.5f},
        ScalarCase{"SmoothStepQuarterEasesIn", Mathf::SmoothStep, 0.0f, 1.0f, 0.25f, 0.15625f},
        ScalarCase{"SmoothStepClamps", Mathf::SmoothStep, 2.0f, 4.0f, 2.0f, 4.0f}),
    kRowName);

struct ApproximatelyCase {
    std::string_view m_name;
    float m_a;
    float m_b;
    bool m_expected;
};

class MathfApproximatelyTest : public testing::TestWithParam<ApproximatelyCase> {};

TEST_P(MathfApproximatelyTest, ComparesRelativeToMagnitude) {
    const ApproximatelyCase& row = GetParam();
    EXPECT_EQ(Mathf::Approximately(row.m_a, row.m_b), row.m_expected);
    // The tolerance must not depend on which argument comes first.
    EXPECT_EQ(Mathf::Approximately(row.m_b, row.m_a), row.m_expected);
}

// A gap of 0.5 passes at one million because it is only 5e-7 of the value, while 1e-5 fails at 1.
// Near zero a purely relative tolerance would reject any difference, so a tiny absolute allowance
// accepts Epsilon, yet 1e-30 is already too far.
INSTANTIATE_TEST_SUITE_P(Table, MathfApproximatelyTest,
                         testing::Values(ApproximatelyCase{"Equal", 1.0f, 1.0f, true},
                                         ApproximatelyCase{"WithinOneMillionth", 1.0f, 1.0000001f, true},
                                         ApproximatelyCase{"TenMillionthsApart", 1.0f, 1.00001f, false},
                                         ApproximatelyCase{"LargeValuesScaleTheTolerance", 1e6f, 1e6f + 0.5f, true},
                                         ApproximatelyCase{"ZeroAndTheSmallestDenormal", 0.0f, Mathf::Epsilon, true},
                                         ApproximatelyCase{"ZeroAndATinyNormal", 0.0f, 1e-30f, false}),
                         kRowName);

// Zero counts as positive, including negative zero, so multiplying by the sign never cancels a
// value.
TEST(MathfTest, SignIsNeverZero) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
}

TEST(MathfTest, ClampOrdersAgainstBothEnds) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp(2.5f, 0.0f, 3.0f), 2.5f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
}

// Halves go to the nearest even number: 2.5 to 2, 3.5 to 4 and −2.5 to −2. Floor goes down rather
// than towards zero, so −0.5 gives −1.
TEST(MathfTest, RoundingSendsHalvesToEven) {
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::Round(3.5f), 4.0f);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::RoundToInt(2.6f), 3);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

// Converting an out-of-range float or NaN to int is undefined behaviour in C++, so the helpers
// must limit the value first. NaN has no nearest integer and gives 0.
TEST(MathfTest, IntegerConversionsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, AngleConstantsAgree) {
    EXPECT_NEAR(180.0f * Mathf::Deg2Rad, Mathf::Pi, 1e-6f);
    // The tolerance is wider here because neighbouring floats near 180 are about 1.5e-5 apart.
    EXPECT_NEAR(Mathf::Pi * Mathf::Rad2Deg, 180.0f, 1e-4f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST(MathfSmoothDampTest, ClosesOnTheTargetWithoutOvershooting) {
    float value = 0.0f;
    // Declared outside the loop because SmoothDamp reads and updates it; resetting it on every
    // frame would lose the built-up speed.
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 60; ++frame) {
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, Mathf::Infinity, 1.0f / 60.0f);
        // Equality is allowed, since near the target a step can be too small to change the float.
        // ASSERT rather than EXPECT stops at the first bad frame.
        ASSERT_GE(value, previous);
        ASSERT_LE(value, 100.0f);
        previous = value;
    }
    // Ten smooth times later the spring has all but arrived.
    EXPECT_NEAR(value, 100.0f, 0.01f);
}

// One step of a whole second at a maximum speed of 10 may cover at most 10 units of the 100. The
// second check makes sure the limit slows the movement without stopping it.
TEST(MathfSmoothDampTest, KeepsToTheMaximumSpeed) {
    float velocity = 0.0f;
    const float value = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 10.0f, 1.0f);
    EXPECT_LE(value, 10.0f);
    EXPECT_GT(value, 0.0f);
}

} // namespace
} // namespace engine
