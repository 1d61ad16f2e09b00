// Colour keys kept in time order and the straight blend between them, clamped at both ends.
#include "engine/render/Gradient.h"

#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// An empty gradient still answers with a colour, and a single key covers the whole range, so times
// before and after 0.3 both read red.
TEST(GradientTest, AGradientWithoutKeysIsWhiteAndOneKeyIsFlat) {
    Gradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.5f), Color::White());
    gradient.SetKey(0.3f, Color::Red());
    EXPECT_EQ(gradient.Evaluate(0.0f), Color::Red());
    EXPECT_EQ(gradient.Evaluate(1.0f), Color::Red());
}

TEST(GradientTest, KeysSortByTimeAndAKeyAtTheSameTimeReplacesItsColour) {
    Gradient gradient{{1.0f, Color::Blue()}, {0.0f, Color::Red()}};
    // The list already holds a key at 1.0, so blue is overwritten and the count stays at two.
    gradient.SetKey(1.0f, Color::Green());
    EXPECT_EQ(gradient.Keys(), (std::vector<Gradient::ColorKey>{{0.0f, Color::Red()}, {1.0f, Color::Green()}}));
}

TEST(GradientTest, BetweenKeysTheColourBlendsLinearlyAndIsClampedOutside) {
    const Gradient gradient{{0.0f, Color(1.0f, 0.0f, 0.0f, 1.0f)},
                            {0.5f, Color(0.0f, 1.0f, 0.0f, 0.0f)},
                            {1.0f, Color(0.0f, 0.0f, 1.0f, 1.0f)}};
    // 0.25 is halfway from the key at 0 to the key at 0.5, so red falls to 0.5, green rises to 0.5
    // and alpha, blended like the rest, is 0.5.
    const Color quarter = gradient.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(quarter.r, 0.5f);
    EXPECT_FLOAT_EQ(quarter.g, 0.5f);
    EXPECT_FLOAT_EQ(quarter.a, 0.5f);
    // (0.875 - 0.5) / 0.5 = 0.75 of the way to the last key, leaving green at 0.25.
    const Color late = gradient.Evaluate(0.875f);
    EXPECT_FLOAT_EQ(late.g, 0.25f);
    EXPECT_FLOAT_EQ(late.b, 0.75f);
    EXPECT_EQ(gradient.Evaluate(-2.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(gradient.Evaluate(3.0f), Color(0.0f, 0.0f, 1.0f, 1.0f));
}

} // namespace
} // namespace engine
