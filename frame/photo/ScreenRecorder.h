#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "frame/photo/IScreenRecorder.h"

namespace engine {
class Camera;
class RenderTexture;
class SceneObject;
class Texture2D;
} // namespace engine

namespace frame {

// Takes photos by rendering a camera into an off-screen buffer and reading the picture back. The AR
// camera rig carries one, which the AR manager hands to the photo manager as its IScreenRecorder; the
// gallery, crop and profile-photo screens have their own for their canvas.
//
//   ScreenRecorder& recorder = rig.AddComponent<ScreenRecorder>();
//   std::shared_ptr<engine::Texture2D> photo = recorder.TakePhoto(750, 1334, nullptr, &hud);  // hud hidden meanwhile
//   const std::filesystem::path file = recorder.UniqueFilename(750, 1334);   // screen_750x1334_N.ppm
//
// Every photo is a texture of its own, owned by the caller: a later capture never overwrites it. With
// optimizeForManyScreenshots the render buffer is kept between photos of the same size and made anew
// when the size changes. Main thread only; TakePhoto renders and reads back within the call.
class ScreenRecorder : public engine::CopyableComponent<ScreenRecorder>, public services::IScreenRecorder {
public:
    enum class Format { RAW = 0, JPG = 1, PNG = 2, PPM = 3 };

    ScreenRecorder();
    ScreenRecorder(const ScreenRecorder& a_other);
    ~ScreenRecorder() override;

    // Capture. A null camera takes camphoto, the first camera on or below the recorder's object; with
    // neither, InvalidOperationError. A non-null object to hide replaces hideUI. The object hidden is
    // back in the active state it had before the capture. Sides outside the texture size rule throw
    // std::invalid_argument.
    [[nodiscard]] std::shared_ptr<engine::Texture2D> TakePhoto(int a_width, int a_height, engine::Camera* a_camera,
                                                               engine::SceneObject* a_objectToHide) override;
    void CaptureScreenshot() { captureScreenshot = true; }

    // A path in the screenshots folder under which no file exists yet: "screen_{w}x{h}_{n}.{format}",
    // the number counting on from the files already there. The folder is made when missing. Without a
    // folder and without an application data folder, InvalidOperationError.
    [[nodiscard]] std::filesystem::path UniqueFilename(int a_width, int a_height);
    // Where the screenshots folder goes when folder is empty.
    void SetApplicationDataFolder(std::filesystem::path a_folder) { m_applicationDataFolder = std::move(a_folder); }

    // The render buffer kept for the next photo, or null.
    [[nodiscard]] const engine::RenderTexture* KeptRenderTexture() const { return renderTexture.get(); }

    // Settings, as templates give them.
    bool optimizeForManyScreenshots{true};
    Format format{Format::PPM};
    std::filesystem::path folder;

protected:
    void OnEnable() override;

private:
    [[nodiscard]] engine::Routine PlayAnimationSoon();
    // Makes the render buffer when there is none or it has another size.
    void PrepareBuffer(int a_width, int a_height);
    [[nodiscard]] engine::Camera& CameraFor(engine::Camera* a_camera);

    engine::Rect rect{};
    std::unique_ptr<engine::RenderTexture> renderTexture;
    // The last photo handed out; the caller shares it and nothing writes to it again.
    std::shared_ptr<engine::Texture2D> screenShot;
    int counter{};
    bool m_counterCounted{};
    engine::Ref<engine::Camera> camphoto{};
    engine::Ref<engine::SceneObject> hideUI{};
    bool captureScreenshot{};
    std::filesystem::path m_applicationDataFolder;
};

} // namespace frame
