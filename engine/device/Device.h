#pragma once
// Game code's view of the installed device.
//
//   analytics.Send("ModeloDispositivo", engine::Device::Model());
//   report.deviceId = engine::Device::UniqueIdentifier();
//   engine::Device::OpenURL("market://details?id=" + engine::Device::ApplicationIdentifier());
//
// Each call forwards to the installed DeviceState and throws std::logic_error when none is installed.
// Installations nest and restore the one before them when they end. The screen has its own facade,
// engine::Screen. Main thread only.

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/ServiceSlot.h"
#include "engine/device/DeviceState.h"

namespace engine {

class Device {
public:
    using Installation = ServiceSlot<DeviceState>::Installation;

    Device() = delete;

    // Installation
    static void Install(DeviceState& a_device) noexcept { ServiceSlot<DeviceState>::Install(a_device); }
    static void Uninstall() noexcept { ServiceSlot<DeviceState>::Uninstall(); }
    [[nodiscard]] static bool IsInstalled() noexcept { return ServiceSlot<DeviceState>::IsInstalled(); }
    [[nodiscard]] static DeviceState& Current() { return ServiceSlot<DeviceState>::Get("engine::Device"); }

    // What the device says about itself
    [[nodiscard]] static const std::string& UniqueIdentifier() { return Current().UniqueIdentifier(); }
    [[nodiscard]] static const std::string& Model() { return Current().Info().m_model; }
    [[nodiscard]] static const std::string& OperatingSystem() { return Current().Info().m_operatingSystem; }
    [[nodiscard]] static DevicePlatform Platform() { return Current().Info().m_platform; }
    [[nodiscard]] static SystemLanguage Language() { return Current().Info().m_language; }
    [[nodiscard]] static const std::string& ApplicationIdentifier() { return Current().Info().m_applicationIdentifier; }
    [[nodiscard]] static const std::string& ApplicationVersion() { return Current().Info().m_applicationVersion; }

    // Network and vibration
    [[nodiscard]] static NetworkReachability InternetReachability() { return Current().InternetReachability(); }
    static void Vibrate() { Current().Vibrate(); }

    // The application
    [[nodiscard]] static bool HasFocus() { return Current().Application().HasFocus(); }
    [[nodiscard]] static bool IsPaused() { return Current().Application().IsPaused(); }
    static void Quit() { Current().Application().RequestQuit(); }

    // Other applications
    static void OpenURL(std::string_view a_address) { Current().OpenURL(a_address); }
    static void StartActivity(Intent a_intent) { Current().StartActivity(std::move(a_intent)); }
};

} // namespace engine
