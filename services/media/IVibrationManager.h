#pragma once

#include <string_view>

namespace services {

// The player's vibration setting, kept in the preference store under "VibrationState" as "true" or
// "false"; a missing entry counts as on. VibrationManager implements it.
class IVibrationManager {
public:
    IVibrationManager() = default;
    virtual ~IVibrationManager() = default;
    IVibrationManager(const IVibrationManager&) = delete;
    IVibrationManager& operator=(const IVibrationManager&) = delete;

    // Stores the text as given; any text other than "true" means off.
    virtual void SetVibrationState(std::string_view a_state) = 0;
    // Whether vibration is on; a missing entry is written as "true" first.
    [[nodiscard]] virtual bool GetVibrationState() = 0;
};

} // namespace services
