#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace account {

// The keyboard report of the native text-edit plug-in: shown or hidden, and its height as a fraction of
// the screen height, kept within 0..1.
struct PluginKeyboardMessage {
    bool m_show{};
    float m_keyHeight{};

    // The height in screen pixels, truncated toward zero.
    [[nodiscard]] int HeightInPixels(int a_screenHeight) const;
    bool operator==(const PluginKeyboardMessage&) const = default;
};

// A message of the plug-in for one receiver: its id, the message name and the text it carries, if any.
struct PluginReceiverMessage {
    int m_senderId{};
    std::string m_msg{};
    std::optional<std::string> m_text{};

    bool operator==(const PluginReceiverMessage&) const = default;
};

using PluginMessage = std::variant<PluginKeyboardMessage, PluginReceiverMessage>;

// Reads what the plug-in sends to the app. Its texts are outside input: anything that is not a JSON
// object with a text "msg" and the members its kind needs (a flag "show" and a number "keyheight" for
// "ShowKeyboard", an int "senderId" for the rest, a text "text" where one is sent) reads as nothing.
//
//   if (const std::optional<PluginMessage> message = PluginMessageReader::Read(text)) Route(*message);
//
// Pure; any thread.
class PluginMessageReader {
public:
    static constexpr std::string_view MSG_SHOW_KEYBOARD{"ShowKeyboard"};

    PluginMessageReader() = delete;

    [[nodiscard]] static std::optional<PluginMessage> Read(std::string_view a_text);
};

} // namespace account
