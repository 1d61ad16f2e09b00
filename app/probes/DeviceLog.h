#pragma once
// A probe component for player scripts: writes to the log what the game would see of the device and its
// sensors, with the frame, so that scripts can check that their device commands reach the game
// ("expect log network NotReachable at frame 3").
//
//   {"type": "DeviceLog"}                     // in a scene template
//   // "log: network ViaLocalArea at frame 1" … after `network off` and a frame: "log: network NotReachable at frame 2"
//
// In its first frame it writes every reading, later only those that changed: network, language, gyro
// present|absent, gyro attitude (Euler degrees, or none), gyro rate (degrees per second), gyro gravity and
// the accelerometer (units of g); OnFocus and OnPause write "focus true|false" and "pause true|false". It
// enables the gyroscope, as the game's AR screens do. Registered by the player's start-up step "probes";
// game code never uses it. Main thread only.

#include <optional>

#include "engine/core/Component.h"
#include "engine/device/NetworkReachability.h"
#include "engine/device/SystemLanguage.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace app {

class DeviceLog : public engine::CopyableComponent<DeviceLog> {
protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnFocus(bool a_hasFocus) override;
    void OnPause(bool a_paused) override;

private:
    struct Readings {
        engine::NetworkReachability m_network{};
        engine::SystemLanguage m_language{};
        bool m_gyroPresent{};
        engine::Quaternion m_attitude{};
        engine::Vector3 m_rate{};
        engine::Vector3 m_gravity{};
        engine::Vector3 m_acceleration{};
    };

    [[nodiscard]] static Readings Read();
    // Writes each reading of a_now that differs from m_seen, all of them when nothing was seen yet.
    void LogChanges(const Readings& a_now) const;

    std::optional<Readings> m_seen{};
};

} // namespace app
