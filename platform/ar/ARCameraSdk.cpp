/*
 * Keeps the state of a simulated AR camera and logs the calls made on it. InitializeRuntime has to
 * come before StartCamera, which then notifies the registered callbacks synchronously.
 */
#include "platform/ar/ARCameraSdk.h"

#include <utility>

#include "engine/core/Log.h"

namespace platform {

ARCameraSdk::~ARCameraSdk() {
    engine::ServiceSlot<ARCameraSdk>::Forget(*this);
}

void ARCameraSdk::InitializeRuntime() {
    m_calls.push_back(Call::InitializeRuntime);
    m_runtimeInitialized = true;
}

void ARCameraSdk::RegisterCameraStartedCallback(std::function<void()> a_callback) {
    // Empty functions are left out, because calling one in StartCamera would throw.
    if (a_callback) m_cameraStartedCallbacks.push_back(std::move(a_callback));
}

void ARCameraSdk::StartCamera() {
    if (!m_runtimeInitialized) {
        engine::Log::Warning(
            "AR camera SDK: the camera cannot start before the runtime is initialised; initialise it first");
        return;
    }
    m_calls.push_back(Call::StartCamera);
    // Set before the callbacks run, so they already see the camera as started. A repeated start is
    // not filtered: it is logged and notifies again.
    m_cameraStarted = true;
    // A snapshot: a callback may register another, which waits for the next start.
    const std::vector<std::function<void()>> callbacks = m_cameraStartedCallbacks;
    for (const std::function<void()>& callback : callbacks)
        callback();
}

void ARCameraSdk::StopCamera() {
    // A stop without a running camera leaves no entry in the log.
    if (!m_cameraStarted) return;
    m_calls.push_back(Call::StopCamera);
    m_cameraStarted = false;
}

bool ARCameraSdk::SetFocusMode(ARFocusMode a_mode) {
    m_calls.push_back(Call::SetFocusMode);
    m_focusMode = a_mode;
    return true;
}

bool ARCameraSdk::SetFlashTorchMode(bool a_on) {
    m_calls.push_back(Call::SetTorchMode);
    // The request is already logged when it is refused. Switching off succeeds even without a
    // torch.
    if (a_on && !m_hasTorch) return false;
    m_torchOn = a_on;
    return true;
}

void ARCameraSdk::PlayDeviceCamera() {
    m_calls.push_back(Call::PlayDeviceCamera);
    m_deviceCameraPlaying = true;
}

void ARCameraSdk::StopDeviceCamera() {
    m_calls.push_back(Call::StopDeviceCamera);
    m_deviceCameraPlaying = false;
}

} // namespace platform
