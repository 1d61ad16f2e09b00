/*
 * Builds the rig's rotation from a yaw offset, a quarter-turn tilt, the gyroscope's attitude and
 * the angle at which the camera records. OnConstruct prepares the gyroscope and the video angle
 * before the first FrameStep. Each step puts input into m_movementOffset, picks one of two
 * calculations and hands the result to the transform unless paused. StartLookAt and OnReverse do
 * not turn the rig themselves: they replace m_movementOffset, which the attitude calculation reads
 * on a later step.
 */
#include "services/ar/ARCameraComponent.h"

#include <cmath>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "platform/ar/ARCameraSdk.h"

namespace services {
namespace {

constexpr float RADIANS_TO_DEGREES = 57.29578f;

// Exact, as the sensor reports a missing attitude.
[[nodiscard]] bool IsAllZero(const engine::Quaternion& a_attitude) {
    return a_attitude.x == 0.0f && a_attitude.y == 0.0f && a_attitude.z == 0.0f && a_attitude.w == 0.0f;
}

} // namespace

void ARCameraComponent::OnConstruct() {
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().Reversed().Subscribe(frame::Listener<bool>::Bind<&ARCameraComponent::OnReverse>(*this)), Disposables());

    m_gyro = &engine::Input::Gyro();
    m_gyro->SetEnabled(true);
    engine::Screen::SetSleepTimeout(engine::ScreenState::NeverSleep);

    platform::ARCameraSdk& sdk = platform::ARCameraSdk::Current();
    sdk.RegisterCameraStartedCallback(engine::BindToLifetime(GetLifetime(), [this] { SetAutoFocus(); }));

    // The angle is read while the device camera plays. A copied rig copies both the flag and the
    // angle, so it does not measure again.
    if (!m_deviceRecordingRotationSpecified) {
        m_deviceRecordingRotationSpecified = true;
        sdk.PlayDeviceCamera();
        m_videoRotationAngle = sdk.VideoRotationAngle();
        sdk.StopDeviceCamera();
    }
    FrameStep();
}

void ARCameraComponent::OnFrame() {
    // m_gyro is null until OnConstruct has run, and FrameStep uses it unchecked.
    if (m_gyro) FrameStep();
}

void ARCameraComponent::FrameStep() {
    if (Model().TestingRotate()) RotateWithArrowKeys();
    RotateWithDrag();

    // Normalised because CameraOrientationOffset has length sqrt(2), which the product inherits.
    // The flag is updated after this choice, so the first frame with an attitude still uses the
    // yaw rate and the next one switches.
    m_finalCameraRotation =
        (m_gyroAttitudeWorks ? CalculateActualAttitudeRotation() : CalculateActualNoAttitudeRotation()).Normalized();
    if (!IsAllZero(m_gyro->Attitude())) m_gyroAttitudeWorks = true;

    // Input and calculation go on during a pause, so the rig jumps to the current rotation when it
    // ends.
    if (!m_gyroPaused) GetTransform().SetLocalRotation(m_finalCameraRotation);
}

void ARCameraComponent::RotateWithArrowKeys() {
    const float step = engine::Time::DeltaTime() * ARROW_KEY_DEGREES_PER_SECOND;
    if (engine::Input::GetKey(engine::KeyCode::RightArrow))
        m_movementOffset = m_movementOffset * engine::Quaternion::Euler(0.0f, step, 0.0f);
    if (engine::Input::GetKey(engine::KeyCode::LeftArrow))
        m_movementOffset = m_movementOffset * engine::Quaternion::Euler(0.0f, -step, 0.0f);
}

void ARCameraComponent::RotateWithDrag() {
    if (!Model().AllowRotate() || !engine::Input::GetMouseButton(0)) {
        m_wasPressingMouse = false;
        return;
    }
    const engine::Vector3 position = engine::Input::MousePosition();
    // A new press starts at its own position, so its first delta is 0; otherwise the view would
    // jump by the distance from the last drag's end.
    if (!m_wasPressingMouse) {
        m_wasPressingMouse = true;
        m_lastDragPos = position;
    }
    const engine::Vector3 delta = position - m_lastDragPos;
    m_lastDragPos = position;
    m_movementOffset = m_movementOffset * engine::Quaternion::Euler(0.0f, delta.x * DRAG_DEGREES_PER_PIXEL, 0.0f);
}

bool ARCameraComponent::Reversed() const {
    return Model().Reversed().Value();
}

// A turn of 90 degrees about x, or of -90 when reversed, scaled by sqrt(2).
engine::Quaternion ARCameraComponent::CameraOrientationOffset() const {
    // Not a unit quaternion, as the rig has always used it; the products are normalised where they are used.
    return Reversed() ? engine::Quaternion(1.0f, 0.0f, 0.0f, -1.0f) : engine::Quaternion(1.0f, 0.0f, 0.0f, 1.0f);
}

engine::Quaternion ARCameraComponent::GyroscopeRotation() const {
    return m_gyro->Attitude();
}

