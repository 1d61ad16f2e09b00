#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backend/dto/player/ApplicationDTO.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "engine/core/Event.h"
#include "frame/subscription/ISubscribable.h"

namespace services {

class INetworkConnectionManager;

// The long-lived login session: who is logged, the first screen at start, logins, reconnection and the
// forced-update test. The application controller listens to its login and reconnection events.
class IAuthenticationManager : public frame::ISubscribable {
public:
    using PlayerLogged = engine::EventSink<const backend::ApplicationDTO&>;
    using Reconnected = engine::EventSink<const backend::ApplicationDTO&>;
    using ReconnectionFailed = engine::EventSink<>;

    IAuthenticationManager(const IAuthenticationManager&) = delete;
    IAuthenticationManager& operator=(const IAuthenticationManager&) = delete;

    // Events
    // Raised by a silent re-login from a stored player.
    [[nodiscard]] virtual PlayerLogged OnPlayerLoggedSuccess() = 0;
    [[nodiscard]] virtual Reconnected OnReconnectedSuccess() = 0;
    [[nodiscard]] virtual ReconnectionFailed OnReconnectedFailure() = 0;

    // The session
    // Opens the first screen: a registration step, Home with a silent re-login, or Welcome.
    virtual void OnApplicationStart(INetworkConnectionManager& a_network) = 0;
    [[nodiscard]] virtual std::optional<backend::AuthenticatedPlayer> WhoIsLogged() const = 0;
    [[nodiscard]] virtual bool IsAuthenticatedWhenSessionWasClosed() const = 0;
    virtual void Reconnect() = 0;
    virtual void Logout(std::function<void()> a_success, std::function<void(const std::string&)> a_failure) = 0;
    // True when it has opened the forced-update screen: the server's compilation number differs from the
    // build's and the logged player is not a reserved tester.
    virtual bool CheckIfForceUpdateApp(int a_serverCompilationNumber) = 0;

protected:
    IAuthenticationManager() = default;
};

} // namespace services
