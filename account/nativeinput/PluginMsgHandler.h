#pragma once

#include <map>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "account/nativeinput/NativeKeyboard.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "platform/nativeedit/IPluginMessageReceiver.h"

namespace account {

class PluginNativeKeyboardReceiver;

// The hub of the native text-input bridge: one scene object that owns the platform bridge, hands out
// receiver ids and routes each message of the plug-in to its receiver.
//
//   const int id = PluginMsgHandler::Instance().RegisterAndGetReceiverId(bus);   // 0, 1, 2 … never reused
//   PluginMsgHandler::Instance().OnShowKeyboard().Add(Delegate<bool, int>::Bind<&Panel::Lift>(panel));
//
// Instance finds the hub of the active scene or creates the object "NativeEditPluginHandler" with one.
// A second hub destroys its own object when it wakes. Messages for unknown ids, of unknown kinds or that
// do not decode are dropped without a log. Main thread only.
class PluginMsgHandler final : public engine::CopyableComponent<PluginMsgHandler>,
                               public platform::nativeedit::IPluginMessageReceiver {
public:
    using Json = nlohmann::ordered_json;

    static constexpr std::string_view MSG_SHOW_KEYBOARD{"ShowKeyboard"};
    static constexpr std::string_view DEFAULT_NAME{"NativeEditPluginHandler"};

    PluginMsgHandler() = default;
    // A copy is another hub, which gives itself up when it wakes.
    PluginMsgHandler(const PluginMsgHandler& a_other) : CopyableComponent(a_other) {}

    // The hub, found or made; throws std::logic_error when no runtime is current.
    [[nodiscard]] static PluginMsgHandler& Instance();
    // The hub that is registered now, without making one.
    [[nodiscard]] static PluginMsgHandler* Existing() { return s_instance.Get(); }

    // Receivers
    [[nodiscard]] int RegisterAndGetReceiverId(PluginNativeKeyboardReceiver& a_receiver);
    void RemoveReceiver(int a_receiverId);
    [[nodiscard]] PluginNativeKeyboardReceiver* GetReceiver(int a_receiverId) const;

    // The plug-in
    void OnMsgFromPlugin(std::string_view a_text) override;
    // The reply of the bridge; an empty object where no bridge was made.
    Json SendMsgToPlugin(int a_senderId, Json a_message);
    [[nodiscard]] float GetHeigth() const;
    // Raised with the keyboard's state and its height in screen pixels.
    [[nodiscard]] engine::EventSink<bool, int> OnShowKeyboard() { return m_onShowKeyboard.Sink(); }
    [[nodiscard]] const NativeKeyboard* Keyboard() const noexcept { return m_nativeKeyboard.get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    inline static engine::Ref<PluginMsgHandler> s_instance{};

    std::map<int, engine::Ref<PluginNativeKeyboardReceiver>> m_dictReceiver{};
    engine::Event<bool, int> m_onShowKeyboard{};
    int m_currentReceiverId{};
    std::unique_ptr<NativeKeyboard> m_nativeKeyboard{};
};

} // namespace account
