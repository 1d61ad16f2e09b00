#pragma once
// The native text-edit plug-in, headless: the Android library that lays real edit boxes over the app's
// text fields, reduced to the boxes' state. The app speaks to it through the three static calls of its
// Android class; the plug-in answers through messages to the app's handler object, which its system
// (NativeEditPluginSystem) delivers at the start of the next frame.
//
//   NativeEditPlugin* plugin = NativeEditPlugin::Open(NativeEditPlugin::CLASS_NAME);   // the Android class
//   plugin->InitPluginMsgHandler("NativeEditPluginHandler");
//   plugin->SendAppMsgToPlugin(0, R"({"msg":"CreateEdit","x":0.1,…})");            // {"bError":false,…}
//   plugin->SendAppMsgToPlugin(0, R"({"msg":"AndroidKeyDown","key":"a"})");        // queues TextChange
//
// Keys reach the box they are sent for while it is shown: "backspace" deletes the last character,
// "enter" starts a line in a multi-line box and presses Return in any other, any other text is typed up
// to the box's character limit. A box that takes the focus shows the keyboard ("ShowKeyboard" true with
// KEYBOARD_HEIGHT); the last focused box that loses it, or is removed, hides it and reports its final
// text ("TextEndEdit"). Messages from the app that are not JSON objects with a known "msg" are answered
// with an error reply and change nothing. Main thread only; identity type.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ServiceSlot.h"
#include "platform/nativeedit/EditMessageJson.h"
#include "platform/nativeedit/NativeEditBox.h"

namespace platform::nativeedit {

class NativeEditPlugin {
public:
    using Installation = engine::ServiceSlot<NativeEditPlugin>::Installation;

    // The qualified name of the plug-in's Android class.
    static constexpr std::string_view CLASS_NAME{"com.zvk.nativeedit.EditBoxPlugin"};
    // The height of the soft keyboard, as a fraction of the screen height.
    static constexpr float KEYBOARD_HEIGHT{0.4f};

    NativeEditPlugin() = default;
    ~NativeEditPlugin() { engine::ServiceSlot<NativeEditPlugin>::Forget(*this); }
    NativeEditPlugin(const NativeEditPlugin&) = delete;
    NativeEditPlugin& operator=(const NativeEditPlugin&) = delete;

    // The installed plug-in when a_className is its class; null otherwise, as a class the platform
    // cannot find.
    [[nodiscard]] static NativeEditPlugin* Open(std::string_view a_className);

    // The Android class's static calls --------------------------------------------------------------------
    void InitPluginMsgHandler(std::string_view a_objectName);
    void ClosePluginMsgHandler();
    // The reply as JSON text: {"bError":…,"strError":…} for a creation or a refused message, {} otherwise.
    [[nodiscard]] std::string SendAppMsgToPlugin(int a_senderId, std::string_view a_message);

    // The platform side: what tests and the player read and arrange ------------------------------------
    [[nodiscard]] bool IsInitialized() const noexcept { return m_handlerObjectName.has_value(); }
    [[nodiscard]] const std::optional<std::string>& HandlerObjectName() const noexcept { return m_handlerObjectName; }
    [[nodiscard]] const NativeEditBox* Box(int a_senderId) const;
    [[nodiscard]] std::size_t BoxCount() const noexcept { return m_boxes.size(); }
    [[nodiscard]] std::optional<int> FocusedSender() const noexcept { return m_focused; }
    // Every "CreateEdit" is refused with this error until AcceptCreation.
    void RefuseCreation(std::string a_error) { m_creationRefusal = std::move(a_error); }
    void AcceptCreation() { m_creationRefusal.reset(); }

    // Delivery: the messages for the app's handler object, oldest first; empty while not initialised.
    [[nodiscard]] std::vector<std::string> TakeMessagesToApp();
    // The messages the app sent, as received, oldest first; the last MAX_RECORDED_MESSAGES are kept.
    [[nodiscard]] std::vector<std::string> TakeMessagesFromApp() { return std::exchange(m_fromApp, {}); }
    static constexpr std::size_t MAX_RECORDED_MESSAGES{256};

private:
    using Json = EditMessageJson::Json;

    [[nodiscard]] Json Handle(int a_senderId, const Json& a_message);
    [[nodiscard]] Json Create(int a_senderId, const Json& a_message);
    void Remove(int a_senderId);
    void SetFocus(int a_senderId, NativeEditBox& a_box, bool a_focus);
    void KeyDown(int a_senderId, NativeEditBox& a_box, std::string_view a_key);
    void TypeText(int a_senderId, NativeEditBox& a_box, std::string_view a_text);
    void PostToReceiver(int a_senderId, std::string_view a_msg, const std::optional<std::string>& a_text);
    void PostKeyboard(bool a_show);
    void Post(const Json& a_message);

    std::map<int, NativeEditBox> m_boxes{};
    std::optional<int> m_focused{};
    std::optional<std::string> m_handlerObjectName{};
    std::optional<std::string> m_creationRefusal{};
    std::vector<std::string> m_toApp{};
    std::vector<std::string> m_fromApp{};
};

} // namespace platform::nativeedit
