/*
 * Random is tested first for repeatability, where equal seeds must give equal sequences over a mix
 * of draws, and then for the ranges and spread of its results. The statistical tests use fixed
 * seeds, so their outcome repeats from run to run and the tolerances only have to suit that one
 * sequence. Integer ranges leave out max, while float ranges may return both ends.
 */
#include "engine/math/Random.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

// Draws one of everything, so that a sequence covers every kind of draw.
std::vector<float> DrawMix(Random& a_random) {
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        // The integer arguments select the int overload of Range and the next line the float one.
        // Values up to 1000 convert to float exactly, so comparing sequences loses nothing.
        draws.push_back(static_cast<float>(a_random.Range(-1000, 1000)));
        draws.push_back(a_random.Range(-5.0f, 5.0f));
        draws.push_back(a_random.Value());
        draws.push_back(a_random.InsideUnitSphere().x);
        draws.push_back(a_random.RotationUniform().w);
    }
    return draws;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random first{1234};
    Random second{1234};
    EXPECT_EQ(DrawMix(first), DrawMix(second));
}

TEST(RandomTest, OtherSeedsGiveOtherSequences) {
    Random first{1};
    Random second{2};
    EXPECT_NE(DrawMix(first), DrawMix(second));
}

TEST(RandomTest, SeedRestartsTheSequence) {
    Random random{77};
    const std::vector<float> fresh = DrawMix(random);
    (void)DrawMix(random);
    // The extra mix drawn before this moves the state on, so matching the first sequence shows
    // that Seed resets it completely.
    random.Seed(77);
    EXPECT_EQ(DrawMix(random), fresh);
}

TEST(RandomTest, ZeroIsAUsableSeed) {
    Random random{0};
    std::vector<std::uint32_t> bits;
    for (int i = 0; i < 8; ++i)
        bits.push_back(random.NextBits());
    // At least 7 of the 8 draws must be non-zero. Some generators whose state is all zero stay
    // there and return nothing but zeros.
    EXPECT_GT(std::count_if(bits.begin(), bits.end(), [](std::uint32_t a_b) { return a_b != 0; }), 6);
}

TEST(RandomTest, SharedIsOneInstanceThatCanBeSeeded) {
    Random& shared = Random::Shared();
    EXPECT_EQ(&shared, &Random::Shared());
    // This reseeds the instance shared by the whole process, so other tests should not count on
    // its state.
    shared.Seed(42);
    Random reference{42};
    EXPECT_EQ(DrawMix(shared), DrawMix(reference));
}

struct IntRangeCase {
    std::string_view m_name;
    int m_min;
    int m_max;
    int m_lowest;
    int m_highest;
};

class RandomIntRangeTest : public testing::TestWithParam<IntRangeCase> {};

// The expected extremes are separate from the arguments because they differ by case: 0 to 5 gives
// 0 to 4, but 10 down to 5 gives 6 to 10.
TEST_P(RandomIntRangeTest, IncludesMinExcludesMaxAndReachesEveryValue) {
    const IntRangeCase& row = GetParam();
    Random random{99};
    // Starting at the opposite limits lets the first draw replace both values.
    int lowest = INT_MAX;
    int highest = INT_MIN;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(row.m_min, row.m_max);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_EQ(lowest, row.m_lowest);
    EXPECT_EQ(highest, row.m_highest);
}

INSTANTIATE_TEST_SUITE_P(Table, RandomIntRangeTest,
                         testing::Values(IntRangeCase{"Ascending", 0, 5, 0, 4}, IntRangeCase{"Negative", -3, 2, -3, 1},
                                         IntRangeCase{"Single", 7, 8, 7, 7},
                                         IntRangeCase{"EqualEndsGiveMin", 4, 4, 4, 4},
                                         // Reversed: min still included and max still excluded.
                                         IntRangeCase{"Reversed", 10, 5, 6, 10}),
                         kRowName);

// The width INT_MAX − INT_MIN is 2^32 − 1, which does not fit in an int but does fit in 32
// unsigned bits.
TEST(RandomTest, IntRangeSpanningAllIntsDoesNotOverflow) {
    Random random{5};
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        const int value = random.Range(INT_MIN, INT_MAX);
        EXPECT_NE(value, INT_MAX);
        sawNegative = sawNegative || value < 0;
        sawPositive = sawPositive || value > 0;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawPositive);
}

