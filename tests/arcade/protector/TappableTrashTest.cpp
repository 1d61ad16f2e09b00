// Cans and holders: moving on the game clock, dissolving once when tapped, hurting only while whole.
#include "arcade/protector/TappableTrash.h"

#include <cmath>

#include <gtest/gtest.h>

#include "arcade/protector/Can.h"
#include "arcade/protector/Holders.h"
#include "engine/core/Time.h"
#include "tests/arcade/protector/ProtectorObjectsSupport.h"

namespace arcade {
namespace {

// Steps cans and holders through game time and reads back their position, state, collider and
// dissolve amount. A can comes from ThrownCan, which hooks a counter to its destroy action before
// starting it at the target; a holder is made and started inside its own test. Time moves only
// when a test runs seconds or a step, so each expectation depends on the seconds run before it.
// The counter and the hit count are shared by every can a test throws.
class TappableTrashTest : public test::ProtectorObjectsFixture {
protected:
    Can& ThrownCan(engine::Vector3 a_from) {
        Can& can = Piece<Can>("Can", a_from);
        can.SetOnDestroy([this] { ++m_destroyed; });
        can.Initializate(m_targetObject.GetTransform(), 0.7f);
        return can;
    }

    int m_destroyed{};
};

TEST_F(TappableTrashTest, ACanFallsTowardsTheTurtleAtItsSpeedTumblingWithinItsDrawnRates) {
    Can& can = ThrownCan({0.0f, 6.0f, 0.0f});
    // The rates are drawn at random within a range, so only the bounds can be checked, not a
    // value.
    EXPECT_GE(can.SpeedRotation().x, 0.0f);
    EXPECT_LE(can.SpeedRotation().x, 4.0f);
    EXPECT_GE(can.SpeedRotation().z, 5.0f);
    EXPECT_LE(can.SpeedRotation().z, 24.0f);
    RunSeconds(1.0);
    EXPECT_NEAR(can.GetTransform().Position().y, 6.0f - 0.7f, 0.02f);
}

TEST_F(TappableTrashTest, ATappedCanRunsItsDestroyActionOnceDissolvesAndGoesBackToThePoolAtItsOwnSize) {
    Can& can = ThrownCan({0.0f, 6.0f, 0.0f});
    RunSeconds(0.5);
    // Read before the tap, so that the later comparison is with the undisturbed size and not one
    // changed by dissolving.
    const engine::Vector3 size = can.GetTransform().LocalScale();
    can.OnPointerDownOnCollider();
    // The second tap and the direct Destroy both arrive while the can is already dissolving; the
    // counter must still read 1.
    can.OnPointerDownOnCollider();
    can.Destroy();
    EXPECT_EQ(m_destroyed, 1);
    EXPECT_EQ(can.State(), TrashState::Dissapearing);
    EXPECT_FALSE(can.TrashCollider()->IsEnabled());
    EXPECT_FALSE(can.DoesDamage());
    // Brackets the dissolve time: partly gone at 0.4 s, and put away by 0.8 s.
    RunSeconds(0.4);
    EXPECT_GT(can.Dissolve(), 0.3f);
    EXPECT_LT(can.Dissolve(), 0.8f);
    RunSeconds(0.4);
    EXPECT_FALSE(can.Object().ActiveSelf());
    EXPECT_EQ(can.GetTransform().LocalScale(), size);

    // Reuse takes both steps, activating the object and then Initializate; afterwards state,
    // dissolve and collider must all be back to fresh values.
    can.Object().SetActive(true);
    can.Initializate(m_targetObject.GetTransform(), 0.7f);
    EXPECT_EQ(can.State(), TrashState::Active) << "a pooled can is whole again";
    EXPECT_FLOAT_EQ(can.Dissolve(), 0.0f);
    EXPECT_TRUE(can.TrashCollider()->IsEnabled());
}

TEST_F(TappableTrashTest, ACanReachingTheTurtleHurtsItOnceAndLeavesButNotWhileDissolving) {
    // At 0.7 units a second the can falls 0.35 in half a second, from 0.6 to 0.25, so the touch
    // must register by then.
    Can& hurting = ThrownCan({0.0f, 0.6f, 0.0f});
    RunSeconds(0.5);
    EXPECT_EQ(m_hits, 1);
    EXPECT_FALSE(hurting.Object().ActiveSelf());

    Can& tapped = ThrownCan({0.0f, 0.4f, 0.0f});
    tapped.Destroy();
    // Shorter than the 0.4 s at which a can is still half dissolved, so this one must still be
    // active. The hit count of 1 is left from the first can.
    RunSeconds(0.3);
    EXPECT_EQ(m_hits, 1) << "a dissolving can passes through";
    EXPECT_TRUE(tapped.Object().ActiveSelf()) << "and keeps dissolving";
}

TEST_F(TappableTrashTest, AHolderTurnsAQuarterCircleOntoItsApproachAndKeepsItsFinalAngleAfterItsTime) {
    Holders& holder = Piece<Holders>("Holders", {8.0f, 0.0f, 0.0f});
    holder.Initializate(m_targetObject.GetTransform(), m_camera, {8.0f, 0.0f, 0.0f},
                        engine::Quaternion::LookRotation({0.0f, 0.0f, 1.0f}), 12.0f);
    const float distance = 5.0f;
    // One step puts the holder at the start of its arc. It stands at x = 5, not at the 8 it was
    // given.
    m_runtime.Step();
    const engine::Vector3 start = holder.GetTransform().Position();
    EXPECT_NEAR(start.x, distance, 0.05f) << "a quarter turn away from the approach direction";
    EXPECT_NEAR(start.z, 0.0f, 0.05f);
    // Half a second beyond the 12 s turn, which shows that the angle is held and does not run on.
    RunSeconds(12.5);
    const engine::Vector3 end = holder.GetTransform().Position();
    EXPECT_NEAR(end.x, 0.0f, 0.05f) << "on the approach direction, at the turtle's distance";
    EXPECT_NEAR(end.z, distance, 0.05f);
    const engine::Vector3 toCamera = (m_cameraObject.GetTransform().Position() - end).Normalized();
    EXPECT_NEAR(engine::Vector3::Dot(holder.GetTransform().Forward(), toCamera), 1.0f, 1e-4f) << "facing the camera";
}

TEST_F(TappableTrashTest, AHolderBobsOnItsCurveCalmingToHalfOverItsTime) {
    Holders& holder = Piece<Holders>("Holders", {8.0f, 0.0f, 0.0f});
    // A curve with a single key gives 2 at every time, so the only thing left to change the bob is
    // its calming.
    engine::AnimationCurve steady;
    (void)steady.AddKey(0.0f, 2.0f);
    holder.SetMovementCurveVertical(steady);
    holder.Initializate(m_targetObject.GetTransform(), m_camera, {8.0f, 0.0f, 0.0f}, engine::Quaternion::Identity(),
                        12.0f);
    RunSeconds(13.0);
    const engine::Vector3 place = holder.GetTransform().Position();
    // The bob of 1 stands at a right angle to the distance of 5, so the length is the root of 26,
    // about 5.10.
    EXPECT_NEAR(place.Magnitude(), std::sqrt(25.0f + 1.0f), 0.05f) << "half the curve's 2 units on top of 5";
}

} // namespace
} // namespace arcade
