/*
 * Keeps one hub between the native plug-in and the receivers that own edit boxes. Instance finds
 * or creates the hub, and OnCreate claims the role and opens the platform's bridge. Receivers
 * register for an id, which travels out with their messages and routes the plug-in's messages back
 * to them. Keyboard reports go to the m_onShowKeyboard listeners instead. OnDestroy closes the
 * bridge and gives up the role.
 */
#include "account/nativeinput/PluginMsgHandler.h"

#include <string>
#include <variant>

#include "account/nativeinput/PluginMessage.h"
#include "account/nativeinput/PluginNativeKeyboardReceiver.h"
#include "engine/core/Objects.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"

namespace account {

PluginMsgHandler& PluginMsgHandler::Instance() {
    if (PluginMsgHandler* hub = s_instance.Get()) return *hub;
    // A hub already in the scene is adopted before a new one is made, which avoids a duplicate
    // that OnCreate would destroy.
    if (PluginMsgHandler* found = engine::FindObjectOfType<PluginMsgHandler>()) {
        s_instance = found;
        return *found;
    }
    engine::SceneObject& object = engine::CreateObject(std::string(DEFAULT_NAME));
    PluginMsgHandler& created = object.AddComponent<PluginMsgHandler>();
    // A hub wakes as it is added; one whose waking is deferred is still the hub from now on.
    if (s_instance.Get() == nullptr) s_instance = &created;
    return created;
}

void PluginMsgHandler::OnCreate() {
    // A second hub removes its whole scene object and returns before opening a bridge, so the
    // first hub's connection is untouched.
    if (s_instance.Get() != nullptr && s_instance.Get() != this) {
        engine::Destroy(Object());
        return;
    }
    s_instance = this;
    // The bridge takes the scene object's name, which on Android is what the plug-in is given as
    // its handler. Off the phones the pointer stays null.
    m_nativeKeyboard = NativeKeyboard::For(NativeKeyboard::CurrentPlatform(), Object().Name());
    if (m_nativeKeyboard) m_nativeKeyboard->InitializeHandler();
}

void PluginMsgHandler::OnDestroy() {
    // A duplicate being destroyed must not close the bridge or clear the instance while another
    // hub holds the role.
    if (s_instance.Get() != this && s_instance.Get() != nullptr) return;
    if (m_nativeKeyboard) m_nativeKeyboard->FinalizeHandler();
    s_instance = nullptr;
}

int PluginMsgHandler::RegisterAndGetReceiverId(PluginNativeKeyboardReceiver& a_receiver) {
    // The counter only moves forward here, so removing a receiver does not free its id: after 3 is
    // removed, the next registration still gets a later number.
    const int id = m_currentReceiverId++;
    m_dictReceiver.insert_or_assign(id, engine::Ref<PluginNativeKeyboardReceiver>(a_receiver));
    return id;
}

void PluginMsgHandler::RemoveReceiver(int a_receiverId) {
    m_dictReceiver.erase(a_receiverId);
}

PluginNativeKeyboardReceiver* PluginMsgHandler::GetReceiver(int a_receiverId) const {
    const auto found = m_dictReceiver.find(a_receiverId);
    // Null for an unknown id and also when the stored reference yields no object, so callers must
    // check.
    return found != m_dictReceiver.end() ? found->second.Get() : nullptr;
}

void PluginMsgHandler::OnMsgFromPlugin(std::string_view a_text) {
    const std::optional<PluginMessage> message = PluginMessageReader::Read(a_text);
    // Unreadable messages are dropped without a reply or a log entry.
    if (!message) return;
    if (const auto* keyboard = std::get_if<PluginKeyboardMessage>(&*message)) {
        // Without a device there is no screen to measure, so listeners get a height of 0 but still
        // learn whether the keyboard is shown.
        const int screenHeight = engine::Device::IsInstalled() ? engine::Screen::Height() : 0;
        m_onShowKeyboard.Raise(keyboard->m_show, keyboard->HeightInPixels(screenHeight));
        return;
    }
    const auto& forReceiver = std::get<PluginReceiverMessage>(*message);
    // A message for a receiver that has already left is ignored.
    if (PluginNativeKeyboardReceiver* receiver = GetReceiver(forReceiver.m_senderId))
        receiver->MessageFromPlugin(forReceiver);
}

PluginMsgHandler::Json PluginMsgHandler::SendMsgToPlugin(int a_senderId, Json a_message) {
    // Without a bridge the sender gets an empty object, not an error reply.
    if (!m_nativeKeyboard) return Json::object();
    return m_nativeKeyboard->SendMsgToPlugin(a_senderId, std::move(a_message));
}

float PluginMsgHandler::GetHeigth() const {
    return m_nativeKeyboard ? m_nativeKeyboard->GetHeigth() : 0.0f;
}

} // namespace account
