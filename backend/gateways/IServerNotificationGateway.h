#pragma once

#include "engine/core/Event.h"

namespace platform::backendsdk {
class ScriptMessage;
}

namespace backend {

// Relays the backend's script messages, as they arrive, to whoever listens.
//
//   gateway.OnServerNotificationArrival().Add(
//       engine::Delegate<const ScriptMessage&>::Bind<&ServerNotificationManager::OnArrival>(manager));
//
// Main thread.
class IServerNotificationGateway {
public:
    using ServerNotificationArrival = engine::Delegate<const platform::backendsdk::ScriptMessage&>;

    virtual ~IServerNotificationGateway() = default;
    IServerNotificationGateway(const IServerNotificationGateway&) = delete;
    IServerNotificationGateway& operator=(const IServerNotificationGateway&) = delete;

    [[nodiscard]] virtual engine::EventSink<const platform::backendsdk::ScriptMessage&>
    OnServerNotificationArrival() = 0;

protected:
    IServerNotificationGateway() = default;
};

} // namespace backend
