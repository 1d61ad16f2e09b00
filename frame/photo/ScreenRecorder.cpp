/*
 * Renders a camera into an off-screen buffer, copies the pixels into a new texture for the caller
 * and then puts back the active render texture and the hidden object. The found camera and the
 * object to hide are remembered between photos, so later calls can pass null for them. File naming
 * is a separate service: it picks a free path but writes no picture. Enabling the component also
 * starts a delayed animation.
 */
#include "frame/photo/ScreenRecorder.h"

#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "frame/utils/InvalidOperationError.h"

namespace frame {
namespace {

constexpr int kDepthBits = 24;
constexpr double kAnimationDelaySeconds = 0.5;

[[nodiscard]] std::string LowerCaseName(ScreenRecorder::Format a_format) {
    switch (a_format) {
    case ScreenRecorder::Format::RAW:
        return "raw";
    case ScreenRecorder::Format::JPG:
        return "jpg";
    case ScreenRecorder::Format::PNG:
        return "png";
    case ScreenRecorder::Format::PPM:
        return "ppm";
    }
    // Reached only by a number cast to Format that is none of the four, such as 7.
    throw std::out_of_range("ScreenRecorder: unknown format " + std::to_string(static_cast<int>(a_format)));
}

// Counts the files at the top of a_folder named "screen_{w}x{h}*.{extension}".
[[nodiscard]] int CountMatchingFiles(const std::filesystem::path& a_folder, const std::string& a_prefix,
                                     const std::string& a_extension) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(a_folder)) {
        // Folders are passed over even when their name would match, and the iterator does not go
        // down into them.
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (name.starts_with(a_prefix) && name.ends_with("." + a_extension)) ++count;
    }
    return count;
}

} // namespace

// Defined here, as the destructor is, because the unique_ptr member needs RenderTexture to be a
// complete type, and the header only declares it.
ScreenRecorder::ScreenRecorder() = default;

// A copy keeps the settings only: buffers, the last photo and the found camera belong to the original.
ScreenRecorder::ScreenRecorder(const ScreenRecorder& a_other)
    : CopyableComponent(a_other), IScreenRecorder(a_other),
      optimizeForManyScreenshots(a_other.optimizeForManyScreenshots), format(a_other.format), folder(a_other.folder),
      m_applicationDataFolder(a_other.m_applicationDataFolder) {}

ScreenRecorder::~ScreenRecorder() = default;

std::shared_ptr<engine::Texture2D> ScreenRecorder::TakePhoto(int a_width, int a_height, engine::Camera* a_camera,
                                                             engine::SceneObject* a_objectToHide) {
    // The camera and the buffer are settled before anything in the scene is touched: both steps
    // can throw, and the object to hide must not be left hidden by that.
    engine::Camera& camera = CameraFor(a_camera);
    // Kept for later photos: a call with null hides this same object again.
    if (a_objectToHide != nullptr) hideUI = engine::Ref<engine::SceneObject>(a_objectToHide);
    captureScreenshot = false;
    PrepareBuffer(a_width, a_height);

    // The object goes back to the state it had: a panel that was already hidden stays hidden.
    engine::SceneObject* hidden = hideUI ? &*hideUI : nullptr;
    const bool wasActive = hidden != nullptr && hidden->ActiveSelf();
    if (hidden != nullptr) hidden->SetActive(false);

    // Remembered because the read below needs the photo's buffer to be the active one, while other
    // rendering may rely on the texture that was active before.
    engine::RenderTexture* const previousActive = engine::RenderTexture::Active();
    camera.SetTargetTexture(renderTexture.get());
    // The object has to be hidden before this and shown again only afterwards, or it would appear
    // in the photo.
    camera.Render();
    engine::RenderTexture::SetActive(renderTexture.get());

    auto photo = std::make_shared<engine::Texture2D>(a_width, a_height, engine::TextureFormat::RGB24,
                                                     engine::TextureMipChain::Without);
    photo->ReadPixels(rect, 0, 0);
    photo->Apply();

    if (hidden != nullptr && hideUI) hidden->SetActive(wasActive);
    camera.SetTargetTexture(nullptr);
    engine::RenderTexture::SetActive(previousActive);

    screenShot = photo;
    // Without the optimisation nothing is held between photos, and the next call makes a new
    // buffer. The local pointer keeps the photo alive for the caller after screenShot lets go of
    // it.
    if (!optimizeForManyScreenshots) {
        renderTexture.reset();
        screenShot.reset();
    }
    return photo;
}

