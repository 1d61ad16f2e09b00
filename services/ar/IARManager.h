#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class PostProcessingBehaviour;
} // namespace engine

namespace frame {
class ARViewConfig;
}

namespace services {

class ARCameraComponent;
class IScreenRecorder;

// The one AR camera rig shared by every screen: the navigator builds it once, then restarts it with each
// screen's settings or puts it to sleep; games and screens use its camera and rotation helpers. ARManager
// implements it.
//
//   arManager.InitializeCamera(*controller.ARCamera());     // once per process
//   arManager.RestartAR(config);  arManager.SleepAR();       // on every screen change
//   pimbo.SetRotation(arManager.TranslateRotation(arManager.GetCamera()->GetTransform().Rotation()));
//
// Before the rig is built the queries answer nothing (null, the identity, the rotation unchanged) and
// the operations do nothing. Main thread only.
class IARManager {
public:
    IARManager() = default;
    virtual ~IARManager() = default;
    IARManager(const IARManager&) = delete;
    IARManager& operator=(const IARManager&) = delete;

    // Reading the rig.
    [[nodiscard]] virtual engine::Vector3 TransformUp() const = 0;
    [[nodiscard]] virtual bool Initialized() const = 0;
    [[nodiscard]] virtual IScreenRecorder* ScreenRecorder() const = 0;
    [[nodiscard]] virtual engine::Camera* GetCamera() const = 0;

    // Turning.
    virtual void PauseARRotation(bool a_pause) = 0;
    virtual void SetOffsetToLookAt(engine::Vector3 a_target) = 0;
    [[nodiscard]] virtual engine::Quaternion GetCameraRotation() const = 0;
    [[nodiscard]] virtual engine::Quaternion TranslateLookAt(engine::Vector3 a_lookDirection) const = 0;
    [[nodiscard]] virtual engine::Quaternion TranslateRotation(engine::Quaternion a_rotation) const = 0;
    virtual void ReverseCamera(bool a_doReverse) = 0;

    // Life of the rig.
    virtual void InitializeCamera(const ARCameraComponent& a_template) = 0;
    virtual void RestartAR(const frame::ARViewConfig& a_controllerARView) = 0;
    virtual void SleepAR() = 0;
    // The AR camera's post-processing, added when there is none; throws std::logic_error without a rig camera.
    virtual engine::PostProcessingBehaviour& AddPostProcessingBehaviour() = 0;
};

} // namespace services
