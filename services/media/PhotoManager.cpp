/*
 * Drives the torch, the focus and photo capture through the current AR camera SDK and a recorder
 * it does not own. Before each photo it checks whether a recorder that is an engine component
 * still exists.
 */
#include "services/media/PhotoManager.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "frame/photo/IScreenRecorder.h"
#include "platform/ar/ARCameraSdk.h"

namespace services {

PhotoManager::PhotoManager(IScreenRecorder* a_screenRecorder) : m_screenRecorder(a_screenRecorder) {
    // A null recorder, or one that is not a component, fails the cast and leaves m_isComponent
    // false.
    if (auto* component = dynamic_cast<engine::Component*>(a_screenRecorder)) {
        m_recorderComponent = component;
        m_isComponent = true;
    }
    SetFlashOn(false);
}

PhotoManager::~PhotoManager() {
    // Skips the SDK call when the torch is already off, after Dispose, or once no SDK is installed
    // to receive it.
    if (!m_disposed && m_flashActive && platform::ARCameraSdk::IsInstalled()) Dispose();
}

IScreenRecorder* PhotoManager::LiveRecorder() const {
    // The flag is needed because an empty reference alone could also mean the recorder was never a
    // component.
    if (m_isComponent && m_recorderComponent == nullptr) return nullptr;
    return m_screenRecorder;
}

std::shared_ptr<engine::Texture2D> PhotoManager::TakePhoto(int a_width, int a_height) {
    IScreenRecorder* recorder = LiveRecorder();
    if (!recorder) {
        engine::Log::Error("PhotoManager: there is no screen recorder to take the photo with; build the AR rig first");
        return nullptr;
    }
    return recorder->TakePhoto(a_width, a_height, nullptr, nullptr);
}

void PhotoManager::SetFlashOn(bool a_on) {
    platform::ARCameraSdk::Current().SetFlashTorchMode(a_on);
    m_flashActive = a_on;
}

void PhotoManager::SetAutoFocus() {
    platform::ARCameraSdk::Current().SetFocusMode(platform::ARFocusMode::ContinuousAuto);
}

void PhotoManager::Dispose() {
    m_disposed = true;
    SetFlashOn(false);
}

} // namespace services
