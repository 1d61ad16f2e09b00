#pragma once

#include "engine/core/Event.h"

namespace services {

class IAuthenticationManager;

// Watches reachability and backend availability, and shows the waiting-for-connection overlay.
class INetworkConnectionManager {
public:
    virtual ~INetworkConnectionManager() = default;
    INetworkConnectionManager(const INetworkConnectionManager&) = delete;
    INetworkConnectionManager& operator=(const INetworkConnectionManager&) = delete;

    // Events
    [[nodiscard]] virtual engine::EventSink<> OnRecoveredNetworkConnection() = 0;
    [[nodiscard]] virtual engine::EventSink<> OnLostNetworkConnection() = 0;

    // The overlay
    virtual void ReconectingScreen() = 0;
    virtual void HideScreen() = 0;
    // Shows the overlay only where the active screen allows it.
    virtual void LostConectionScreen() = 0;

    // Checks
    // After every frame: reachability and backend availability.
    virtual void Check() = 0;
    virtual void OnFocus(IAuthenticationManager& a_authentication) = 0;

protected:
    INetworkConnectionManager() = default;
};

} // namespace services
