/*
 * Turns the plug-in's JSON text into one of two typed messages, or into nothing when a needed
 * member is missing. The "msg" name decides which members are needed. Keyboard heights stay
 * fractions until HeightInPixels scales them to a given screen.
 */
#include "account/nativeinput/PluginMessage.h"

#include <algorithm>
#include <cmath>

#include "platform/nativeedit/EditMessageJson.h"

namespace account {

using platform::nativeedit::EditMessageJson;

int PluginKeyboardMessage::HeightInPixels(int a_screenHeight) const {
    // A fraction of 0.25 on a screen 1334 pixels high gives 333.5, which becomes 333.
    return static_cast<int>(std::trunc(static_cast<double>(m_keyHeight) * a_screenHeight));
}

std::optional<PluginMessage> PluginMessageReader::Read(std::string_view a_text) {
    const std::optional<EditMessageJson::Json> message = EditMessageJson::ParseObject(a_text);
    if (!message) return std::nullopt;
    std::optional<std::string> msg = EditMessageJson::Text(*message, "msg");
    if (!msg) return std::nullopt;
    // Keyboard reports are split off before the id is read, because they concern no single
    // receiver and need no "senderId".
    if (*msg == MSG_SHOW_KEYBOARD) {
        const std::optional<bool> show = EditMessageJson::Flag(*message, "show");
        const std::optional<double> height = EditMessageJson::Number(*message, "keyheight");
        if (!show || !height) return std::nullopt;
        // A height beyond the screen is nonsense from the platform; it must not overflow the pixels.
        return PluginKeyboardMessage{*show, static_cast<float>(std::clamp(*height, 0.0, 1.0))};
    }
    const std::optional<int> senderId = EditMessageJson::Integer(*message, "senderId");
    if (!senderId) return std::nullopt;
    // A missing "text" does not reject the message; m_text is then left without a value.
    return PluginReceiverMessage{*senderId, std::move(*msg), EditMessageJson::Text(*message, "text")};
}

} // namespace account
