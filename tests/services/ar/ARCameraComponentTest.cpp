/*
 * Runs the AR camera rig frame by frame with a scripted gyroscope, keys and touches, and checks
 * the rotation it arrives at. The gyroscope's attitude, or the integrated yaw rate while there is
 * none, gives the view; keys, drags and look-at targets add a movement offset once an attitude is
 * in use. The result reaches the rig's transform unless the rig is paused. Tests and rig share
 * m_model, through which the tests switch the options. A typical test builds the rig, calls
 * HoldUpright for a known starting view, then steps the runtime.
 */
#include "services/ar/ARCameraComponent.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "tests/services/ar/ARTestSupport.h"

namespace services {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Tolerance in degrees for the yaw comparisons.
constexpr float kDegrees = 0.05f;

// Compares a rotated vector instead of the rotations themselves, so a quaternion and its negative,
// which are the same rotation, count as equal.
void ExpectSameDirection(Vector3 a_actual, Vector3 a_expected) {
    EXPECT_NEAR(a_actual.x, a_expected.x, 1e-3f);
    EXPECT_NEAR(a_actual.y, a_expected.y, 1e-3f);
    EXPECT_NEAR(a_actual.z, a_expected.z, 1e-3f);
}

// Turns to the left come back as angles below 360, which is why the tests expect 310 for 50
// degrees to the left.
[[nodiscard]] float Yaw(Quaternion a_rotation) {
    return a_rotation.EulerAngles().y;
}

class ARCameraComponentTest : public test::ARFixture {
protected:
    ARCameraComponentTest() { m_sdk.InitializeRuntime(); }

    // Construct measures the camera's video rotation angle, so a test that needs a certain angle
    // has to set it on m_sdk before this call.
    ARCameraComponent& BuildRig() {
        ARCameraComponent& rig = engine::Instantiate(m_rigTemplate);
        rig.Construct(m_model);
        return rig;
    }
    // An attitude that, with the rig's fixed offsets, makes the view the identity: the phone held upright.
    void HoldUpright(const ARCameraComponent& a_rig) {
        // Normalising (1, 0, 0, 1) gives components of about 0.707, a quarter turn. The negative
        // sign for a reversed model makes it a quarter turn the other way.
        const Quaternion offset = Quaternion(1.0f, 0.0f, 0.0f, m_model->Reversed().Value() ? -1.0f : 1.0f).Normalized();
        // With this attitude, offset * attitude * recording orientation cancels to the identity.
        // Both factors are read at this moment, so a test that reverses the model first has to
        // call this afterwards.
        Gyro().SetAttitude(Quaternion::Inverse(offset) * Quaternion::Inverse(a_rig.DeviceRecordingOrientation()));
    }

    std::shared_ptr<ARCameraComponentModel> m_model{std::make_shared<ARCameraComponentModel>()};
};

TEST_F(ARCameraComponentTest, ConstructingEnablesTheGyroscopeKeepsTheScreenAwakeAndMeasuresTheCameraOnce) {
    m_sdk.SetDeviceVideoRotationAngle(90);
    ARCameraComponent& rig = BuildRig();

    EXPECT_TRUE(Gyro().Enabled());
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::ScreenState::NeverSleep);
    EXPECT_EQ(rig.VideoRotationAngle(), 90);
    // A lambda, so that the count is taken afresh after the second Construct.
    const auto played = [this] {
        return std::ranges::count(m_sdk.Calls(), platform::ARCameraSdk::Call::PlayDeviceCamera);
    };
    EXPECT_EQ(played(), 1);
    // The device camera was started just to read the angle, and it must not be left running.
    EXPECT_EQ(m_sdk.Calls().back(), platform::ARCameraSdk::Call::StopDeviceCamera);
    rig.Construct(m_model);
    EXPECT_EQ(played(), 1) << "the angle is measured once per rig";
}

TEST_F(ARCameraComponentTest, SetsContinuousAutofocusWhenTheARCameraStarts) {
    BuildRig();
    // Building the rig leaves the focus mode alone; the change comes with the start of the camera.
    ASSERT_EQ(m_sdk.FocusMode(), platform::ARFocusMode::Normal);
    m_sdk.StartCamera();
    EXPECT_EQ(m_sdk.FocusMode(), platform::ARFocusMode::ContinuousAuto);
}

