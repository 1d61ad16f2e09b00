/*
 * Gathers a text, a subject and addresses through chained setters, then packs them into one
 * send-to intent that the device starts. Share only reads the members, so the same composer can be
 * shared again or given further recipients.
 */
#include "platform/nativeplugins/NativeEmailComposer.h"

#include "engine/device/Device.h"
#include "engine/device/Intent.h"

namespace platform::nativeplugins {

NativeEmailComposer& NativeEmailComposer::SetText(std::string_view a_text) {
    m_text = a_text;
    return *this;
}

NativeEmailComposer& NativeEmailComposer::SetSubject(std::string_view a_subject) {
    m_subject = a_subject;
    return *this;
}

NativeEmailComposer& NativeEmailComposer::AddRecipient(std::string_view a_address) {
    m_recipients.emplace_back(a_address);
    return *this;
}

void NativeEmailComposer::Share(const std::function<void()>& a_onFinished) const {
    engine::Intent intent;
    intent.m_action = ACTION_SEND_TO;
    intent.m_data = "mailto:";
    // Commas go between addresses only: recipients a and b give mailto:a,b, and an empty list
    // leaves the bare mailto:.
    for (std::size_t index = 0; index < m_recipients.size(); ++index)
        intent.m_data += (index > 0 ? "," : "") + m_recipients[index];
    intent.m_extras.push_back({std::string(engine::Intent::ExtraSubject), m_subject});
    intent.m_extras.push_back({std::string(engine::Intent::ExtraText), m_text});
    engine::Device::StartActivity(std::move(intent));
    if (a_onFinished) a_onFinished();
}

} // namespace platform::nativeplugins
