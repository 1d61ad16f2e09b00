/*
 * Drives the regular behaviour through a behaviour stack and a tween engine that the fixture owns,
 * so time passes only when a test says so. Start puts the character into the stack and finds the
 * regular behaviour at its front, Play steps the stack and then the tweens, and Tap sends a
 * regular hit. The tests follow one path: the entrance to a place ahead of the camera, a tap that
 * scores and leaves a move pending, and the end of the hit reaction, which turns that pending move
 * into a jump. Jump targets are random, so expected values are worked out from where the character
 * lands.
 */
#include "tapgame/pimbo/RegularBehaviour.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"
#include "tapgame/pimbo/SphericalMovementExtensions.h"
#include "tests/tapgame/pimbo/PimboTestSupport.h"

namespace tapgame::test {
namespace {

using engine::Quaternion;
using engine::Vector3;

// 180 divided by pi. The arc functions below give radians, while the angle limits are in degrees.
constexpr float DEGREES_PER_RADIAN = 57.29578f;

// At 6 units from the centre, 1e-3 along the arc is about 0.01 degrees, so small slips in angle
// still show.
void ExpectNear(Vector3 a_actual, Vector3 a_expected) {
    EXPECT_NEAR(a_actual.x, a_expected.x, 1e-3f);
    EXPECT_NEAR(a_actual.y, a_expected.y, 1e-3f);
    EXPECT_NEAR(a_actual.z, a_expected.z, 1e-3f);
}

// A character entering from below the camera, which looks 30 degrees to the right.
class RegularBehaviourTest : public PimboFixture {
protected:
    RegularBehaviourTest() {
        engine::LogCapture quiet; // the bare character warns that it has no model
        m_runtime.Step(FRAME);
        m_camera.GetTransform().SetRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
        m_pimbo.GetTransform().SetPosition({0.0f, -3.0f, 2.0f});
        m_stack.AddOnScore([this] { ++m_points; });
    }
    // The slowdown is set through a static call and outlives the fixture. Without the reset, a
    // test that fails while the world is frozen would leave it frozen for the next one.
    ~RegularBehaviourTest() override { MainGameModel::SetSlowdownSpeed(1.0f); }

    // Extra behaviours are added before this call, and the regular one is still expected at the
    // front. The lookup sits in a void function because ASSERT macros return without a value and
    // can't be used in a constructor.
    void Start() {
        m_stack.Initialize(m_pimbo);
        m_regular = dynamic_cast<RegularBehaviour*>(m_stack.Behaviours().front().get());
        ASSERT_NE(m_regular, nullptr);
    }
    // The stack steps before the tweens, so what it changes already holds for the time that then
    // passes.
    void Play(float a_seconds) {
        m_stack.Update();
        m_tweens.Update(a_seconds, a_seconds);
    }
    void Tap() { m_stack.OnHit(DamageType::Regular); }
    [[nodiscard]] SphericalMovement Place() const {
        return SphericalMovementExtensions::PositionAsSphericalMovement(m_pimbo.GetTransform(), Vector3::Zero());
    }
    [[nodiscard]] PimboAnimatorManager& Animator() const { return m_pimbo.AnimatorManager(); }

