#pragma once

#include "engine/core/Event.h"

namespace services {

class IConnectionSession;

// Watches reachability and backend availability, and shows the waiting-for-connection overlay. The
// application controller listens to its events and runs its check after every frame.
class INetworkConnectionManager {
public:
    using ConnectionEvent = engine::EventSink<>;

    virtual ~INetworkConnectionManager() = default;
    INetworkConnectionManager(const INetworkConnectionManager&) = delete;
    INetworkConnectionManager& operator=(const INetworkConnectionManager&) = delete;

    // Events
    [[nodiscard]] virtual ConnectionEvent OnRecoveredNetworkConnection() = 0;
    [[nodiscard]] virtual ConnectionEvent OnLostNetworkConnection() = 0;

    // The overlay
    // Shows the lost state only where the active screen allows the overlay.
    virtual void LostConectionScreen() = 0;
    // Shows the reconnecting state over any screen.
    virtual void ReconectingScreen() = 0;
    virtual void HideScreen() = 0;

    // Steps
    // After every frame: reachability and backend availability.
    virtual void Check() = 0;
    // On every focus change after start-up.
    virtual void OnFocus(IConnectionSession& a_session) = 0;

protected:
    INetworkConnectionManager() = default;
};

} // namespace services
