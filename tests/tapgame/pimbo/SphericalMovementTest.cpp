/*
 * Pins down the arithmetic of a place given as a distance and a rotation around a centre: its
 * position, addition and subtraction, blending, stepping and travel time. Most cases start from
 * two places 6 units out and a quarter turn apart, so that expected numbers can be worked out by
 * hand. The last fixture needs a runtime and a scene, because it reads such a place back from an
 * object's world position.
 */
#include "tapgame/pimbo/SphericalMovement.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tapgame/pimbo/SphericalMovementExtensions.h"

namespace tapgame {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float TOLERANCE = 1e-4f;

void ExpectNear(Vector3 a_actual, Vector3 a_expected) {
    EXPECT_NEAR(a_actual.x, a_expected.x, TOLERANCE);
    EXPECT_NEAR(a_actual.y, a_expected.y, TOLERANCE);
    EXPECT_NEAR(a_actual.z, a_expected.z, TOLERANCE);
}

// Rotations are compared by the angle between them, not by component, as a quaternion and its
// negative stand for the same turn. The angle gets a wider tolerance because an arc cosine near 1
// magnifies float rounding: one float step below 1 can already read as about 0.04 degrees.
void ExpectSamePlace(const SphericalMovement& a_actual, const SphericalMovement& a_expected) {
    EXPECT_NEAR(a_actual.Distance(), a_expected.Distance(), TOLERANCE);
    EXPECT_NEAR(Quaternion::Angle(a_actual.Rotation(), a_expected.Rotation()), 0.0f, 0.05f);
}

const SphericalMovement AHEAD{6.0f, Quaternion::Identity()};
const SphericalMovement RIGHT{6.0f, Quaternion::Euler(0.0f, 90.0f, 0.0f)};

TEST(SphericalMovementTest, PositionTurnsTheForwardAxisByTheRotation) {
    ExpectNear(AHEAD.Position(), {0.0f, 0.0f, 6.0f});
    ExpectNear(RIGHT.Position(), {6.0f, 0.0f, 0.0f});
    // A positive turn about X tips forward down, so -90 degrees points it straight up.
    ExpectNear(SphericalMovement(2.0f, Quaternion::Euler(-90.0f, 0.0f, 0.0f)).Position(), {0.0f, 2.0f, 0.0f});
}

TEST(SphericalMovementTest, AdditionAppliesTheRightRotationAfterTheLeft) {
    // The distances add up to 3 in either order, so only the direction tells which rotation was
    // applied first.
    const SphericalMovement yaw(1.0f, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const SphericalMovement pitch(2.0f, Quaternion::Euler(90.0f, 0.0f, 0.0f));
    // Yaw first takes forward to the right, which the pitch about X leaves alone.
    ExpectNear((yaw + pitch).Position(), {3.0f, 0.0f, 0.0f});
    // Pitch first takes forward down, which the yaw about Y leaves alone.
    ExpectNear((pitch + yaw).Position(), {0.0f, -3.0f, 0.0f});
}

TEST(SphericalMovementTest, SubtractionIsTheChangeThatAdditionUndoes) {
    const SphericalMovement start(4.0f, Quaternion::Euler(10.0f, -30.0f, 0.0f));
    const SphericalMovement end(7.5f, Quaternion::Euler(-20.0f, 70.0f, 0.0f));
    const SphericalMovement nothing = start - start;
    EXPECT_FLOAT_EQ(nothing.Distance(), 0.0f);
    EXPECT_EQ(nothing.Rotation(), Quaternion::Identity());
    // Distance goes 4 + 3.5 = 7.5. Both places have pitch and yaw, so composing the rotations in
    // the wrong order would miss the end.
    ExpectSamePlace(start + (end - start), end);
    // The operands are left alone.
    EXPECT_FLOAT_EQ(start.Distance(), 4.0f);
}

TEST(SphericalMovementTest, LerpMovesDistanceAndRotationApartAndClamps) {
    const SphericalMovement further(8.0f, RIGHT.Rotation());
    // A straight line between the two positions would pass through (4, 0, 3), only 5 units out.
    const SphericalMovement half = SphericalMovement::Lerp(AHEAD, further, 0.5f);
    EXPECT_FLOAT_EQ(half.Distance(), 7.0f);
    // Halfway along the arc, not through the sphere: 7 units out at 45 degrees.
    ExpectNear(half.Position(), {4.949747f, 0.0f, 4.949747f});
    // Unclamped, a factor of 1.5 would give a distance of 9 and -0.5 a distance of 5.
    ExpectSamePlace(SphericalMovement::Lerp(AHEAD, further, 1.5f), further);
    ExpectSamePlace(SphericalMovement::Lerp(AHEAD, further, -0.5f), AHEAD);
}

TEST(SphericalMovementTest, MoveTowardsStepsAboutTheStepAlongTheSphere) {
    const SphericalMovement far(10.0f, RIGHT.Rotation());
    // Distance and angle each get the full step: 6 goes to 7, and the turn is 1/6 radian, taken at
    // the starting radius. Together they move the point about 1.47 units, so the step is not an
    // exact length in space.
    const SphericalMovement step = SphericalMovement::MoveTowards(AHEAD, far, 1.0f);
    EXPECT_FLOAT_EQ(step.Distance(), 7.0f);
    // One unit of arc at radius 6 is 1/6 radian.
    EXPECT_NEAR(step.Rotation().EulerAngles().y, 9.549297f, 1e-3f);
    // Within reach the step lands on the end.
    ExpectSamePlace(SphericalMovement::MoveTowards(AHEAD, RIGHT, 100.0f), RIGHT);
}

struct TimeCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from row to row.
    const char* m_name;
    SphericalMovement m_origin;
    SphericalMovement m_end;
    float m_speed{};
    float m_seconds{};
};

class SphericalTimeToMoveTest : public testing::TestWithParam<TimeCase> {};

TEST_P(SphericalTimeToMoveTest, IsTheAverageArcOverTheSpeed) {
    const TimeCase& row = GetParam();
    EXPECT_NEAR(SphericalMovement::TimeToMove(row.m_origin, row.m_end, row.m_speed), row.m_seconds, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, SphericalTimeToMoveTest,
                         testing::Values(TimeCase{"QuarterTurnAtTheUsualDistance", AHEAD, RIGHT, 10.0f, 0.9424778f},
                                         TimeCase{"ArcsOfBothEndsAreAveraged", AHEAD,
                                                  SphericalMovement(12.0f, RIGHT.Rotation()), 10.0f, 1.4137167f},
                                         TimeCase{"OneRotationWhateverTheDistances", AHEAD,
                                                  SphericalMovement(12.0f, AHEAD.Rotation()), 10.0f, 0.0f},
                                         TimeCase{"TheSpeedOfTwoSpeedBehaviours", AHEAD, RIGHT, 16.8f, 0.5609987f}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(SphericalMovementTest, ToStringShowsDistanceAndRotation) {
    // The distance prints without trailing zeros, the quaternion with five decimals and its w part
    // last.
    EXPECT_EQ(AHEAD.ToString(), "(6 - (0.00000, 0.00000, 0.00000, 1.00000))");
}

class SphericalMovementExtensionsTest : public testing::Test {
protected:
    // The order matters: the scope needs the runtime, and the object is created in that runtime's
    // scene. They are torn down in reverse.
    engine::Runtime m_runtime;
    engine::RuntimeScope m_scope{m_runtime};
    engine::SceneObject& m_object{m_runtime.ActiveScene().CreateObject("Pimbo")};
};

TEST_F(SphericalMovementExtensionsTest, ReadsTheWorldPositionAroundTheCentre) {
    m_object.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    const SphericalMovement place =
        SphericalMovementExtensions::PositionAsSphericalMovement(m_object.GetTransform(), Vector3::Zero());
    ExpectSamePlace(place, SphericalMovement(3.0f, Quaternion::Euler(0.0f, 90.0f, 0.0f)));

    m_object.GetTransform().SetPosition({1.0f, 2.0f, 7.0f});
    // The centre is subtracted first: (1, 2, 7) less (1, 2, 3) leaves (0, 0, 4), which is 4 units
    // straight ahead.
    const SphericalMovement offCentre =
        SphericalMovementExtensions::PositionAsSphericalMovement(m_object.GetTransform(), {1.0f, 2.0f, 3.0f});
    ExpectSamePlace(offCentre, SphericalMovement(4.0f, Quaternion::Identity()));
    // Position is relative to the centre, so the centre has to be added back to get the world
    // position.
    ExpectNear(offCentre.Position() + Vector3{1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 7.0f});
}

} // namespace
} // namespace tapgame
