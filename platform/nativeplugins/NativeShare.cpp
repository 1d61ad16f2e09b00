/*
 * Packs a text and an optional target package into one plain-text send intent and has the device
 * start it; Share leaves the builder unchanged, so it can be used again.
 */
#include "platform/nativeplugins/NativeShare.h"

#include "engine/device/Device.h"
#include "engine/device/Intent.h"

namespace platform::nativeplugins {

NativeShare& NativeShare::SetText(std::string_view a_text) {
    m_text = a_text;
    return *this;
}

NativeShare& NativeShare::SetTarget(std::string_view a_package) {
    m_package = a_package;
    return *this;
}

void NativeShare::Share() const {
    engine::Intent intent;
    intent.m_action = engine::Intent::ActionSend;
    intent.m_type = "text/plain";
    intent.m_package = m_package;
    intent.m_extras.push_back({std::string(engine::Intent::ExtraText), m_text});
    engine::Device::StartActivity(std::move(intent));
}

} // namespace platform::nativeplugins
