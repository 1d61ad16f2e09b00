/*
 * Reads and writes the vibration setting as text, where only the exact text "true" counts as on.
 * Both readers first fill in "true" for a missing entry, so an unset preference means on.
 */
#include "services/media/VibrationManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"

namespace services {
namespace {

constexpr std::string_view ON = "true";

} // namespace

void VibrationManager::SetVibrationState(std::string_view a_state) {
    engine::Preferences::SetString(VIBRATION_STATE_KEY, a_state);
    engine::Preferences::Save();
    engine::Log::Message(engine::Preferences::GetString(VIBRATION_STATE_KEY));
}

bool VibrationManager::StoreDefaultWhenMissing() {
    if (engine::Preferences::HasKey(VIBRATION_STATE_KEY)) return false;
    engine::Preferences::SetString(VIBRATION_STATE_KEY, ON);
    return true;
}

bool VibrationManager::GetVibrationState() {
    StoreDefaultWhenMissing();
    // Flushed on each read, also when no default was written.
    engine::Preferences::Save();
    return engine::Preferences::GetString(VIBRATION_STATE_KEY) == ON;
}

void VibrationManager::Vibrate() {
    // A default written just now is known to be on, so it is acted on without being read back.
    if (StoreDefaultWhenMissing()) {
        engine::Preferences::Save();
        engine::Device::Vibrate();
        return;
    }
    if (engine::Preferences::GetString(VIBRATION_STATE_KEY) == ON) engine::Device::Vibrate();
}

} // namespace services
