// The mascot's follower: it turns after the target's heading at a bounded speed and stays level.
#include "home/legacy/PimboCustomRotate.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/math/Quaternion.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace home {
namespace {

// Steps a follower beside a target at a fixed 0.05 s frame and reads back its rotation. The
// constructor body links the two, so a test sets the target's rotation, advances time and checks
// the heading. Tests that need another speed or no target change that on the component first.
class PimboCustomRotateTest : public tests::EngineRuntimeFixture {
protected:
    PimboCustomRotateTest() {
        m_runtime.SetFrameDelta(0.05);
        m_rotate.SetTarget(&m_target.GetTransform());
    }

    // The object's heading, in -180..180.
    [[nodiscard]] float Heading() const {
        // A left turn of 45 degrees that reads as 315 becomes 315 - 360 = -45, so tests can
        // compare signed headings.
        const float y = m_follower.GetTransform().EulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }

    engine::SceneObject& m_target{engine::CreateObject("ARCamera")};
    engine::SceneObject& m_follower{engine::CreateObject("PimboParent")};
    PimboCustomRotate& m_rotate{m_follower.AddComponent<PimboCustomRotate>()};
};

TEST_F(PimboCustomRotateTest, TurnsNinetyDegreesAtTwentyASecondInNoLessThanFourAndAHalfSeconds) {
    m_target.GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // At 20 degrees a second a 0.05 s frame turns 1 degree, so 4.4 s is 88 frames and 88 degrees.
    // The next 0.3 s could reach 94, which shows the stop at 90.
    m_runtime.AdvanceSeconds(4.4);
    EXPECT_LT(Heading(), 89.0f);
    EXPECT_NEAR(Heading(), 88.0f, 1.5f) << "it turned at its full speed";
    m_runtime.AdvanceSeconds(0.3);
    EXPECT_NEAR(Heading(), 90.0f, 0.01f);
    m_runtime.AdvanceSeconds(1.0);
    EXPECT_NEAR(Heading(), 90.0f, 0.01f) << "it does not overshoot";
}

TEST_F(PimboCustomRotateTest, APitchedTargetLeavesItLevelWithTheYawOnly) {
    m_target.GetTransform().SetRotation(engine::Quaternion::Euler(-80.0f, -45.0f, 0.0f));
    m_runtime.AdvanceSeconds(1.0);
    EXPECT_LT(Heading(), -1.0f);
    EXPECT_GT(Heading(), -12.0f) << "the pitch takes much of the step, so the heading moves less than 20 degrees";
    // This allows 50 degrees a frame, so the checks below see the settled pose and not a turn in
    // progress.
    m_rotate.SetSpeed(1000.0f);
    m_runtime.AdvanceSeconds(5.0);
    const engine::Vector3 angles = m_follower.GetTransform().EulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
    EXPECT_NEAR(Heading(), -45.0f, 0.5f);
}

TEST_F(PimboCustomRotateTest, WithoutATargetItKeepsItsRotation) {
    m_rotate.SetTarget(nullptr);
    // The pitch of 20 shows that levelling stops too, not just the turning.
    m_follower.GetTransform().SetRotation(engine::Quaternion::Euler(20.0f, 30.0f, 0.0f));
    m_target.GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    m_runtime.AdvanceSeconds(1.0);
    EXPECT_NEAR(m_follower.GetTransform().EulerAngles().x, 20.0f, 1e-3f);
    EXPECT_NEAR(Heading(), 30.0f, 1e-3f);
}

} // namespace
} // namespace home
