#pragma once

#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "services/ar/ARCameraComponentModel.h"

namespace engine {
class Gyroscope;
}

namespace services {

// The AR camera rig's component, on the rig's root object: it turns the rig each frame from the
// gyroscope, after a yaw offset the user adds by dragging (or, in testing, with the arrow keys), and can
// flip the view upside down.
//
//   ARCameraComponent& rig = engine::Instantiate(rigTemplate);
//   rig.Construct(std::make_shared<ARCameraComponentModel>());   // enables the gyroscope, measures the camera
//   runtime.Step();                                              // the rig follows the phone
//
// A gyroscope that gives no attitude (all four components 0) is followed by integrating its yaw rate
// around gravity, where the user's offset plays no part; the first frame with an attitude switches the
// rig to the attitude for good. Construct needs the engine's input and device and an installed AR
// camera SDK. Main thread only.
class ARCameraComponent final
    : public engine::CopyableComponent<ARCameraComponent, frame::ZVKViewPart<ARCameraComponentModel>> {
public:
    static constexpr float ARROW_KEY_DEGREES_PER_SECOND = 100.0f;
    static constexpr float DRAG_DEGREES_PER_PIXEL = -0.1f;

    ARCameraComponent() = default;
    ARCameraComponent(const ARCameraComponent& a_other) = default;

    // Rotation.
    // The rotation of the last frame; computed also while the rig is paused.
    [[nodiscard]] engine::Quaternion FinalCameraRotation() const noexcept { return m_finalCameraRotation; }
    // With a camera image turned so that the recording orientation is the identity, the view needs a
    // half turn about its forward axis; otherwise a rotation passes unchanged.
    [[nodiscard]] engine::Quaternion TranslateRotation(engine::Quaternion a_rotation) const;
    [[nodiscard]] engine::Quaternion TranslateLookAt(engine::Vector3 a_lookDirection) const;
    // While paused the rig keeps its rotation.
    void SetGyroPaused(bool a_paused) noexcept { m_gyroPaused = a_paused; }
    // Sets the user's offset so that the view faces a_target, once the gyroscope gives an attitude.
    void StartLookAt(engine::Vector3 a_target);

    // What the rotation is made of.
    [[nodiscard]] engine::Quaternion MovementOffset() const noexcept { return m_movementOffset; }
    [[nodiscard]] engine::Quaternion LookAtRotation() const noexcept { return m_lookAtRotation; }
    [[nodiscard]] float RotationY() const noexcept { return m_rotationY; }
    [[nodiscard]] bool GyroAttitudeWorks() const noexcept { return m_gyroAttitudeWorks; }
    [[nodiscard]] int VideoRotationAngle() const noexcept { return m_videoRotationAngle; }
    [[nodiscard]] engine::Quaternion DeviceRecordingOrientation() const;

protected:
    void OnConstruct() override;
    void OnFrame() override;

private:
    void FrameStep();
    void RotateWithArrowKeys();
    void RotateWithDrag();
    [[nodiscard]] bool Reversed() const;
    [[nodiscard]] engine::Quaternion CameraOrientationOffset() const;
    [[nodiscard]] engine::Quaternion GyroscopeRotation() const;
    [[nodiscard]] engine::Quaternion CalculateActualAttitudeRotation() const;
    [[nodiscard]] engine::Quaternion CalculateActualNoAttitudeRotation();
    [[nodiscard]] bool RecordsAsIdentity() const;
    void OnReverse(const bool& a_reversed);
    void SetAutoFocus();
    [[nodiscard]] engine::Routine LookAtRoutine(engine::Vector3 a_target);

    engine::Gyroscope* m_gyro{};
    bool m_gyroPaused{};
    engine::Quaternion m_movementOffset{engine::Quaternion::Identity()};
    bool m_deviceRecordingRotationSpecified{};
    engine::Quaternion m_lookAtRotation{engine::Quaternion::Identity()};
    bool m_wasPressingMouse{};
    engine::Vector3 m_lastDragPos{};
    engine::Quaternion m_finalCameraRotation{engine::Quaternion::Identity()};
    int m_videoRotationAngle{};
    float m_rotationY{};
    bool m_gyroAttitudeWorks{};
};

} // namespace services
