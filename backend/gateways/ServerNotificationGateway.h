#pragma once

#include <vector>

#include "backend/gateways/IServerNotificationGateway.h"
#include "backend/pipeline/AbstractGateway.h"
#include "platform/backendsdk/ListenerList.h"

namespace backend {

// Relays the backend SDK's script messages as OnServerNotificationArrival while it is subscribed.
//
//   ServerNotificationGateway relay(backendContext);
//   relay.OnServerNotificationArrival().Add(handler);
//   relay.Subscribe();      // messages are relayed from now on
//   relay.Unsubscribe();    // and no longer
//
// Every Subscribe listens once more, so a relay subscribed twice relays each message twice until it is
// unsubscribed as often. A message that arrives while nobody listens to the event is dropped. It sends
// nothing, and unsubscribing leaves its (empty) pending list alone. It stops listening to the SDK when it
// is destroyed. Identity type; main thread.
class ServerNotificationGateway final : public AbstractGateway, public IServerNotificationGateway {
public:
    explicit ServerNotificationGateway(BackendContext& a_context);
    ~ServerNotificationGateway() override;

    // Subscription -------------------------------------------------------------------------------------------
    void SubscribeExtends() override;
    void UnsubscribeExtends() override;

    // The relay ----------------------------------------------------------------------------------------------
    [[nodiscard]] engine::EventSink<const platform::backendsdk::ScriptMessage&> OnServerNotificationArrival() override;
    // Raises the event exactly as a message from the SDK does.
    void FireEventServerNotificationArrival(const platform::backendsdk::ScriptMessage& a_message);

private:
    std::vector<platform::backendsdk::ListenerId> m_listeners{};
    engine::Event<const platform::backendsdk::ScriptMessage&> m_onServerNotificationArrival{};
};

} // namespace backend