TEST(RandomTest, IntRangeIsEvenOverManyDraws) {
    Random random{2024};
    constexpr int kBuckets = 10;
    constexpr int kDraws = 100000;
    std::array<int, kBuckets> counts{};
    for (int i = 0; i < kDraws; ++i)
        ++counts[static_cast<std::size_t>(random.Range(0, kBuckets))];
    // Chi-square with 9 degrees of freedom: 27.9 is the 0.1 % tail, so a sound generator passes.
    double chiSquare = 0.0;
    for (const int count : counts) {
        const double expected = kDraws / static_cast<double>(kBuckets);
        // Each bucket expects 10000 draws, so one holding 10100 adds 100 × 100 / 10000 = 1 to the
        // sum.
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chiSquare, 27.9);
}

TEST(RandomTest, FloatRangeStaysInsideAndReachesBothEnds) {
    Random random{31};
    float lowest = 10.0f;
    float highest = -10.0f;
    double sum = 0.0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Range(-2.0f, 3.0f);
        // ASSERT stops at the first bad draw instead of reporting up to thousands of them.
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 3.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        sum += value;
    }
    // A margin of 0.01 is 1/500 of the width 5, so about 40 of the 20000 draws should fall in it
    // at each end.
    EXPECT_LT(lowest, -2.0f + 0.01f);
    EXPECT_GT(highest, 3.0f - 0.01f);
    EXPECT_NEAR(sum / kDraws, 0.5, 0.05);
}

// Reversed ends cover the same interval, and with equal ends that value is the only possible
// result.
TEST(RandomTest, FloatRangeAcceptsReversedAndEqualEnds) {
    Random random{8};
    for (int i = 0; i < 1000; ++i) {
        const float value = random.Range(1.1f, 0.9f);
        ASSERT_GE(value, 0.9f);
        ASSERT_LE(value, 1.1f);
    }
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, ValueIsInTheUnitIntervalWithMeanOneHalf) {
    Random random{17};
    double sum = 0.0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
    }
    // The mean of 20000 uniform draws strays by about 0.002, so 0.01 leaves room for chance but
    // not for a real bias.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(RandomTest, GeometricDrawsAreUniformOverTheirShapes) {
    Random random{3};
    constexpr int kDraws = 20000;
    int insideHalfCircle = 0;
    int insideHalfSphere = 0;
    // Both sums rely on a default Vector3 being zero.
    Vector3 surfaceSum;
    Vector3 rotatedSum;
    for (int i = 0; i < kDraws; ++i) {
        const Vector2 disc = random.InsideUnitCircle();
        // The small allowance covers rounding when the length is computed for points at the very
        // edge.
        ASSERT_LE(disc.Magnitude(), 1.0f + 1e-6f);
        insideHalfCircle += disc.Magnitude() < 0.5f ? 1 : 0;

        const Vector3 ball = random.InsideUnitSphere();
        ASSERT_LE(ball.Magnitude(), 1.0f + 1e-6f);
        insideHalfSphere += ball.Magnitude() < 0.5f ? 1 : 0;

        const Vector3 surface = random.OnUnitSphere();
        ASSERT_NEAR(surface.Magnitude(), 1.0f, 1e-5f);
        surfaceSum += surface;

        const Quaternion rotation = random.RotationUniform();
        ASSERT_NEAR(Quaternion::Dot(rotation, rotation), 1.0f, 1e-5f);
        // Turning a fixed vector by uniform rotations should spread it evenly over the sphere, so
        // its average can be tested like that of the surface points.
        rotatedSum += rotation * Vector3::Forward();
    }
    // Uniform over the area or volume: the inner half radius holds a quarter of the disc and an
    // eighth of the ball; directions average out to nothing.
    EXPECT_NEAR(insideHalfCircle / static_cast<double>(kDraws), 0.25, 0.015);
    EXPECT_NEAR(insideHalfSphere / static_cast<double>(kDraws), 0.125, 0.01);
    // The average of 20000 random unit vectors has a length of about 1 / √20000 = 0.007, well
    // under the limit.
    EXPECT_LT((surfaceSum / kDraws).Magnitude(), 0.03f);
    EXPECT_LT((rotatedSum / kDraws).Magnitude(), 0.03f);
}

} // namespace
} // namespace engine
