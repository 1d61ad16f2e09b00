#include "account/nativeinput/PluginNativeKeyboardReceiver.h"

#include "account/nativeinput/PluginMsgHandler.h"

namespace account {

void PluginNativeKeyboardReceiver::StartReceiving() {
    if (m_receiverId >= 0) return;
    m_receiverId = PluginMsgHandler::Instance().RegisterAndGetReceiverId(*this);
}

void PluginNativeKeyboardReceiver::StopReceiving() {
    if (m_receiverId < 0) return;
    // A hub that went first has no entry left to remove; making a new one here would add a scene object
    // while the scene is tearing down, so the next receiver to start makes it instead.
    if (PluginMsgHandler* hub = PluginMsgHandler::Existing()) hub->RemoveReceiver(m_receiverId);
}

PluginNativeKeyboardReceiver::Json PluginNativeKeyboardReceiver::SendPluginMsg(Json a_message) {
    return PluginMsgHandler::Instance().SendMsgToPlugin(m_receiverId, std::move(a_message));
}

float PluginNativeKeyboardReceiver::GetHeight() const {
    return PluginMsgHandler::Instance().GetHeigth();
}

} // namespace account
