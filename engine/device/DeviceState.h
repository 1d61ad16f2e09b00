#pragma once
// The headless device: what it says about itself, its unique identifier, screen, network, vibrator,
// the application's focus and pause, and the intents the application starts.
//
//   engine::DeviceState device(dataFolder);                 // the identifier is kept in that folder
//   engine::Device::Installation installed(device);        // game code reads it through engine::Device
//   device.SetInternetReachability(engine::NetworkReachability::NotReachable);
//
// Everything is settable from tests and scripts; nothing reaches a real device. The identifier is read
// or made once, when the state is built (see DeviceIdentifier). Main thread only; identity type. A
// state that ends while installed uninstalls itself.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/device/ApplicationState.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/IntentLog.h"
#include "engine/device/NetworkReachability.h"
#include "engine/device/ScreenState.h"

namespace engine {

class DeviceState {
public:
    explicit DeviceState(const std::filesystem::path& a_dataFolder, DeviceInfo a_info = {});
    ~DeviceState();
    DeviceState(const DeviceState&) = delete;
    DeviceState& operator=(const DeviceState&) = delete;

    // What the device says about itself
    [[nodiscard]] const DeviceInfo& Info() const noexcept { return m_info; }
    [[nodiscard]] DeviceInfo& Info() noexcept { return m_info; }
    [[nodiscard]] const std::string& UniqueIdentifier() const noexcept { return m_uniqueIdentifier; }

    // Parts
    [[nodiscard]] ScreenState& Screen() noexcept { return m_screen; }
    [[nodiscard]] const ScreenState& Screen() const noexcept { return m_screen; }
    [[nodiscard]] ApplicationState& Application() noexcept { return m_application; }
    [[nodiscard]] const ApplicationState& Application() const noexcept { return m_application; }
    [[nodiscard]] IntentLog& Intents() noexcept { return m_intents; }
    [[nodiscard]] const IntentLog& Intents() const noexcept { return m_intents; }

    // Network
    [[nodiscard]] NetworkReachability InternetReachability() const noexcept { return m_reachability; }
    void SetInternetReachability(NetworkReachability a_reachability) noexcept { m_reachability = a_reachability; }

    // Vibration: one short vibration per call, counted.
    void Vibrate() noexcept { ++m_vibrations; }
    [[nodiscard]] int VibrationCount() const noexcept { return m_vibrations; }

    // Other applications. An empty address or action starts nothing and logs a warning.
    void OpenURL(std::string_view a_address);
    void StartActivity(Intent a_intent);

private:
    DeviceInfo m_info;
    std::string m_uniqueIdentifier;
    ScreenState m_screen;
    ApplicationState m_application;
    IntentLog m_intents;
    NetworkReachability m_reachability{NetworkReachability::ViaLocalArea};
    int m_vibrations{};
};

} // namespace engine
