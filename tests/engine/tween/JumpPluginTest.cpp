/*
 * Checks the position along a jump, which is the straight line from start to start plus change
 * with a hop added on the y axis, at a given fraction of the way.
 */
#include "engine/tween/JumpPlugin.h"

#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::tween {
namespace {

// The hop is a parabola, 4 × power × t × (1 - t): 2 at half way and 8 × 0.25 × 0.75 = 1.5 at a
// quarter.
TEST(JumpPluginTest, OneJumpPeaksAtItsPowerHalfWay) {
    const JumpPlugin<Vector3> plugin(2.0f, 1, Snapping::Off);
    const Vector3 start{0.0f, 0.0f, 0.0f};
    const Vector3 change{4.0f, 0.0f, 0.0f};
    EXPECT_EQ(plugin.Evaluate(start, change, 0.5f), (Vector3{2.0f, 2.0f, 0.0f}));
    EXPECT_EQ(plugin.Evaluate(start, change, 0.25f), (Vector3{1.0f, 1.5f, 0.0f}));
}

TEST(JumpPluginTest, SeveralJumpsTouchTheLineBetweenHops) {
    // With two jumps, t = 0.5 is the landing between them, so only the line's -20 remains, and t =
    // 0.25 is the peak of the first. The negative power makes the hop go towards negative y.
    const JumpPlugin<Vector2> plugin(-30.0f, 2, Snapping::Off);
    const Vector2 start{0.0f, 0.0f};
    const Vector2 change{0.0f, -40.0f};
    EXPECT_EQ(plugin.Evaluate(start, change, 0.5f), (Vector2{0.0f, -20.0f}));
    EXPECT_EQ(plugin.Evaluate(start, change, 0.25f), (Vector2{0.0f, -10.0f - 30.0f}));
}

TEST(JumpPluginTest, SnappingRoundsAndNoJumpsCountAsOne) {
    // Zero jumps act as one, so the middle is the peak: x is 0.2 + 0.5 = 0.7 and y is 1.3, and
    // both round to 1.
    const JumpPlugin<Vector2> plugin(1.3f, 0, Snapping::On);
    EXPECT_EQ(plugin.Evaluate(Vector2{0.2f, 0.0f}, Vector2{1.0f, 0.0f}, 0.5f), (Vector2{1.0f, 1.0f}));
}

} // namespace
} // namespace engine::tween
