#pragma once

#include <string_view>

#include "services/media/IVibrationManager.h"

namespace services {

// Keeps the vibration setting and vibrates the device when it is on.
//
//   VibrationManager vibration;
//   vibration.SetVibrationState(vibration.GetVibrationState() ? "false" : "true");   // the settings toggle
//   vibration.Vibrate();                                                            // one short vibration, if on
//
// It has no state of its own: the setting lives in the preference store (engine::Preferences), which must
// be installed, and survives restarts. Every write is flushed. Main thread only.
class VibrationManager final : public IVibrationManager {
public:
    static constexpr std::string_view VIBRATION_STATE_KEY = "VibrationState";

    VibrationManager() = default;

    // IVibrationManager.
    void SetVibrationState(std::string_view a_state) override;
    [[nodiscard]] bool GetVibrationState() override;

    // One short vibration of the device when the setting is on.
    void Vibrate();

private:
    // Writes "true" when the entry is missing; answers whether it was.
    static bool StoreDefaultWhenMissing();
};

} // namespace services
