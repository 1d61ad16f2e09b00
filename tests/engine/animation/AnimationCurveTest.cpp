// Keys kept in time order and the smooth step between them, clamped at both ends.
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurveTest, AnEmptyCurveIsZeroAndAOneKeyCurveIsFlat) {
    AnimationCurve curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 0.0f);
    (void)curve.AddKey(1.0f, 4.0f);
    // A single key leaves nothing to blend, so its value holds on both sides of its time.
    EXPECT_FLOAT_EQ(curve.Evaluate(-5.0f), 4.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5.0f), 4.0f);
}

TEST(AnimationCurveTest, KeysSortByTimeAndAKeyAtTheSameTimeReplacesTheValue) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 1.0f), 0);
    // The result is the key's index after sorting: time 0 goes before time 1 and pushes that key
    // to index 1.
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 3.0f), 1);
    // The same time gives the same index, and the list below still has three keys.
    EXPECT_EQ(curve.AddKey(0.5f, 2.0f), 1);
    EXPECT_EQ(curve.Keys(), (std::vector<AnimationCurve::Keyframe>{{0.0f, 0.0f}, {0.5f, 2.0f}, {1.0f, 1.0f}}));
}

TEST(AnimationCurveTest, BetweenKeysTheValueStepsSmoothlyAndIsClampedOutside) {
    const AnimationCurve curve{{0.0f, 0.0f}, {2.0f, 4.0f}};
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f) << "halfway between the keys";
    // A quarter of the way, t = 0.25, the smooth step is 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625,
    // below the 0.25 of a straight line.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 4.0f * 0.15625f) << "flat near the first key";
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 4.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9.0f), 4.0f);
}

} // namespace
} // namespace engine
