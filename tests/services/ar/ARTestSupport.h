#pragma once
// Test helpers for the AR rig: a runtime with the engine's input and device and an installed AR camera
// SDK, a rig template built in code as the real one is laid out, a recording screen recorder, and the
// app's "Main Camera".

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Objects.h"
#include "engine/device/DeviceSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "frame/photo/IScreenRecorder.h"
#include "platform/ar/ARBackgroundPlane.h"
#include "platform/ar/ARCameraBehaviour.h"
#include "platform/ar/ARCameraSdk.h"
#include "services/ar/ARCameraComponent.h"
#include "tests/engine/core/RecordingComponent.h"
#include "tests/support/TemporaryFolder.h"

namespace services::test {

// Hands out a texture of the asked size and records each photo's arguments.
class FakeScreenRecorder final : public engine::CopyableComponent<FakeScreenRecorder>, public IScreenRecorder {
public:
    struct Photo {
        int m_width{};
        int m_height{};
        engine::Camera* m_camera{};
        engine::SceneObject* m_objectToHide{};
    };

    [[nodiscard]] std::shared_ptr<engine::Texture2D> TakePhoto(int a_width, int a_height, engine::Camera* a_camera,
                                                               engine::SceneObject* a_objectToHide) override {
        m_photos.push_back({a_width, a_height, a_camera, a_objectToHide});
        return std::make_shared<engine::Texture2D>(a_width, a_height);
    }

    std::vector<Photo> m_photos{};
};

class ARFixture : public engine::test::RuntimeFixture {
protected:
    ARFixture() {
        m_rigRoot.AddComponent<FakeScreenRecorder>();
        engine::SceneObject& camera = m_rigRoot.CreateChild("ARCamera");
        camera.AddComponent<platform::ARCameraBehaviour>();
        camera.AddComponent<engine::Camera>();
        camera.CreateChild("BackgroundPlane").AddComponent<platform::ARBackgroundPlane>();
    }

    [[nodiscard]] engine::Gyroscope& Gyro() { return m_input.State().Gyro(); }
    [[nodiscard]] engine::ScriptedInput& Script() { return m_input.State().Script(); }

    tests::TemporaryFolder m_folder;
    engine::DeviceSystem& m_device{engine::DeviceSystem::AddTo(m_runtime, m_folder.Path())};
    engine::InputSystem& m_input{engine::InputSystem::AddTo(m_runtime)};
    platform::ARCameraSdk m_sdk;
    platform::ARCameraSdk::Installation m_installedSdk{m_sdk};
    // The rig template, outside the scene as templates are.
    engine::SceneObject m_rigRoot{"ARCamera"};
    ARCameraComponent& m_rigTemplate{m_rigRoot.AddComponent<ARCameraComponent>()};
};

} // namespace services::test