engine::Quaternion ARCameraComponent::DeviceRecordingOrientation() const {
    // A video angle of 90 gives 180 degrees, or 360 when reversed; 270 gives 360, or 540 when
    // reversed.
    return engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(m_videoRotationAngle + (Reversed() ? 270 : 90)));
}

engine::Quaternion ARCameraComponent::CalculateActualAttitudeRotation() const {
    // The offset stands leftmost, so multiplying by the inverse of the other three factors
    // recovers it, as OnReverse and LookAtRoutine do.
    return m_movementOffset * CameraOrientationOffset() * GyroscopeRotation() * DeviceRecordingOrientation();
}

engine::Quaternion ARCameraComponent::CalculateActualNoAttitudeRotation() {
    // Integrates radians per second into degrees with the sign turned: 0.5 over 0.02 s adds about
    // -0.57.
    m_rotationY += m_gyro->RotationRateUnbiased().y * -RADIANS_TO_DEGREES * engine::Time::DeltaTime();
    // fmod keeps the sign, so 365 becomes 5 and -365 becomes -5.
    if (std::fabs(m_rotationY) > 360.0f) m_rotationY = std::fmod(m_rotationY, 360.0f);

    const engine::Vector3 gravity = m_gyro->Gravity();
    const float down = gravity.y < 0.0f ? 1.0f : -1.0f;
    const engine::Quaternion turn =
        engine::Quaternion::Euler(0.0f, down * m_rotationY, 0.0f) * engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f);
    // Gravity's x is left out, so a sideways tilt does not swing the heading. Gravity (0, -1, 0)
    // with no yaw gives the level forward (0, 0, 1).
    const engine::Vector3 forward = turn * engine::Vector3(0.0f, gravity.y, gravity.z);
    return engine::Quaternion::LookRotation(forward, engine::Vector3(0.0f, down, 0.0f));
}

bool ARCameraComponent::RecordsAsIdentity() const {
    return std::fabs(std::fmod(DeviceRecordingOrientation().EulerAngles().z, 360.0f)) < 1.0f;
}

engine::Quaternion ARCameraComponent::TranslateRotation(engine::Quaternion a_rotation) const {
    return RecordsAsIdentity() ? a_rotation * engine::Quaternion::Euler(0.0f, 0.0f, 180.0f) : a_rotation;
}

engine::Quaternion ARCameraComponent::TranslateLookAt(engine::Vector3 a_lookDirection) const {
    const engine::Quaternion look = engine::Quaternion::LookRotation(a_lookDirection, engine::Vector3::Up());
    return RecordsAsIdentity() ? look * engine::Quaternion::Euler(0.0f, 0.0f, 180.0f) : look;
}

void ARCameraComponent::OnReverse(const bool& /*a_reversed*/) {
    // Keeps the heading across the flip: the yaw the view has now, without the parts the flip changes.
    const engine::Quaternion withoutOffset =
        m_finalCameraRotation *
        engine::Quaternion::Inverse(CameraOrientationOffset() * GyroscopeRotation() * DeviceRecordingOrientation());
    // A pitch or roll left in the offset would tilt the view, and dragging, which adds yaw alone,
    // could not take it out.
    m_movementOffset = engine::Quaternion::Euler(0.0f, withoutOffset.EulerAngles().y, 0.0f);
}

void ARCameraComponent::SetAutoFocus() {
    platform::ARCameraSdk::Current().SetFocusMode(platform::ARFocusMode::ContinuousAuto);
}

void ARCameraComponent::StartLookAt(engine::Vector3 a_target) {
    if (!m_gyro) {
        engine::Log::Warning(
            "ARCameraComponent: a look-at before the rig was constructed does nothing; construct the rig first");
        return;
    }
    StartRoutine(LookAtRoutine(a_target));
}

// a_target is taken by value because the coroutine outlives the call. Until an attitude arrives
// the offset stays as it is.
engine::Routine ARCameraComponent::LookAtRoutine(engine::Vector3 a_target) {
    co_await engine::wait::Until{[this] { return !IsAllZero(m_gyro->Attitude()); }};
    const engine::Quaternion attitude = m_gyro->Attitude();

    const engine::Quaternion other = CameraOrientationOffset() * attitude * DeviceRecordingOrientation();
    const engine::Quaternion lookAt =
        engine::Quaternion::LookRotation(a_target - GetTransform().Position(), engine::Vector3::Up());
    const engine::Quaternion required = lookAt * engine::Quaternion::Inverse(other);
    // Solved from required * other = lookAt, then cut down to yaw: pitch and roll stay with the
    // phone, so the target is met in heading only.
    engine::Quaternion offset = engine::Quaternion::Euler(0.0f, required.EulerAngles().y, 0.0f);
    // The image of a camera that records as the identity is mirrored, and so is the yaw. The test is on
    // the rotation: a video turned by 270 degrees gives a recording of a whole turn, which is the
    // identity although its quaternion is the identity's negative.
    if (RecordsAsIdentity()) offset.w = -offset.w;
    // Replaces the offset, so earlier drags are lost; later ones move it away from
    // m_lookAtRotation.
    m_movementOffset = offset;
    m_lookAtRotation = offset;
}

} // namespace services
