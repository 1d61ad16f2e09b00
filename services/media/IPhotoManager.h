#pragma once

#include <memory>

namespace engine {
class Texture2D;
}

namespace services {

// The camera while the player takes a profile photo: the capture, the torch and the focus.
// PhotoManager implements it.
class IPhotoManager {
public:
    IPhotoManager() = default;
    virtual ~IPhotoManager() = default;
    IPhotoManager(const IPhotoManager&) = delete;
    IPhotoManager& operator=(const IPhotoManager&) = delete;

    // A photo of what the AR camera shows, a_width × a_height pixels; null when there is no recorder.
    [[nodiscard]] virtual std::shared_ptr<engine::Texture2D> TakePhoto(int a_width, int a_height) = 0;
    // Whether the torch was last asked to be on.
    [[nodiscard]] virtual bool IsFlashOn() const = 0;
    virtual void SetFlashCamera(bool a_enable) = 0;
    // Continuous autofocus.
    virtual void SetAutoFocus() = 0;
    // Turns the torch off.
    virtual void Dispose() = 0;
};

} // namespace services
