#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "services/media/IPhotoManager.h"

namespace engine {
class Component;
}

namespace services {

class IScreenRecorder;

// Drives the camera while the take-photo component is open, over the AR camera's screen recorder
// (IARManager::ScreenRecorder) and the installed AR camera SDK.
//
//   PhotoManager photos(arManager.ScreenRecorder());   // the torch goes off
//   photos.SetAutoFocus();  photos.SetFlashCamera(true);
//   const auto photo = photos.TakePhoto(engine::Screen::Width(), engine::Screen::Height());
//   photos.Dispose();                                  // the torch goes off again
//
// The photo is the recorder's own camera's view, with the recorder's own object hidden. Its end, by
// Dispose or by going away, leaves the torch off. The recorder is observed: a recorder component
// destroyed meanwhile gives no photo. A device without a torch stays dark, though IsFlashOn reads what
// was asked. Main thread only.
class PhotoManager final : public IPhotoManager {
public:
    explicit PhotoManager(IScreenRecorder* a_screenRecorder);
    ~PhotoManager() override;

    // IPhotoManager.
    [[nodiscard]] std::shared_ptr<engine::Texture2D> TakePhoto(int a_width, int a_height) override;
    [[nodiscard]] bool IsFlashOn() const override { return m_flashActive; }
    void SetFlashCamera(bool a_enable) override { SetFlashOn(a_enable); }
    void SetAutoFocus() override;
    void Dispose() override;

private:
    // The torch is switched first; the flag then takes the value asked for.
    void SetFlashOn(bool a_on);
    [[nodiscard]] IScreenRecorder* LiveRecorder() const;

    IScreenRecorder* m_screenRecorder{};
    // Set when the recorder is a component, so that a destroyed one reads as gone.
    engine::Ref<engine::Component> m_recorderComponent{};
    bool m_isComponent{};
    bool m_flashActive{};
    bool m_disposed{};
};

} // namespace services
