#pragma once

#include "engine/core/Event.h"
#include "services/session/INetworkAvailability.h"

namespace services {

class IConnectionSession;

// Watches reachability and backend availability, and shows the waiting-for-connection overlay. The
// application controller listens to its events and runs its check after every frame; the session reads
// its availability (InternetWorks, LostConectionScreen) when it picks the first screen.
class INetworkConnectionManager : public INetworkAvailability {
public:
    using ConnectionEvent = engine::EventSink<>;

    INetworkConnectionManager(const INetworkConnectionManager&) = delete;
    INetworkConnectionManager& operator=(const INetworkConnectionManager&) = delete;

    // Events
    [[nodiscard]] virtual ConnectionEvent OnRecoveredNetworkConnection() = 0;
    [[nodiscard]] virtual ConnectionEvent OnLostNetworkConnection() = 0;

    // The overlay
    // Shows the reconnecting state over any screen; the lost state (LostConectionScreen) shows only where
    // the active screen allows the overlay.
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
