/*
 * Builds the device around its kept identifier and turns requests to open addresses or start
 * activities into entries of one intent log.
 */
#include "engine/device/DeviceState.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ServiceSlot.h"
#include "engine/device/DeviceIdentifier.h"

namespace engine {

// Loading the identifier touches the file system and can throw StorageError, in which case no
// device comes into being.
DeviceState::DeviceState(const std::filesystem::path& a_dataFolder, DeviceInfo a_info)
    : m_info(std::move(a_info)), m_uniqueIdentifier(DeviceIdentifier::LoadOrCreate(a_dataFolder)) {}

DeviceState::~DeviceState() {
    ServiceSlot<DeviceState>::Forget(*this);
}

void DeviceState::OpenURL(std::string_view a_address) {
    if (a_address.empty()) {
        Log::Warning("Device: OpenURL was given no address; nothing is opened");
        return;
    }
    // An address is logged as a view intent, so readers of the log find both kinds of request in
    // order.
    m_intents.Record(Intent::View(a_address));
}

void DeviceState::StartActivity(Intent a_intent) {
    if (a_intent.m_action.empty()) {
        Log::Warning("Device: an intent without an action starts nothing; give it an action such as " +
                     std::string(Intent::ActionView));
        return;
    }
    m_intents.Record(std::move(a_intent));
}

} // namespace engine
