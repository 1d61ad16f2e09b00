/*
 * Builds the AR rig from a template, keeps references to its parts in static members, and switches
 * drawing between the rig and the app camera. InitializeCamera comes first; RestartAR then wakes
 * the rig for a screen and SleepAR puts it away. Settings reach the rig through the shared model,
 * while pausing and look-at go to the component directly. The rotation helpers forward to the rig
 * and fall back to a plain answer without one.
 */
#include "services/ar/ARManager.h"

#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessingBehaviour.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "frame/mvvm/ARViewConfig.h"
#include "frame/photo/IScreenRecorder.h"
#include "platform/ar/ARBackgroundPlane.h"
#include "platform/ar/ARCameraBehaviour.h"
#include "platform/ar/ARCameraSdk.h"
#include "services/ar/ARCameraComponent.h"
#include "services/ar/ARCameraComponentModel.h"

namespace services {
namespace {

void SetAppCameraEnabled(bool a_enabled) {
    if (engine::Camera* appCamera = frame::ZVKApplicationConfiguration::AppCamera()) appCamera->SetEnabled(a_enabled);
}

void SetAppListenerEnabled(bool a_enabled) {
    if (engine::Camera* appCamera = frame::ZVKApplicationConfiguration::AppCamera())
        if (auto* listener = appCamera->Object().GetComponent<engine::AudioListener>()) listener->SetEnabled(a_enabled);
}

} // namespace

// Goes through TranslateRotation, so where the rig adds its half turn, an unrotated camera gives
// (0, -1, 0).
engine::Vector3 ARManager::TransformUp() const {
    const engine::Camera* camera = s_camera.Get();
    if (!camera) return engine::Vector3::Up();
    return TranslateRotation(camera->GetTransform().Rotation()) * engine::Vector3::Up();
}

IScreenRecorder* ARManager::ScreenRecorder() const {
    // The reference holds the engine component, so the interface is reached by a cross-cast; a
    // null component gives null.
    return dynamic_cast<IScreenRecorder*>(s_screenRecorder.Get());
}

engine::Camera* ARManager::GetCamera() const {
    return s_camera.Get();
}

void ARManager::PauseARRotation(bool a_pause) {
    if (ARCameraComponent* rig = s_arComponent.Get()) rig->SetGyroPaused(a_pause);
}

void ARManager::SetOffsetToLookAt(engine::Vector3 a_target) {
    if (ARCameraComponent* rig = s_arComponent.Get()) rig->StartLookAt(a_target);
}

engine::Quaternion ARManager::GetCameraRotation() const {
    const ARCameraComponent* rig = s_arComponent.Get();
    return rig ? rig->FinalCameraRotation() : engine::Quaternion::Identity();
}

engine::Quaternion ARManager::TranslateLookAt(engine::Vector3 a_lookDirection) const {
    const ARCameraComponent* rig = s_arComponent.Get();
    return rig ? rig->TranslateLookAt(a_lookDirection)
               : engine::Quaternion::LookRotation(a_lookDirection, engine::Vector3::Up());
}

engine::Quaternion ARManager::TranslateRotation(engine::Quaternion a_rotation) const {
    const ARCameraComponent* rig = s_arComponent.Get();
    return rig ? rig->TranslateRotation(a_rotation) : a_rotation;
}

void ARManager::ReverseCamera(bool a_doReverse) {
    if (s_arComponentModel) s_arComponentModel->Reverse(a_doReverse);
}

void ARManager::InitializeCamera(const ARCameraComponent& a_template) {
    platform::ARCameraSdk& sdk = platform::ARCameraSdk::Current();
    if (!sdk.IsRuntimeInitialized()) sdk.InitializeRuntime();

    ARCameraComponent& rig = engine::Instantiate(a_template);
    rig.Object().SetName(RIG_OBJECT_NAME);
    s_arComponent = rig;
    // These three are found or added later, on demand. A reference left from an earlier rig would
    // be taken for this one's and stop that search.
    s_backgroundPlaneBehaviour.Reset();
    s_audioListener.Reset();
    s_postProcessingBehaviour.Reset();

    s_arComponentModel = std::make_shared<ARCameraComponentModel>();
    rig.Construct(s_arComponentModel);

    engine::SceneObject& root = rig.Object();
    // The interface is no engine component by type, so it is cast across to the component that
    // implements it, for the reference to hold.
    s_screenRecorder = dynamic_cast<engine::Component*>(root.GetComponent<IScreenRecorder>());
    s_behaviour = root.GetComponentInChildren<platform::ARCameraBehaviour>(engine::IncludeInactive::Yes);
    s_camera = root.GetComponentInChildren<engine::Camera>(engine::IncludeInactive::Yes);
}

void ARManager::RestartAR(const frame::ARViewConfig& a_controllerARView) {
    ARCameraComponent* rig = s_arComponent.Get();
    if (!rig) {
        engine::Log::Warning("ARManager: RestartAR before the rig was built does nothing; call InitializeCamera first");
        return;
    }
    rig->Object().SetActive(true);
    SetAppCameraEnabled(false);

    // Has to come before RecursiveClean, which spares only what these references point to: with
    // the plane not yet found, its object would be destroyed. A plane that was not found is looked
    // for again on the next restart.
    if (s_backgroundPlaneBehaviour == nullptr && s_behaviour)
        s_backgroundPlaneBehaviour =
            s_behaviour->Object().GetComponentInChildren<platform::ARBackgroundPlane>(engine::IncludeInactive::Yes);

    s_arComponentModel->SetAllowRotate(a_controllerARView.AllowRotate());
    s_arComponentModel->SetTestingRotate(a_controllerARView.TestingRotate());
    // Notifies even when the view was not reversed, so OnReverse reduces the rig's offset to its
    // yaw on every restart.
    s_arComponentModel->Reverse(false);

    // The two listeners are set opposite to each other, so that the rig and the app do not both
    // listen.
    EnableRigListener(a_controllerARView.AudioListener());
    SetAppListenerEnabled(!a_controllerARView.AudioListener());

    if (engine::PostProcessingBehaviour* postProcessing = s_postProcessingBehaviour.Get())
        engine::Destroy(*postProcessing);
    // The component lives on until the end of the frame; dropping the reference now lets
    // AddPostProcessingBehaviour add a new one in the same frame.
    s_postProcessingBehaviour.Reset();

    RecursiveClean(rig->Object());
}

void ARManager::EnableRigListener(bool a_enabled) {
    // The listener is found or added on the first call that enables it; a call to disable before
    // that returns without touching the camera.
    if (s_audioListener == nullptr) {
        if (!a_enabled) return;
        engine::Camera* camera = s_camera.Get();
        if (!camera) return;
        engine::SceneObject& cameraObject = camera->Object();
        engine::AudioListener* listener = cameraObject.GetComponent<engine::AudioListener>();
        s_audioListener = listener ? *listener : cameraObject.AddComponent<engine::AudioListener>();
    }
    s_audioListener->SetEnabled(a_enabled);
}

// Ancestors of a kept object are kept too, since destroying one would take the kept object with
// it. Objects below the background plane are not covered.
bool ARManager::KeepsDuringClean(const engine::SceneObject& a_object) {
    for (const engine::Component* kept : {static_cast<const engine::Component*>(s_behaviour.Get()),
                                          static_cast<const engine::Component*>(s_backgroundPlaneBehaviour.Get())}) {
        if (kept && (&kept->Object() == &a_object || kept->Object().IsChildOf(a_object))) return true;
    }
    return false;
}

// a_object itself stays. A kept child is walked in turn, so extra objects beneath it go as well,
// but components on kept objects remain, which is why RestartAR removes the post-processing
// separately. The IsDestroyed test skips children already marked earlier in the same frame.
void ARManager::RecursiveClean(engine::SceneObject& a_object) {
    // Destroying is deferred to the end of the frame, so the children stay in place during the walk.
    for (std::size_t index = 0; index < a_object.ChildCount(); ++index) {
        engine::SceneObject& child = a_object.GetChild(index);
        if (KeepsDuringClean(child))
            RecursiveClean(child);
        else if (!child.IsDestroyed())
            engine::Destroy(child);
    }
}

void ARManager::SleepAR() {
    // The rig is only deactivated, so RestartAR can wake it without building it again. The app
    // camera is enabled even when there is no rig.
    if (ARCameraComponent* rig = s_arComponent.Get()) rig->Object().SetActive(false);
    SetAppCameraEnabled(true);
}

engine::PostProcessingBehaviour& ARManager::AddPostProcessingBehaviour() {
    // Repeated calls share one component until the next RestartAR removes it, so a screen has to
    // ask for it after the restart.
    if (engine::PostProcessingBehaviour* postProcessing = s_postProcessingBehaviour.Get()) return *postProcessing;
    engine::Camera* camera = s_camera.Get();
    if (!camera)
        throw std::logic_error(
            "ARManager::AddPostProcessingBehaviour: there is no AR camera; call InitializeCamera first");
    engine::PostProcessingBehaviour& added = camera->Object().AddComponent<engine::PostProcessingBehaviour>();
    s_postProcessingBehaviour = added;
    return added;
}

} // namespace services
