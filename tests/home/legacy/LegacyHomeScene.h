#pragma once
// Test helper: the home screens' running scene with an AR manager that hands out a camera of the scene
// and records where the view is told to look and whether it may turn, for the older home and the house.
//
//   class MyLegacyTest : public home::test::LegacyHomeScene {};
//   m_camera.GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));   // the phone's heading

#include <memory>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "frame/application/GameComponents.h"
#include "platform/nativeplugins/NativePermissions.h"
#include "services/ar/IARManager.h"
#include "tests/home/carousel/HomeScreenScene.h"

namespace home::test {

class RecordingARManager final : public services::IARManager {
public:
    struct Calls {
        std::vector<engine::Vector3> m_lookAt;
        std::vector<bool> m_paused;
        // Where the phone points, as the rig reads it from the gyroscope.
        engine::Quaternion m_phoneRotation{engine::Quaternion::Identity()};
    };

    RecordingARManager(engine::Camera* a_camera, Calls& a_calls) : m_camera(a_camera), m_calls(a_calls) {}

    [[nodiscard]] engine::Vector3 TransformUp() const override { return {0.0f, 1.0f, 0.0f}; }
    [[nodiscard]] bool Initialized() const override { return true; }
    [[nodiscard]] services::IScreenRecorder* ScreenRecorder() const override { return nullptr; }
    [[nodiscard]] engine::Camera* GetCamera() const override { return m_camera; }
    void PauseARRotation(bool a_pause) override { m_calls.m_paused.push_back(a_pause); }
    void SetOffsetToLookAt(engine::Vector3 a_target) override { m_calls.m_lookAt.push_back(a_target); }
    [[nodiscard]] engine::Quaternion GetCameraRotation() const override { return m_calls.m_phoneRotation; }
    [[nodiscard]] engine::Quaternion TranslateLookAt(engine::Vector3 a_direction) const override {
        return engine::Quaternion::LookRotation(a_direction);
    }
    [[nodiscard]] engine::Quaternion TranslateRotation(engine::Quaternion a_rotation) const override {
        return a_rotation;
    }
    void ReverseCamera(bool) override {}
    void InitializeCamera(const services::ARCameraComponent&) override {}
    void RestartAR(const frame::ARViewConfig&) override {}
    void SleepAR() override {}
    engine::PostProcessingBehaviour& AddPostProcessingBehaviour() override {
        throw std::logic_error("the recording AR manager has no post-processing");
    }

private:
    engine::Camera* m_camera{};
    Calls& m_calls;
};

class LegacyHomeScene : public HomeScreenScene {
protected:
    LegacyHomeScene() {
        // The screens place the tap game's character and the tournament's prize panel too.
        frame::RegisterGameComponents();
    }
    ~LegacyHomeScene() override { platform::nativeplugins::NativePermissions::Reset(); }

    [[nodiscard]] std::unique_ptr<services::IARManager> NewARManager() {
        return std::make_unique<RecordingARManager>(&m_camera, m_arCalls);
    }
    static void DenyCamera() {
        using platform::nativeplugins::NativePermissions;
        NativePermissions::SetAnswer(platform::nativeplugins::NativePermission::Camera,
                                     platform::nativeplugins::PermissionState::Denied);
    }

    RecordingARManager::Calls m_arCalls;
    engine::SceneObject& m_cameraParent{engine::CreateObject("ARCameraRig")};
    engine::Camera& m_camera{m_cameraParent.CreateChild("ARCamera").AddComponent<engine::Camera>()};
};

} // namespace home::test
