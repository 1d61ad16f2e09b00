/*
 * Checks the two-component vector: the sign convention of its angles, its component-wise
 * operators, and the length, projection and comparison rules. Vector comparisons go through the
 * type's tolerant equality, while angles in degrees get an explicit tolerance of 1e-3.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

TEST(Vector2Test, SignedAngleIsPositiveCounterClockwise) {
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-3f);
    // (-1, -1) lies 225 degrees counter-clockwise from Right, so the shorter turn, 135 degrees
    // clockwise, is the one reported.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2(-1.0f, -1.0f)), -135.0f, 1e-3f);
    // A zero vector has no direction; the result is defined as 0 instead of NaN.
    EXPECT_EQ(Vector2::SignedAngle(Vector2::Zero(), Vector2::Up()), 0.0f);
}

TEST(Vector2Test, ComponentWiseProductAndQuotient) {
    EXPECT_EQ(Vector2(2.0f, 3.0f) * Vector2(4.0f, -1.0f), Vector2(8.0f, -3.0f));
    EXPECT_EQ(Vector2(8.0f, 3.0f) / Vector2(4.0f, -1.0f), Vector2(2.0f, -3.0f));
}

TEST(Vector2Test, PerpendicularTurnsCounterClockwise) {
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Up()), Vector2::Left());
    EXPECT_FLOAT_EQ(Vector2::Cross(Vector2::Right(), Vector2::Up()), 1.0f);
}

TEST(Vector2Test, SharesTheLengthRulesOfTheOtherVectors) {
    EXPECT_FLOAT_EQ(Vector2(3.0f, 4.0f).Magnitude(), 5.0f);
    EXPECT_EQ(Vector2(3.0f, 4.0f).Normalized(), Vector2(0.6f, 0.8f));
    // Only 2 units remain and the step is 5, so the move ends on the target without overshooting.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), Vector2(0.0f, 2.0f), 5.0f), Vector2(0.0f, 2.0f));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(6.0f, 8.0f), 5.0f), Vector2(3.0f, 4.0f));
    EXPECT_EQ(Vector2::Reflect(Vector2(1.0f, -2.0f), Vector2::Up()), Vector2(1.0f, 2.0f));
    // The axis has length 2, which must cancel out of the projection.
    EXPECT_EQ(Vector2::Project(Vector2(3.0f, 4.0f), Vector2::Right() * 2.0f), Vector2(3.0f, 0.0f));
    EXPECT_NEAR(Vector2::Angle(Vector2(1.0f, 1.0f), Vector2::Up()), 45.0f, 1e-3f);
}

TEST(Vector2Test, EqualityIsTolerant) {
    EXPECT_EQ(Vector2(1.0f, 1.0f), Vector2(1.000001f, 1.0f));
    EXPECT_NE(Vector2(1.0f, 1.0f), Vector2(1.0001f, 1.0f));
}

} // namespace
} // namespace engine
