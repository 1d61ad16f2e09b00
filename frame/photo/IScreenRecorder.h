#pragma once

#include <memory>

namespace engine {
class Camera;
class SceneObject;
class Texture2D;
} // namespace engine

namespace services {

// What the AR rig and the photo manager need of the screen recorder on the rig's root object: a photo
// of what a camera sees. The recorder component implements it.
//
//   const std::shared_ptr<engine::Texture2D> photo = recorder.TakePhoto(engine::Screen::Width(),
//   engine::Screen::Height(), nullptr, nullptr);
//
// A null camera takes the recorder's own; a null object to hide keeps the last one given. Main thread only.
class IScreenRecorder {
public:
    virtual ~IScreenRecorder() = default;
    IScreenRecorder& operator=(const IScreenRecorder&) = delete;

    [[nodiscard]] virtual std::shared_ptr<engine::Texture2D>
    TakePhoto(int a_width, int a_height, engine::Camera* a_camera, engine::SceneObject* a_objectToHide) = 0;

protected:
    IScreenRecorder() = default;
    // The recorder is a component, copied when its template is instantiated.
    IScreenRecorder(const IScreenRecorder&) = default;
};

} // namespace services