    engine::SceneObject& m_cameraObject{ActiveScene().CreateObject("ARCamera")};
    engine::Camera& m_camera{m_cameraObject.AddComponent<engine::Camera>()};
    Pimbo& m_pimbo{NewPimbo(nullptr)};
    engine::tween::TweenEngine m_tweens;
    engine::Random m_random{11};
    // Members are built in the order they are declared, so the camera, tweens and generator must
    // stand above the stack that is built from them.
    PimboBehaviourManager m_stack{&m_camera, m_tweens, m_random};
    RegularBehaviour* m_regular{};
    Calls m_calls;
    int m_points{};
};

TEST_F(RegularBehaviourTest, TheEntranceTakesOneLinearSecondToSixUnitsAheadFacingTheCamera) {
    // Even a faster character enters in one second.
    m_stack.Add(std::make_shared<RecordingBehaviour>(m_calls, "SpeedUp", BehaviourSettings{.m_speed = 1.8f}));
    // Read before Start, since the halfway check needs the place the entrance began: sqrt(9 + 4) =
    // 3.61 units out, which makes the halfway distance 4.80.
    const SphericalMovement start = Place();
    Start();
    const SphericalMovement ahead(6.0f, Quaternion::Euler(0.0f, 30.0f, 0.0f));
    EXPECT_FLOAT_EQ(m_regular->Movement().Duration(), 1.0f);

    m_tweens.Update(0.5, 0.5);
    ExpectNear(m_pimbo.GetTransform().Position(), SphericalMovement::Lerp(start, ahead, 0.5f).Position());
    m_tweens.Update(0.5, 0.5);
    ExpectNear(m_pimbo.GetTransform().Position(), {3.0f, 0.0f, 5.196152f});
    // Turned to 210 degrees of yaw, forward is (sin 210, 0, cos 210), which points from the end
    // place back to the camera.
    const Vector3 forward = m_pimbo.GetTransform().Rotation() * Vector3::Forward();
    ExpectNear(forward, {-0.5f, 0.0f, -0.866025f});
}

TEST_F(RegularBehaviourTest, ATapScoresAndTheEndOfTheReactionStartsAJumpAtTheCharactersSpeed) {
    Start();
    Play(1.0f);
    Tap();
    EXPECT_EQ(m_points, 1);
    EXPECT_EQ(Animator().CurrentAnimation(), PimboAnimation::Hit);
    EXPECT_TRUE(m_regular->MovePending());

    const SphericalMovement origin = Place();
    Animator().RaiseHitEnd();
    EXPECT_FALSE(m_regular->MovePending());
    const engine::tween::Tween jump = m_regular->Movement();
    ASSERT_TRUE(jump.IsActive());
    // Taken while the jump is active, before the steps below play it to its end.
    const float duration = jump.Duration();
    Play(duration / 2.0f);
    const Vector3 halfway = m_pimbo.GetTransform().Position();
    Play(duration);
    const SphericalMovement end = Place();

    // The target was drawn at random, so the expected time is computed from the landing place, at
    // the base speed of 10 units per second.
    EXPECT_NEAR(duration, SphericalMovement::TimeToMove(origin, end, 10.0f), 1e-3f);
    // Eased out-sine: at half time sin(45°) of the way.
    ExpectNear(halfway, SphericalMovement::Lerp(origin, end, std::sin(0.25f * 3.14159265f)).Position());
    EXPECT_NEAR(end.Distance(), 6.0f, 1e-3f);
}

TEST_F(RegularBehaviourTest, TwoSpeedBehavioursShortenTheJump) {
    m_stack.Add(std::make_shared<RecordingBehaviour>(m_calls, "Fast", BehaviourSettings{.m_speed = 1.2f}));
    m_stack.Add(std::make_shared<RecordingBehaviour>(m_calls, "Faster", BehaviourSettings{.m_speed = 1.4f}));
    Start();
    Play(1.0f);
    Tap();
    const SphericalMovement origin = Place();
    Animator().RaiseHitEnd();
    const float duration = m_regular->Movement().Duration();
    Play(duration + 0.1f);
    // The factors multiply: 10 * 1.2 * 1.4 = 16.8 units per second.
    EXPECT_NEAR(duration, SphericalMovement::TimeToMove(origin, Place(), 16.8f), 1e-3f);
}

TEST_F(RegularBehaviourTest, ATapWhileTravellingReactsButSchedulesNoJump) {
    Start();
    Play(0.25f);
    Tap();
    EXPECT_EQ(m_points, 1);
    EXPECT_EQ(Animator().CurrentAnimation(), PimboAnimation::Hit);
    EXPECT_FALSE(m_regular->MovePending());

    // The idle machine takes over again; the next tap after the entrance schedules the jump.
    Animator().OnEnterIdle();
    // A quarter of the entrance has been played, so one more second is enough to finish it and let
    // the next tap schedule a jump.
    Play(1.0f);
    Tap();
    EXPECT_TRUE(m_regular->MovePending());
    // A tap during the reaction scores but starts nothing new.
    Tap();
    EXPECT_EQ(m_points, 3);
    EXPECT_TRUE(m_regular->MovePending());
}

TEST_F(RegularBehaviourTest, AFrozenWorldHoldsAJumpWhereItIsAndLetsItGoOn) {
    Start();
    Play(1.0f);
    Tap();
    Animator().RaiseHitEnd();
    Play(0.1f);
    // The jump must still be under way here. At 10 units per second and 6 units out, 0.1 s covers
    // about 9.5 degrees, so a shorter jump would be over; the fixed start of the generator gives
    // the same target each run.
    const Vector3 frozenAt = m_pimbo.GetTransform().Position();

    MainGameModel::SetSlowdownSpeed(0.0f);
    Play(0.2f);
    Play(0.2f);
    ExpectNear(m_pimbo.GetTransform().Position(), frozenAt);

    MainGameModel::SetSlowdownSpeed(1.0f);
    Play(0.1f);
    Play(0.1f);
    EXPECT_GT((m_pimbo.GetTransform().Position() - frozenAt).Magnitude(), 1e-3f);
}

TEST_F(RegularBehaviourTest, JumpTargetsStayWithinThePitchAndYawAroundTheStartHeading) {
    Start();
    for (int draw = 0; draw < 500; ++draw) {
        const SphericalMovement target = m_regular->GenerateRotation();
        ASSERT_FLOAT_EQ(target.Distance(), 6.0f);
        const Vector3 direction = target.Position() / 6.0f;
        const float pitch = std::asin(direction.y) * DEGREES_PER_RADIAN;
        // Yaw is measured from the world's forward axis, not from the 30 degrees the camera is
        // turned.
        const float yaw = std::atan2(direction.x, direction.z) * DEGREES_PER_RADIAN;
        ASSERT_LE(std::fabs(pitch), RegularBehaviour::MAX_ANGLE_X + 1e-3f) << draw;
        ASSERT_LE(std::fabs(yaw), RegularBehaviour::MAX_ANGLE_Y + 1e-3f) << draw;
    }
}

} // namespace
} // namespace tapgame::test
