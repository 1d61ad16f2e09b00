/*
 * Rotations are checked mainly by what they do to vectors, or through SameRotation, because one
 * rotation has two quaternions, q and −q. The tables cover Euler angles in both directions,
 * axis-angle, look rotations and stepping towards a target, each with one parameterised body per
 * table. Single tests cover interpolation, inverse, product order, angle and equality. Together
 * they fix the conventions other code relies on: angles in degrees, positive pitch turning Forward
 * down, positive yaw turning it right, and the right operand of a product acting first.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

// Flipping all four signs gives the other quaternion of the same rotation. The tests use it to
// show where the sign must not matter (Slerp, Lerp, Angle) and where it does (equality).
Quaternion Negated(Quaternion a_q) {
    return {-a_q.x, -a_q.y, -a_q.z, -a_q.w};
}

// Euler(m_input) read back through EulerAngles must give m_expected (each in 0..360).
struct EulerCase {
    std::string_view m_name;
    Vector3 m_input;
    Vector3 m_expected;
};

class QuaternionEulerTest : public testing::TestWithParam<EulerCase> {};

// The angles read back may differ from the input, as one rotation has many Euler triples. The body
// therefore checks the expected triple, then its range, and last that feeding the angles back in
// rebuilds the same rotation.
TEST_P(QuaternionEulerTest, ReadsBackWrappedAnglesOfTheSameRotation) {
    const EulerCase& row = GetParam();
    const Quaternion rotation = Quaternion::Euler(row.m_input);
    const Vector3 angles = rotation.EulerAngles();

    EXPECT_TRUE(AnglesNear(angles, row.m_expected, 2e-3f));
    // The range is half open: 0 is a valid reading and 360 is not, so a full turn has to read as
    // 0.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(angles[axis], 0.0f);
        EXPECT_LT(angles[axis], 360.0f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), rotation));
}

// The wrapping rows differ from their input by whole turns: −10 + 360 = 350 and 725 − 720 = 5. In
// the gimbal lock rows yaw 30 and roll 20 merge into one yaw, 30 − 20 = 10 looking down and 30 +
// 20 = 50 looking up.
INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionEulerTest,
    testing::Values(EulerCase{"Zero", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                    EulerCase{"AllPositive", {10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
                    EulerCase{"NegativesWrapUp", {-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}},
                    EulerCase{"FullTurnsWrapDown", {370.0f, 400.0f, 725.0f}, {10.0f, 40.0f, 5.0f}},
                    EulerCase{"LargeYawAndRoll", {45.0f, 180.0f, 90.0f}, {45.0f, 180.0f, 90.0f}},
                    EulerCase{"SteepPitchDown", {80.0f, 300.0f, 200.0f}, {80.0f, 300.0f, 200.0f}},
                    EulerCase{"SteepPitchUp", {-80.0f, 10.0f, 10.0f}, {280.0f, 10.0f, 10.0f}},
                    // A pitch past 90 is the same rotation as 180 − pitch with yaw and roll turned half way.
                    EulerCase{"PitchPastVerticalFolds", {100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}},
                    // At ±90 pitch yaw and roll turn about the same axis: roll reads 0 and yaw takes it,
                    // subtracted looking straight down and added looking straight up.
                    EulerCase{"GimbalLockDown", {90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
                    EulerCase{"GimbalLockUp", {-90.0f, 30.0f, 20.0f}, {270.0f, 50.0f, 0.0f}}),
    kRowName);

// Floats near 360 are about 0.00003 apart, so −1e-8 + 360 rounds to exactly 360. Wrapping by
// adding a turn is not enough on its own; that result must still become 0.
TEST(QuaternionTest, EulerAngleJustBelowZeroReadsZeroNotFullTurn) {
    EXPECT_EQ(Quaternion::Euler(0.0f, -1e-8f, 0.0f).EulerAngles().y, 0.0f);
}

// Euler must turn z about Forward first, then x about Right, then y about Up.
struct EulerOrderCase {
    std::string_view m_name;
    Vector3 m_angles;
    Vector3 m_vector;
    Vector3 m_expected;
};

class QuaternionEulerOrderTest : public testing::TestWithParam<EulerOrderCase> {};

// The order is checked in three ways: Euler against a known vector, single-axis turns applied to
// that vector one after another, and Euler against the product of the three turns. The stepwise
// check does not depend on the product's operand order, so a failure shows whether Euler or the
// product is at odds.
TEST_P(QuaternionEulerOrderTest, AppliesZThenXThenY) {
    const EulerOrderCase& row = GetParam();
    const Quaternion euler = Quaternion::Euler(row.m_angles);
    EXPECT_TRUE(Near(euler * row.m_vector, row.m_expected));

    // The same, one axis at a time on the vector, with no quaternion product involved.
    Vector3 stepwise = Quaternion::AngleAxis(row.m_angles.z, Vector3::Forward()) * row.m_vector;
    stepwise = Quaternion::AngleAxis(row.m_angles.x, Vector3::Right()) * stepwise;
    stepwise = Quaternion::AngleAxis(row.m_angles.y, Vector3::Up()) * stepwise;
    EXPECT_TRUE(Near(stepwise, row.m_expected));
    // The product reads right to left: z stands last because it acts first.
    EXPECT_TRUE(SameRotation(euler, Quaternion::AngleAxis(row.m_angles.y, Vector3::Up()) *
                                        Quaternion::AngleAxis(row.m_angles.x, Vector3::Right()) *
                                        Quaternion::AngleAxis(row.m_angles.z, Vector3::Forward())));
}

// In RollBeforeYaw the roll takes Up to Left and the yaw takes Left to Forward. With the yaw
// first, Up would stay put and the roll would end at Left instead. AllThree follows the same path,
// since a pitch about Right leaves Left alone.
INSTANTIATE_TEST_SUITE_P(Table, QuaternionEulerOrderTest,
                         testing::Values(
                             // Each row's result differs when the two non-zero angles are applied in the other order.
                             EulerOrderCase{"RollBeforeYaw", {0.0f, 90.0f, 90.0f}, Vector3::Up(), Vector3::Forward()},
                             EulerOrderCase{"RollBeforePitch", {90.0f, 0.0f, 90.0f}, Vector3::Up(), Vector3::Left()},
                             EulerOrderCase{"PitchBeforeYaw", {90.0f, 90.0f, 0.0f}, Vector3::Right(), Vector3::Back()},
                             EulerOrderCase{"YawOnly", {0.0f, 90.0f, 0.0f}, Vector3::Forward(), Vector3::Right()},
                             EulerOrderCase{
                                 "PitchOnlyTurnsForwardDown", {90.0f, 0.0f, 0.0f}, Vector3::Forward(), Vector3::Down()},
                             EulerOrderCase{"RollOnlyTurnsUpLeft", {0.0f, 0.0f, 90.0f}, Vector3::Up(), Vector3::Left()},
                             EulerOrderCase{"AllThree", {90.0f, 90.0f, 90.0f}, Vector3::Up(), Vector3::Forward()}),
                         kRowName);

struct AngleAxisCase {
    std::string_view m_name;
    float m_angle;
    Vector3 m_axis;
    Vector3 m_vector;
    Vector3 m_expected;
};

class QuaternionAngleAxisTest : public testing::TestWithParam<AngleAxisCase> {};

TEST_P(QuaternionAngleAxisTest, RotatesKnownVectors) {
    const AngleAxisCase& row = GetParam();
    EXPECT_TRUE(Near(Quaternion::AngleAxis(row.m_angle, row.m_axis) * row.m_vector, row.m_expected));
}

// These rows fix the sense of a positive angle about each axis. A turn of 120 about (1, 1, 1)
// moves x to y, y to z and z to x, so Right becomes Up. The axis may have any length, and a zero
// axis gives no turn whatever the angle.
INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionAngleAxisTest,
    testing::Values(
        AngleAxisCase{"YawRight", 90.0f, Vector3::Up(), Vector3::Forward(), Vector3::Right()},
        AngleAxisCase{"YawLeft", -90.0f, Vector3::Up(), Vector3::Forward(), Vector3::Left()},
        AngleAxisCase{"HalfTurn", 180.0f, Vector3::Up(), Vector3::Right(), Vector3::Left()},
        AngleAxisCase{"PitchDown", 90.0f, Vector3::Right(), Vector3::Forward(), Vector3::Down()},
        AngleAxisCase{"Roll", 90.0f, Vector3::Forward(), Vector3::Up(), Vector3::Left()},
        AngleAxisCase{"DiagonalCyclesTheAxes", 120.0f, Vector3::One(), Vector3::Right(), Vector3::Up()},
        AngleAxisCase{"UnnormalisedAxis", 90.0f, Vector3::Up() * 5.0f, Vector3::Forward(), Vector3::Right()},
        AngleAxisCase{"AlongTheAxisStays", 37.0f, Vector3::Up(), Vector3::Up() * 2.0f, Vector3::Up() * 2.0f},
        AngleAxisCase{"ZeroAxisIsIdentity", 45.0f, Vector3::Zero(), Vector3::Forward(), Vector3::Forward()}),
    kRowName);

// The axis goes in with length 4 and must come back with length 1. For the identity only the angle
// is checked, since a turn of zero has no definite axis.
TEST(QuaternionTest, ToAngleAxisRecoversAngleAndUnitAxis) {
    const Vector3 axis = Vector3(1.0f, 2.0f, 3.0f).Normalized();
    const Quaternion::AxisAngle result = Quaternion::AngleAxis(73.0f, axis * 4.0f).ToAngleAxis();
    EXPECT_NEAR(result.m_angle, 73.0f, 1e-3f);
    EXPECT_TRUE(Near(result.m_axis, axis));
    EXPECT_NEAR(Quaternion::Identity().ToAngleAxis().m_angle, 0.0f, 1e-3f);
}

// LookRotation(m_forward, m_up) must turn Forward onto m_forward and Up onto m_expectedUp.
struct LookCase {
    std::string_view m_name;
    Vector3 m_forward;
    Vector3 m_up;
    Vector3 m_expectedUp;
    Vector3 m_expectedAngles;
};

class QuaternionLookRotationTest : public testing::TestWithParam<LookCase> {};

// Matching Forward alone would leave the roll about it open, so Up is checked as well. The Euler
// angles then confirm the same result through a separate conversion.
TEST_P(QuaternionLookRotationTest, PointsForwardAlongTheDirectionKeepingUp) {
    const LookCase& row = GetParam();
    const Quaternion look = Quaternion::LookRotation(row.m_forward, row.m_up);
    EXPECT_TRUE(Near(look * Vector3::Forward(), row.m_forward.Normalized()));
    EXPECT_TRUE(Near(look * Vector3::Up(), row.m_expectedUp));
    EXPECT_TRUE(AnglesNear(look.EulerAngles(), row.m_expectedAngles));
}

// About 0.7071, the size of both components of a unit vector halfway between two axes.
const float HALF_ROOT = std::sqrt(0.5f);

// In UpAndAhead the part of Up across the forward direction is (0, 1, 0) − (0, 0.5, 0.5) = (0,
// 0.5, −0.5), which normalises to the expected up. Looking 45 degrees upwards is a pitch of −45,
// read as 315. RolledByTheUpHint reads 270 because a positive roll of 90 would take Up to Left,
// not Right.
INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionLookRotationTest,
    testing::Values(
        LookCase{"Forward", Vector3::Forward(), Vector3::Up(), Vector3::Up(), {0.0f, 0.0f, 0.0f}},
        LookCase{"Right", Vector3::Right(), Vector3::Up(), Vector3::Up(), {0.0f, 90.0f, 0.0f}},
        LookCase{"Left", Vector3::Left() * 3.0f, Vector3::Up(), Vector3::Up(), {0.0f, 270.0f, 0.0f}},
        LookCase{"Behind", Vector3::Back(), Vector3::Up(), Vector3::Up(), {0.0f, 180.0f, 0.0f}},
        LookCase{"UpAndAhead", {0.0f, 1.0f, 1.0f}, Vector3::Up(), {0.0f, HALF_ROOT, -HALF_ROOT}, {315.0f, 0.0f, 0.0f}},
        // The up hint is not perpendicular: only its part across the forward direction counts.
        LookCase{"SlantedUpHint", Vector3::Forward(), {0.0f, 1.0f, 5.0f}, Vector3::Up(), {0.0f, 0.0f, 0.0f}},
        LookCase{"RolledByTheUpHint", Vector3::Forward(), Vector3::Right(), Vector3::Right(), {0.0f, 0.0f, 270.0f}},
        LookCase{"UpsideDown", Vector3::Forward(), Vector3::Down(), Vector3::Down(), {0.0f, 0.0f, 180.0f}},
        // Up parallel to forward leaves no roll to keep: the shortest turn of Forward is used.
        LookCase{"StraightUpWithDefaultUp", Vector3::Up(), Vector3::Up(), Vector3::Back(), {270.0f, 0.0f, 0.0f}},
        LookCase{"StraightDownWithDefaultUp", Vector3::Down(), Vector3::Up(), Vector3::Forward(), {90.0f, 0.0f, 0.0f}}),
    kRowName);

// A zero vector has no direction to look along, so the result is defined as no rotation.
TEST(QuaternionTest, LookRotationOfZeroIsIdentity) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

// The inputs need not be unit vectors: their lengths, such as the 2 here, must not affect the
// turn.
TEST(QuaternionTest, FromToRotationTakesTheShortestTurn) {
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right() * 2.0f) * Vector3::Forward(),
                     Vector3::Right()));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::FromToRotation(Vector3::Forward(), Vector3(1.0f, 0.0f, 1.0f)),
                                  Quaternion::Identity()),
                45.0f, 1e-3f);
    // Opposite vectors have a zero cross product and many equally short half turns. Only the place
    // where Forward lands is checked, so the choice of axis stays open.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Forward(), Vector3::Back()));
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Up(), Vector3::Up()), Quaternion::Identity());
}

TEST(QuaternionTest, SlerpHalfwayIsTheMiddleRotation) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.25f), Quaternion::Euler(0.0f, 22.5f, 0.0f)));
    // Halfway, Lerp and Slerp agree by symmetry. At other fractions they turn by different
    // amounts, so the quarter point is checked for Slerp only.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    // Lerp must normalise its blend. The ends have a dot product of 0.7071, so a plain mix at 0.3
    // would have a squared length of 0.49 + 0.09 + 2 × 0.21 × 0.7071 = 0.877.
    EXPECT_NEAR(Quaternion::Dot(Quaternion::Lerp(from, to, 0.3f), Quaternion::Lerp(from, to, 0.3f)), 1.0f, 1e-5f);
}

TEST(QuaternionTest, SlerpClampsWhileSlerpUnclampedGoesOn) {
    const Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), to, 2.0f), to));
    // A fraction of 2 continues past the end at the same rate: 90 × 2 = 180.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::Identity(), to, 2.0f),
                             Quaternion::Euler(0.0f, 180.0f, 0.0f)));
}

TEST(QuaternionTest, SlerpAndLerpTakeTheShorterArcForANegatedEnd) {
    // The dot product with the identity is now −0.7071. Without flipping one end, the path would
    // run 270 degrees the other way round and its middle would be a yaw of −135, not 45.
    const Quaternion to = Negated(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::Identity(), to, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::Identity(), to, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
}

struct RotateTowardsCase {
    std::string_view m_name;
    float m_maxDegrees;
    float m_expectedYaw;
};

class QuaternionRotateTowardsTest : public testing::TestWithParam<RotateTowardsCase> {};

// The gap between the two yaws is 100 − 10 = 90 degrees. A limit of 30 covers a third of it and
// ends at yaw 40, one above 90 stops at the target, and −20 moves away from it to 10 − 20 = −10.
TEST_P(QuaternionRotateTowardsTest, TurnsAtMostTheGivenAngle) {
    const RotateTowardsCase& row = GetParam();
    const Quaternion from = Quaternion::Euler(0.0f, 10.0f, 0.0f);
    const Quaternion to = Quaternion::Euler(0.0f, 100.0f, 0.0f);
    const Quaternion turned = Quaternion::RotateTowards(from, to, row.m_maxDegrees);
    EXPECT_TRUE(SameRotation(turned, Quaternion::Euler(0.0f, row.m_expectedYaw, 0.0f)));
}

INSTANTIATE_TEST_SUITE_P(Table, QuaternionRotateTowardsTest,
                         testing::Values(RotateTowardsCase{"PartWay", 30.0f, 40.0f},
                                         RotateTowardsCase{"ExactlyTheGap", 90.0f, 100.0f},
                                         RotateTowardsCase{"ClampsAtTheTarget", 500.0f, 100.0f},
                                         RotateTowardsCase{"ZeroStaysPut", 0.0f, 10.0f},
                                         RotateTowardsCase{"NegativeTurnsAway", -20.0f, -10.0f}),
                         kRowName);

// With a gap of zero there is no fraction of the way to work out. The components are compared
// exactly, as quaternion equality is only approximate.
TEST(QuaternionTest, RotateTowardsAnEqualRotationReturnsTheTarget) {
    const Quaternion target = Quaternion::Euler(5.0f, 6.0f, 7.0f);
    const Quaternion result = Quaternion::RotateTowards(target, target, 10.0f);
    EXPECT_EQ(result.x, target.x);
    EXPECT_EQ(result.w, target.w);
}

class QuaternionInverseTest : public testing::TestWithParam<Vector3> {};

TEST_P(QuaternionInverseTest, UndoesTheRotation) {
    const Quaternion rotation = Quaternion::Euler(GetParam());
    // Three components of different size and mixed sign make a swapped axis or a lost sign show
    // up.
    const Vector3 v{1.0f, -2.0f, 3.0f};
    EXPECT_TRUE(Near(Quaternion::Inverse(rotation) * (rotation * v), v));
    EXPECT_TRUE(SameRotation(rotation * Quaternion::Inverse(rotation), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(rotation) * rotation, Quaternion::Identity()));
}

// The last row sits at a pitch of 90, where Euler angles are ambiguous; the inverse works on the
// quaternion and must not be affected.
INSTANTIATE_TEST_SUITE_P(Table, QuaternionInverseTest,
                         testing::Values(Vector3{0.0f, 0.0f, 0.0f}, Vector3{30.0f, 0.0f, 0.0f},
                                         Vector3{10.0f, 20.0f, 30.0f}, Vector3{-80.0f, 170.0f, 200.0f},
                                         Vector3{90.0f, 45.0f, 0.0f}));

// Negating x, y and z alone inverts only unit quaternions. Here the squared length is 4, so the
// product's w would come out as 4; dividing by the squared length brings it to 1. With the
// product's own length also 1, its x, y and z must be close to zero.
TEST(QuaternionTest, InverseOfANonUnitQuaternionIsItsTrueInverse) {
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Quaternion doubled{q.x * 2.0f, q.y * 2.0f, q.z * 2.0f, q.w * 2.0f};
    const Quaternion product = doubled * Quaternion::Inverse(doubled);
    EXPECT_NEAR(product.w, 1.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Dot(product, product), 1.0f, 1e-5f);
}

TEST(QuaternionTest, ProductAppliesTheRightOperandFirst) {
    const Quaternion yaw = Quaternion::AngleAxis(90.0f, Vector3::Up());
    const Quaternion pitch = Quaternion::AngleAxis(90.0f, Vector3::Right());
    // Pitch first takes Forward down, where the yaw leaves it; yaw first takes it right, where the
    // pitch leaves it.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward(), Vector3::Down()));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward(), Vector3::Right()));
    Quaternion accumulated = yaw;
    // The new factor goes on the right, so the pitch added later acts before the yaw already held.
    accumulated *= pitch;
    EXPECT_TRUE(SameRotation(accumulated, yaw * pitch));
}

TEST(QuaternionTest, AngleMeasuresTheTurnBetweenRotations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 90.0f, 1e-3f);
    // The turn from 350 to 10 crosses zero, so it measures 20, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0.0f, 350.0f, 0.0f), Quaternion::Euler(0.0f, 10.0f, 0.0f)), 20.0f,
                1e-3f);
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    // The dot product here is about −1. Its sign has to be dropped, or the angle would come out as
    // a full turn, and rounding must not leave a small remainder.
    EXPECT_EQ(Quaternion::Angle(q, Negated(q)), 0.0f);
}

// A turn of 0.01 degrees lowers the dot product by about 4e-9, too little for a float near 1 to
// show. One degree lowers it by about 0.00004, which must already count as different.
TEST(QuaternionTest, EqualityUsesTheDotProductThreshold) {
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_EQ(q, q * Quaternion::Euler(0.0f, 0.01f, 0.0f));
    EXPECT_NE(q, q * Quaternion::Euler(0.0f, 1.0f, 0.0f));
    // −q is the same rotation but its dot product with q is −1.
    EXPECT_NE(q, Negated(q));
}

// A default quaternion is not four zeros. Those have no length to divide by, so normalising them
// falls back to the identity.
TEST(QuaternionTest, DefaultIsIdentityAndNormalizedOfZeroIsIdentity) {
    EXPECT_EQ(Quaternion{}, Quaternion::Identity());
    EXPECT_EQ(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).Normalized(), Quaternion::Identity());
    const Quaternion scaled{0.0f, 0.0f, 0.0f, 3.0f};
    EXPECT_FLOAT_EQ(scaled.Normalized().w, 1.0f);
}

} // namespace
} // namespace engine
