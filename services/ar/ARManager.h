#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "frame/subscription/Subscribable.h"
#include "services/ar/IARManager.h"

namespace engine {
class AudioListener;
class Component;
class SceneObject;
} // namespace engine

namespace platform {
class ARBackgroundPlane;
class ARCameraBehaviour;
} // namespace platform

namespace services {

class ARCameraComponentModel;

// Owns the AR camera rig for the whole process. All of its state is static, so every instance drives the
// same rig; the navigator keeps one, and screen models get their own.
//
//   ARManager manager;
//   manager.InitializeCamera(rigTemplate);   // instantiates it as "ARCameraRig" and constructs it
//   manager.RestartAR(screen.ARView());      // wakes it with the screen's settings and cleans it
//   manager.SleepAR();                       // the app camera draws instead
//
// The rig template's root carries ARCameraComponent and the screen recorder (an IScreenRecorder); below
// it are the SDK's camera behaviour with an engine camera, and the SDK's background plane below the
// behaviour's object. The app camera is ZVKApplicationConfiguration::AppCamera. Building the rig needs an
// installed AR camera SDK, the engine's input and device. Main thread only.
class ARManager final : public frame::Subscribable, public IARManager {
public:
    static constexpr const char* RIG_OBJECT_NAME = "ARCameraRig";

    ARManager() = default;

    // IARManager.
    [[nodiscard]] engine::Vector3 TransformUp() const override;
    // Nothing sets it, as ever: false.
    [[nodiscard]] bool Initialized() const override { return false; }
    [[nodiscard]] IScreenRecorder* ScreenRecorder() const override;
    [[nodiscard]] engine::Camera* GetCamera() const override;
    void PauseARRotation(bool a_pause) override;
    void SetOffsetToLookAt(engine::Vector3 a_target) override;
    [[nodiscard]] engine::Quaternion GetCameraRotation() const override;
    [[nodiscard]] engine::Quaternion TranslateLookAt(engine::Vector3 a_lookDirection) const override;
    [[nodiscard]] engine::Quaternion TranslateRotation(engine::Quaternion a_rotation) const override;
    void ReverseCamera(bool a_doReverse) override;
    void InitializeCamera(const ARCameraComponent& a_template) override;
    void RestartAR(const frame::ARViewConfig& a_controllerARView) override;
    void SleepAR() override;
    engine::PostProcessingBehaviour& AddPostProcessingBehaviour() override;

    // The rig, null before InitializeCamera.
    [[nodiscard]] static ARCameraComponent* Rig() { return s_arComponent.Get(); }
    [[nodiscard]] static engine::AudioListener* RigAudioListener() { return s_audioListener.Get(); }
    [[nodiscard]] static const ARCameraComponentModel* RigModel() { return s_arComponentModel.get(); }

private:
    // Destroys every object below a_object that neither is nor leads to the SDK's camera or background plane.
    static void RecursiveClean(engine::SceneObject& a_object);
    [[nodiscard]] static bool KeepsDuringClean(const engine::SceneObject& a_object);
    static void EnableRigListener(bool a_enabled);

    inline static engine::Ref<ARCameraComponent> s_arComponent{};
    inline static engine::Ref<engine::Camera> s_camera{};
    inline static std::shared_ptr<ARCameraComponentModel> s_arComponentModel{};
    inline static engine::Ref<platform::ARBackgroundPlane> s_backgroundPlaneBehaviour{};
    inline static engine::Ref<platform::ARCameraBehaviour> s_behaviour{};
    inline static engine::Ref<engine::AudioListener> s_audioListener{};
    inline static engine::Ref<engine::PostProcessingBehaviour> s_postProcessingBehaviour{};
    // The component behind the recorder, so that a destroyed one reads as gone.
    inline static engine::Ref<engine::Component> s_screenRecorder{};
};

} // namespace services