std::filesystem::path ScreenRecorder::UniqueFilename(int a_width, int a_height) {
    if (folder.empty()) {
        if (m_applicationDataFolder.empty())
            throw InvalidOperationError("ScreenRecorder::UniqueFilename: no folder and no application data folder; "
                                        "set one before asking for a file name");
        // The default is stored in folder, so an application data folder set after the first name
        // has been made no longer has an effect.
        folder = m_applicationDataFolder / "screenshots";
    }
    std::filesystem::create_directories(folder);

    const std::string size = std::to_string(a_width) + "x" + std::to_string(a_height);
    const std::string extension = LowerCaseName(format);
    // The folder is counted once per recorder; later calls go on from the counter, even when the
    // size or format has changed.
    if (!m_counterCounted) {
        counter = CountMatchingFiles(folder, "screen_" + size, extension);
        m_counterCounted = true;
    }
    // The count of files only guesses the next number: with a gap in the numbering that number is taken,
    // so the name is probed until it is free and no photo is overwritten.
    std::filesystem::path candidate;
    std::error_code error;
    // With numbers 0, 1 and 3 on disk the count is 3; number 3 is taken, so 4 is returned and the
    // counter is left at 5.
    do {
        candidate = folder / ("screen_" + size + "_" + std::to_string(counter) + "." + extension);
        // Advanced for a free name too, so two calls in a row give different paths even if the
        // first file has not been written yet.
        ++counter;
    } while (std::filesystem::exists(candidate, error));
    return candidate;
}

void ScreenRecorder::OnEnable() {
    // Runs at each enabling, so the animation is started again whenever the component is switched
    // back on.
    StartRoutine(PlayAnimationSoon());
}

engine::Routine ScreenRecorder::PlayAnimationSoon() {
    co_await engine::wait::Seconds{kAnimationDelaySeconds};
    // Looked up after the wait, so an animation added in the meantime is found; an object without
    // one is left alone.
    if (auto* animation = Object().GetComponent<engine::Animation>()) static_cast<void>(animation->Play());
}

void ScreenRecorder::PrepareBuffer(int a_width, int a_height) {
    // A buffer of another size would read the wrong area: a new size gets a new buffer.
    if (renderTexture && renderTexture->Width() == a_width && renderTexture->Height() == a_height) return;
    rect = engine::Rect(0.0f, 0.0f, static_cast<float>(a_width), static_cast<float>(a_height));
    renderTexture = std::make_unique<engine::RenderTexture>(a_width, a_height, kDepthBits);
}

engine::Camera& ScreenRecorder::CameraFor(engine::Camera* a_camera) {
    // A camera given by the caller is used for this photo only and does not replace the remembered
    // one.
    if (a_camera != nullptr) return *a_camera;
    if (!camphoto) {
        // Inactive objects are searched too, so a camera that is switched off in the scene can
        // still take the photo. The search is repeated on later calls only while no camera is
        // held.
        if (engine::Camera* found = Object().GetComponentInChildren<engine::Camera>(engine::IncludeInactive::Yes))
            camphoto = engine::Ref<engine::Camera>(found);
    }
    if (!camphoto)
        throw InvalidOperationError("ScreenRecorder::TakePhoto: no camera given and none on or below '" +
                                    Object().Name() + "'");
    return *camphoto;
}

} // namespace frame
