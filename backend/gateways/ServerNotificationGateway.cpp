/*
 * Connects the SDK's script messages to the gateway's own event. Each subscription adds an SDK
 * listener and keeps its id, and the listener passes its message straight to the raising method.
 */
#include "backend/gateways/ServerNotificationGateway.h"

#include "backend/pipeline/BackendContext.h"
#include "engine/core/Lifetime.h"
#include "platform/backendsdk/BackendMessages.h"
#include "platform/backendsdk/BackendSdk.h"

namespace backend {

ServerNotificationGateway::ServerNotificationGateway(BackendContext& a_context) : AbstractGateway(a_context) {}

// Removes the listeners that no unsubscribe has taken back. The ids are read before the member
// list is destroyed.
ServerNotificationGateway::~ServerNotificationGateway() {
    for (const platform::backendsdk::ListenerId listener : m_listeners)
        Context().Sdk().RemoveScriptMessageListener(listener);
}

void ServerNotificationGateway::SubscribeExtends() {
    // The id is the handle needed for removal, so it must be kept. The callback captures this and
    // is therefore bound to the gateway's lifetime.
    m_listeners.push_back(Context().Sdk().AddScriptMessageListener(
        engine::BindToLifetime(GetLifetime(), [this](const platform::backendsdk::ScriptMessage& a_message) {
            FireEventServerNotificationArrival(a_message);
        })));
}

void ServerNotificationGateway::UnsubscribeExtends() {
    // A surplus unsubscribe ends here, since back() on an empty vector is undefined.
    if (m_listeners.empty()) return;
    // The newest listener goes first: with ids 4 and 9 stored, 9 is removed and 4 goes on
    // relaying.
    Context().Sdk().RemoveScriptMessageListener(m_listeners.back());
    m_listeners.pop_back();
}

engine::EventSink<const platform::backendsdk::ScriptMessage&> ServerNotificationGateway::OnServerNotificationArrival() {
    return m_onServerNotificationArrival.Sink();
}

void ServerNotificationGateway::FireEventServerNotificationArrival(
    const platform::backendsdk::ScriptMessage& a_message) {
    m_onServerNotificationArrival.Raise(a_message);
}

} // namespace backend
