#pragma once

#include <functional>
#include <vector>

#include "engine/core/ServiceSlot.h"

namespace platform {

// How the device camera focuses.
enum class ARFocusMode { Normal, TriggerAuto, ContinuousAuto, Infinity, Macro };

// The AR camera SDK stand-in: its runtime, the camera it starts when its camera behaviour is enabled,
// the camera's focus and torch, and the device camera's video image as a web-camera texture shows it.
// It drives no camera; it keeps the state and records every call, so that tests and the player can
// show them.
//
//   platform::ARCameraSdk sdk;
//   platform::ARCameraSdk::Installation installed(sdk);          // game code reaches it through Current()
//   sdk.InitializeRuntime();
//   sdk.RegisterCameraStartedCallback([] {
//   platform::ARCameraSdk::Current().SetFocusMode(platform::ARFocusMode::ContinuousAuto); }); sdk.StartCamera(); //
//   what an enabled ARCameraBehaviour does
//
// The camera starts only once the runtime is initialised, and every start runs the camera-started
// callbacks in the order they were registered. A device without a torch refuses the torch and stays
// dark. Identity type; main thread only. A state that ends while installed uninstalls itself.
class ARCameraSdk {
public:
    using Installation = engine::ServiceSlot<ARCameraSdk>::Installation;

    enum class Call {
        InitializeRuntime,
        StartCamera,
        StopCamera,
        SetFocusMode,
        SetTorchMode,
        PlayDeviceCamera,
        StopDeviceCamera
    };

    ARCameraSdk() = default;
    ~ARCameraSdk();
    ARCameraSdk(const ARCameraSdk&) = delete;
    ARCameraSdk& operator=(const ARCameraSdk&) = delete;

    // The installed SDK; throws std::logic_error when none is installed.
    [[nodiscard]] static ARCameraSdk& Current() {
        return engine::ServiceSlot<ARCameraSdk>::Get("platform::ARCameraSdk");
    }
    [[nodiscard]] static bool IsInstalled() noexcept { return engine::ServiceSlot<ARCameraSdk>::IsInstalled(); }

    // Runtime.
    [[nodiscard]] bool IsRuntimeInitialized() const noexcept { return m_runtimeInitialized; }
    void InitializeRuntime();

    // Camera. Bind a callback to its owner's lifetime: the SDK keeps it for good.
    void RegisterCameraStartedCallback(std::function<void()> a_callback);
    // Before the runtime is initialised the camera cannot start: a warning, and nothing else.
    void StartCamera();
    void StopCamera();
    [[nodiscard]] bool IsCameraStarted() const noexcept { return m_cameraStarted; }

    // Focus and torch; each answers whether the camera took the setting.
    bool SetFocusMode(ARFocusMode a_mode);
    [[nodiscard]] ARFocusMode FocusMode() const noexcept { return m_focusMode; }
    bool SetFlashTorchMode(bool a_on);
    [[nodiscard]] bool IsTorchOn() const noexcept { return m_torchOn; }

    // The device camera as a web-camera texture: its video rotation angle reads 0 unless it plays.
    void PlayDeviceCamera();
    void StopDeviceCamera();
    [[nodiscard]] int VideoRotationAngle() const noexcept { return m_deviceCameraPlaying ? m_videoRotationAngle : 0; }

    // The hardware, as tests and scripts set it.
    void SetHasTorch(bool a_hasTorch) noexcept { m_hasTorch = a_hasTorch; }
    [[nodiscard]] bool HasTorch() const noexcept { return m_hasTorch; }
    // Degrees, as the device reports the turn of its camera's image.
    void SetDeviceVideoRotationAngle(int a_degrees) noexcept { m_videoRotationAngle = a_degrees; }

    // Recording.
    [[nodiscard]] const std::vector<Call>& Calls() const noexcept { return m_calls; }

private:
    std::vector<std::function<void()>> m_cameraStartedCallbacks{};
    std::vector<Call> m_calls{};
    ARFocusMode m_focusMode{ARFocusMode::Normal};
    int m_videoRotationAngle{};
    bool m_runtimeInitialized{};
    bool m_cameraStarted{};
    bool m_torchOn{};
    bool m_hasTorch{true};
    bool m_deviceCameraPlaying{};
};

} // namespace platform
