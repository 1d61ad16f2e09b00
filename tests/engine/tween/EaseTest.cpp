/*
 * Checks the easing curves against formulas in double precision and against values worked out by
 * hand. The table pairs each ease with a reference function, and one parameterized test samples
 * both at five times. The remaining tests cover what the table leaves out: exact ends and
 * clamping, the overshoot, amplitude and period parameters, and the form that takes a duration.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace engine::tween {
namespace {

// The textbook closed forms, written independently of the engine's code, in double precision.
constexpr double PI = std::numbers::pi;
// The back formulas use BACK + 1 for the cubic part and BACK for the square part, so at t = 1 the
// difference is 1 whatever the constant.
constexpr double BACK = 1.70158;

// Four parabolas that meet at height 1, since 2.75 squared is 7.5625; their low points after the
// first are 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies: 0.5 - 1.5 / 2.75 is about
// -0.04545, its square times 7.5625 is 0.015625, and adding 0.75 gives 0.765625.
double OutBounce(double a_t) {
    const double n = 7.5625;
    const double d = 2.75;
    if (a_t < 1 / d) return n * a_t * a_t;
    if (a_t < 2 / d) return n * (a_t - 1.5 / d) * (a_t - 1.5 / d) + 0.75;
    if (a_t < 2.5 / d) return n * (a_t - 2.25 / d) * (a_t - 2.25 / d) + 0.9375;
    return n * (a_t - 2.625 / d) * (a_t - 2.625 / d) + 0.984375;
}

struct EaseCase {
    std::string_view m_name;
    Ease m_ease;
    std::function<double(double)> m_reference;
};

class EaseCurveTest : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurveTest, MatchesTheStandardFormulaAtSampleTimes) {
    const EaseCase& row = GetParam();
    // These times are exact in binary, so the cast to float loses nothing and any difference comes
    // from the curve itself.
    for (const double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        // The ends are fixed because some formulas miss them: InExpo at 0 gives 2^-10, about
        // 0.00098, which is far outside the tolerance of 2e-6.
        const double expected = t == 0.0 ? 0.0 : t == 1.0 ? 1.0 : row.m_reference(t);
        EXPECT_NEAR(Easing::Evaluate(row.m_ease, static_cast<float>(t)), expected, 2e-6) << "t = " << t;
    }
}

// The InOut formulas run the In shape at double speed and half height up to 0.5, then the Out
// shape for the rest. Unset has a row of its own, since it must behave as OutQuad.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseCurveTest,
    testing::Values(
        EaseCase{"Linear", Ease::Linear, [](double t) { return t; }},
        EaseCase{"InSine", Ease::InSine, [](double t) { return 1 - std::cos(t * PI / 2); }},
        EaseCase{"OutSine", Ease::OutSine, [](double t) { return std::sin(t * PI / 2); }},
        EaseCase{"InOutSine", Ease::InOutSine, [](double t) { return -(std::cos(PI * t) - 1) / 2; }},
        EaseCase{"InQuad", Ease::InQuad, [](double t) { return t * t; }},
        EaseCase{"OutQuad", Ease::OutQuad, [](double t) { return 1 - (1 - t) * (1 - t); }},
        EaseCase{"UnsetIsOutQuad", Ease::Unset, [](double t) { return 1 - (1 - t) * (1 - t); }},
        EaseCase{"InOutQuad", Ease::InOutQuad,
                 [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }},
        EaseCase{"InCubic", Ease::InCubic, [](double t) { return t * t * t; }},
        EaseCase{"OutCubic", Ease::OutCubic, [](double t) { return 1 - std::pow(1 - t, 3); }},
        EaseCase{"InOutCubic", Ease::InOutCubic,
                 [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }},
        EaseCase{"InQuart", Ease::InQuart, [](double t) { return std::pow(t, 4); }},
        EaseCase{"OutQuart", Ease::OutQuart, [](double t) { return 1 - std::pow(1 - t, 4); }},
        EaseCase{"InOutQuart", Ease::InOutQuart,
                 [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2; }},
        EaseCase{"InQuint", Ease::InQuint, [](double t) { return std::pow(t, 5); }},
        EaseCase{"OutQuint", Ease::OutQuint, [](double t) { return 1 - std::pow(1 - t, 5); }},
        EaseCase{"InOutQuint", Ease::InOutQuint,
                 [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2; }},
        EaseCase{"InExpo", Ease::InExpo, [](double t) { return std::pow(2, 10 * t - 10); }},
        EaseCase{"OutExpo", Ease::OutExpo, [](double t) { return 1 - std::pow(2, -10 * t); }},
        EaseCase{"InOutExpo", Ease::InOutExpo,
                 [](double t) { return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2; }},
        EaseCase{"InCirc", Ease::InCirc, [](double t) { return 1 - std::sqrt(1 - t * t); }},
        EaseCase{"OutCirc", Ease::OutCirc, [](double t) { return std::sqrt(1 - std::pow(t - 1, 2)); }},
        EaseCase{"InOutCirc", Ease::InOutCirc,
                 [](double t) {
                     // At t = 0.25 the first half gives (1 - sqrt(1 - 0.25)) / 2, about 0.067.
                     return t < 0.5 ? (1 - std::sqrt(1 - std::pow(2 * t, 2))) / 2
                                    : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
                 }},
        EaseCase{"InBack", Ease::InBack, [](double t) { return (BACK + 1) * t * t * t - BACK * t * t; }},
        EaseCase{"OutBack", Ease::OutBack,
                 [](double t) { return 1 + (BACK + 1) * std::pow(t - 1, 3) + BACK * std::pow(t - 1, 2); }},
        EaseCase{"InOutBack", Ease::InOutBack,
                 [](double t) {
                     // The constant is enlarged for the two-sided curve, to about 2.5949. At t =
                     // 0.5 the second branch gives (1 × (-(c + 1) + c) + 2) / 2 = 0.5, so the
                     // halves meet in the middle.
                     const double c = BACK * 1.525;
                     return t < 0.5 ? (std::pow(2 * t, 2) * ((c + 1) * 2 * t - c)) / 2
                                    : (std::pow(2 * t - 2, 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
                 }},
        EaseCase{"InElastic", Ease::InElastic,
                 [](double t) { return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * PI / 3)); }},
        EaseCase{"OutElastic", Ease::OutElastic,
                 [](double t) { return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * PI / 3)) + 1; }},
        EaseCase{"InOutElastic", Ease::InOutElastic,
                 [](double t) {
                     // At t = 0.5 the angle is -1.125 × 2π / 4.5 = -π/2, so the second branch
                     // gives -1 / 2 + 1 = 0.5.
                     const double c = 2 * PI / 4.5;
                     return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c)) / 2
                                    : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c)) / 2 + 1;
                 }},
        EaseCase{"InBounce", Ease::InBounce, [](double t) { return 1 - OutBounce(1 - t); }},
        EaseCase{"OutBounce", Ease::OutBounce, [](double t) { return OutBounce(t); }},
        EaseCase{"InOutBounce", Ease::InOutBounce,
                 [](double t) { return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2; }}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(EaseTest, KnownMidpointsOfTheCurves) {
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 0.25f), 0.0625f);
    // 1 - 2.70158 × 0.125 + 1.70158 × 0.25 = 1.0876975, already past the end value at half time.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f), 1.0876975f, 1e-6f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InOutBack, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutBounce, 0.5f), 0.765625f);
    // 2^-5 × sin(4.25 × 120°) + 1: the angle is 510°, the same as 150°, whose sine is 0.5, so the
    // result is 1 + 0.03125 / 2.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f), 1.015625f, 1e-6f);
}

TEST(EaseTest, EveryCurveIsExactlyZeroAndOneAtItsEnds) {
    // Walks the enumerators by number, so it relies on Unset being the first and InOutBounce the
    // last. An ease added after InOutBounce would not be checked.
    for (int ease = static_cast<int>(Ease::Unset); ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(ease), 0.0f), 0.0f) << ease;
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(ease), 1.0f), 1.0f) << ease;
        // Times outside 0 to 1 are clamped before the curve applies, even for the back and elastic
        // eases whose values leave that range on the way. The comparison is exact, so an animation
        // ends precisely on its target.
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(ease), -0.5f), 0.0f) << ease;
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(ease), 1.5f), 1.0f) << ease;
    }
}

TEST(EaseTest, BackOvershootAndElasticParametersShapeTheCurve) {
    // Without overshoot InBack is InCubic.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f);
    // With overshoot 3 the value at 0.25 is 4 × 0.015625 - 3 × 0.0625 = -0.125, against about
    // -0.064 by default, so the dip below zero is deeper.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.25f, 3.0f), Easing::Evaluate(Ease::InBack, 0.25f));
    // A larger amplitude swings further past the end; a shorter period swings more often.
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f, 2.0f, 0.3f), Easing::Evaluate(Ease::OutElastic, 0.1f));
    // Period 0.1: 2^-2 × sin((0.2 − 0.025) × 2π / 0.1) + 1 = 0.75.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.2f, 1.0f, 0.1f), 0.75f, 1e-5f);
}

TEST(EaseTest, ADurationMapsElapsedTimeAndAZeroDurationIsOver) {
    // In this five-argument form the third argument is the duration, while in the shorter calls
    // above it is the overshoot or amplitude. Half a second of 2 is t = 0.25, whose square is
    // 0.0625.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 0.5f, 2.0f, Easing::DEFAULT_PARAMETER, Easing::DEFAULT_PARAMETER),
                    0.0625f);
    // Elapsed over duration would be 0 / 0 here, so a zero duration must count as finished and
    // give 1.
    EXPECT_EQ(Easing::Evaluate(Ease::InQuad, 0.0f, 0.0f, Easing::DEFAULT_PARAMETER, Easing::DEFAULT_PARAMETER), 1.0f);
}

} // namespace
} // namespace engine::tween
