#pragma once

namespace services {

// The vibration setting and the device's vibration, for the settings screen and the games.
class IVibrationManager {
public:
    virtual ~IVibrationManager() = default;
    IVibrationManager(const IVibrationManager&) = delete;
    IVibrationManager& operator=(const IVibrationManager&) = delete;

protected:
    IVibrationManager() = default;
};

} // namespace services