// The yaw turned in one frame, in degrees, and the RotationY expected after it.
struct YawCase {
    const char* m_name;
    float m_yawDegrees;
    float m_expected;
};

class ARCameraNoAttitudeTest : public ARCameraComponentTest, public testing::WithParamInterface<YawCase> {};

// Without an attitude the rig integrates the yaw rate: one frame turns it by the rate times the frame time.
TEST_P(ARCameraNoAttitudeTest, IntegratesTheYawRateKeepingItWithinOneTurn) {
    constexpr double kFrame = 0.25;
    // An all-zero quaternion is no rotation at all; here it stands for a device that reports no
    // attitude.
    Gyro().SetAttitude(Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    ARCameraComponent& rig = BuildRig();
    m_runtime.SetFrameDelta(kFrame);
    // The rate is in radians per second, with 57.29578 degrees to the radian. For 90 degrees in a
    // frame of 0.25 s that is 90 / 57.29578 / 0.25, about 6.283, negated because the rig turns
    // against the sign of the reported rate.
    Gyro().SetRotationRate({0.0f, static_cast<float>(-GetParam().m_yawDegrees / 57.29578 / kFrame), 0.0f});
    m_runtime.Step();

    EXPECT_NEAR(rig.RotationY(), GetParam().m_expected, 1e-3f);
    EXPECT_FALSE(rig.GyroAttitudeWorks());
    // Phone upright (gravity down): the view looks level, turned by the integrated yaw.
    ExpectSameDirection(rig.FinalCameraRotation() * Vector3::Forward(),
                        Quaternion::Euler(0.0f, GetParam().m_expected, 0.0f) * Vector3::Forward());
    ExpectSameDirection(rig.GetTransform().LocalRotation() * Vector3::Up(), Vector3::Up());
}

// Whole turns are dropped and the sign is kept: 361.5 becomes 1.5, and -400 becomes -40, not 320.
INSTANTIATE_TEST_SUITE_P(Table, ARCameraNoAttitudeTest,
                         testing::Values(YawCase{"Quarter", 90.0f, 90.0f}, YawCase{"PastOneTurn", 361.5f, 1.5f},
                                         YawCase{"PastOneTurnBackwards", -400.0f, -40.0f}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ARCameraComponentTest, WithoutAnAttitudeDraggingHasNoVisibleEffect) {
    Gyro().SetAttitude(Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    m_model->SetAllowRotate(true);
    ARCameraComponent& rig = BuildRig();
    const Quaternion before = rig.FinalCameraRotation();
    Script().Drag(0, {100.0f, 500.0f}, {400.0f, 500.0f}, 10);
    m_runtime.RunFrames(12);

    EXPECT_NE(rig.MovementOffset(), Quaternion::Identity()) << "the offset is kept for later";
    EXPECT_EQ(rig.FinalCameraRotation(), before);
}

TEST_F(ARCameraComponentTest, SwitchesToTheAttitudeForGoodFromTheFrameAfterOneArrives) {
    Gyro().SetAttitude(Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    ARCameraComponent& rig = BuildRig();
    m_runtime.Step();
    ASSERT_FALSE(rig.GyroAttitudeWorks());

    HoldUpright(rig);
    // This frame notices the attitude and sets the flag. The next one is the first whose rotation
    // is computed from it, so the view is compared after a second step.
    m_runtime.Step();
    EXPECT_TRUE(rig.GyroAttitudeWorks());
    m_runtime.Step();
    EXPECT_EQ(rig.FinalCameraRotation(), Quaternion::Identity()) << "the attitude now turns the rig";

    // Losing the attitude again does not bring the yaw integration back.
    Gyro().SetAttitude(Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    m_runtime.Step();
    EXPECT_TRUE(rig.GyroAttitudeWorks());
}

TEST_F(ARCameraComponentTest, ArrowKeysTurnTheViewAHundredDegreesASecondOnlyWhenTesting) {
    ARCameraComponent& rig = BuildRig();
    HoldUpright(rig);
    m_runtime.Step();
    Script().KeyDown(engine::KeyCode::RightArrow);
    // The key is already held during these frames, and none of that time may be made up once
    // TestingRotate is switched on.
    m_runtime.RunFrames(30);
    EXPECT_NEAR(Yaw(rig.MovementOffset()), 0.0f, kDegrees) << "not without TestingRotate";

    m_model->SetTestingRotate(true);
    m_runtime.RunFrames(30);
    // 30 frames are half a second, so 100 degrees a second gives 50.
    EXPECT_NEAR(Yaw(rig.MovementOffset()), 50.0f, kDegrees);
    EXPECT_NEAR(Yaw(rig.FinalCameraRotation()), 50.0f, kDegrees);

    Script().KeyUp(engine::KeyCode::RightArrow);
    Script().KeyDown(engine::KeyCode::LeftArrow);
    m_runtime.RunFrames(60);
    // 60 frames to the left take off 100 degrees: 50 - 100 is -50, read as 310.
    EXPECT_NEAR(Yaw(rig.MovementOffset()), 360.0f - 50.0f, kDegrees);
}

TEST_F(ARCameraComponentTest, DraggingTurnsTheViewByMinusATenthOfADegreePerPixelWhenAllowed) {
    ARCameraComponent& rig = BuildRig();
    HoldUpright(rig);
    Script().Drag(0, {100.0f, 500.0f}, {400.0f, 500.0f}, 10);
    m_runtime.RunFrames(12);
    EXPECT_NEAR(Yaw(rig.MovementOffset()), 0.0f, kDegrees) << "not without AllowRotate";

    m_model->SetAllowRotate(true);
    Script().Drag(0, {100.0f, 500.0f}, {400.0f, 500.0f}, 10);
    m_runtime.RunFrames(12);
    // 300 pixels to the right at -0.1 degrees each make -30, read as 330.
    EXPECT_NEAR(Yaw(rig.MovementOffset()), 330.0f, kDegrees);

    // A new press starts from where the finger lands, not from where the last drag ended.
    Script().Drag(0, {900.0f, 500.0f}, {950.0f, 500.0f}, 5);
    m_runtime.RunFrames(7);
    // The 50 pixels of this drag take off 5 degrees. Counting the jump from 400 to 900 as well
    // would take off another 50 and give 275.
    EXPECT_NEAR(Yaw(rig.MovementOffset()), 325.0f, kDegrees);
}

TEST_F(ARCameraComponentTest, ReversingKeepsTheHeadingAndReversingAgainChangesNothing) {
    m_model->SetTestingRotate(true);
    ARCameraComponent& rig = BuildRig();
    HoldUpright(rig);
    Script().KeyDown(engine::KeyCode::RightArrow);
    // 24 frames at 100 degrees a second turn the view by 40 degrees, so the heading to be kept
    // differs from the starting one.
    m_runtime.RunFrames(24);
    Script().KeyUp(engine::KeyCode::RightArrow);
    m_runtime.RunFrames(2);
    const Vector3 heading = rig.FinalCameraRotation() * Vector3::Forward();

    m_model->Reverse(true);
    m_runtime.Step();
    const Vector3 reversed = rig.FinalCameraRotation() * Vector3::Forward();
    // atan2 of x and z is the heading alone, so a change of pitch caused by reversing does not
    // count here.
    EXPECT_NEAR(std::atan2(reversed.x, reversed.z), std::atan2(heading.x, heading.z), 1e-3f);

    const Quaternion offset = rig.MovementOffset();
    // The value is already true, so the correction that kept the heading must not be applied a
    // second time. The offset is therefore compared exactly.
    m_model->Reverse(true);
    m_runtime.Step();
    EXPECT_EQ(rig.MovementOffset(), offset);
}

TEST_F(ARCameraComponentTest, PausingFreezesTheRigWhileTheRotationGoesOnBeingComputed) {
    m_model->SetTestingRotate(true);
    ARCameraComponent& rig = BuildRig();
    HoldUpright(rig);
    // One frame runs before the pause so that the transform holds a computed rotation when it is
    // frozen.
    m_runtime.Step();
    rig.SetGyroPaused(true);
    const Quaternion frozen = rig.GetTransform().LocalRotation();
    Script().KeyDown(engine::KeyCode::RightArrow);
    m_runtime.RunFrames(30);

    EXPECT_EQ(rig.GetTransform().LocalRotation(), frozen);
    EXPECT_NEAR(Yaw(rig.FinalCameraRotation()), 50.0f, kDegrees);
}

TEST_F(ARCameraComponentTest, LooksAtATargetOnceTheGyroscopeGivesAnAttitude) {
    Gyro().SetAttitude(Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    ARCameraComponent& rig = BuildRig();
    rig.StartLookAt({5.0f, 0.0f, 0.0f});
    m_runtime.RunFrames(3);
    // The request is kept, not dropped: the same StartLookAt takes effect below, without a second
    // call, once an attitude arrives.
    EXPECT_EQ(rig.LookAtRotation(), Quaternion::Identity()) << "it waits for an attitude";

    HoldUpright(rig);
    // More than one frame is needed, because the frame that first sees the attitude does not yet
    // turn the view by it.
    m_runtime.RunFrames(3);
    EXPECT_EQ(rig.MovementOffset(), rig.LookAtRotation());
    ExpectSameDirection(rig.FinalCameraRotation() * Vector3::Forward(), Vector3::Right());
}

// A camera angle and reversal, with whether the rig's recording orientation should then be the
// identity. That last flag also selects the results expected in the test.
struct RecordingCase {
    const char* m_name;
    int m_videoRotationAngle;
    bool m_reversed;
    bool m_recordsAsIdentity;
};

class ARCameraRecordingTest : public ARCameraComponentTest, public testing::WithParamInterface<RecordingCase> {};

TEST_P(ARCameraRecordingTest, AddsAHalfRollAndMirrorsTheLookAtOnlyWhenTheRecordingIsTheIdentity) {
    const RecordingCase& row = GetParam();
    m_sdk.SetDeviceVideoRotationAngle(row.m_videoRotationAngle);
    ARCameraComponent& rig = BuildRig();
    // Reversing comes after the build and still changes the recording orientation: at 90 degrees
    // it is the identity when reversed and not otherwise.
    m_model->Reverse(row.m_reversed);
    EXPECT_EQ(Quaternion::Angle(rig.DeviceRecordingOrientation(), Quaternion::Identity()) < 0.01f,
              row.m_recordsAsIdentity);

    const Quaternion turn = Quaternion::Euler(10.0f, 20.0f, 0.0f);
    // The half roll is multiplied on the right, so it turns the view about its own forward axis
    // and leaves the direction it looks in unchanged.
    const Quaternion roll = row.m_recordsAsIdentity ? Quaternion::Euler(0.0f, 0.0f, 180.0f) : Quaternion::Identity();
    EXPECT_EQ(rig.TranslateRotation(turn), turn * roll);
    EXPECT_EQ(rig.TranslateLookAt({1.0f, 0.0f, 1.0f}), Quaternion::LookRotation({1.0f, 0.0f, 1.0f}) * roll);

    // Called after Reverse, because the attitude it sets depends on the reversal and on the
    // recording orientation.
    HoldUpright(rig);
    m_runtime.Step();
    rig.StartLookAt({5.0f, 0.0f, 0.0f});
    m_runtime.Step();
    // The target lies a quarter turn to the right; a mirrored yaw turns the view to the left instead.
    EXPECT_NEAR(Yaw(rig.LookAtRotation()), row.m_recordsAsIdentity ? 270.0f : 90.0f, kDegrees);
}

// Two rows share the angle 90 and differ just in the reversal, so they show that the angle alone
// does not decide the outcome.
INSTANTIATE_TEST_SUITE_P(Table, ARCameraRecordingTest,
                         testing::Values(RecordingCase{"Upright", 0, false, false},
                                         RecordingCase{"Turned270", 270, false, true},
                                         RecordingCase{"Turned90Reversed", 90, true, true},
                                         RecordingCase{"Turned90", 90, false, false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace services
