#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/dto/player/ApplicationDTO.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/player/OtherPlayer.h"
#include "backend/errors/ZVKException.h"
#include "engine/core/Event.h"
#include "frame/subscription/ISubscribable.h"
#include "services/connectivity/IConnectionSession.h"

namespace account {
class ZVKRegisterDataTrain;
}

namespace frame {
template <typename T> class ComplexLocalStorage;
}

namespace services {

class INetworkAvailability;

// The player's session as screens, managers and notifications see it: who is logged, login, registration,
// account changes, the first screen of the app and the forced-update test.
//
//   session.OnPlayerLoggedSuccess().Add(engine::Delegate<const ApplicationDTO&>::Bind<&X::OnLogged>(x));
//   session.Login(name, password, [](const ApplicationDTO&) { … }, [](const ZVKException& a_error) { … });
//   if (const std::optional<AuthenticatedPlayer> player = session.WhoIsLogged()) Greet(player->UserName());
//
// Callbacks that are not given are skipped. Failures are a ZVKException, or the error text where the
// operation says so. Main thread only.
class IAuthenticationManager : public frame::ISubscribable, public IConnectionSession {
public:
    using Done = std::function<void()>;
    using Logged = std::function<void(const backend::ApplicationDTO&)>;
    using ExceptionFailure = std::function<void(const backend::ZVKException&)>;
    using TextFailure = std::function<void(const std::string&)>;
    using LoggedEvent = engine::EventSink<const backend::ApplicationDTO&>;

    IAuthenticationManager(const IAuthenticationManager&) = delete;
    IAuthenticationManager& operator=(const IAuthenticationManager&) = delete;

    // Events ---------------------------------------------------------------------------------------------
    // A silent re-login from the stored player finished.
    [[nodiscard]] virtual LoggedEvent OnPlayerLoggedSuccess() = 0;
    // The re-login after a network recovery finished, or failed.
    [[nodiscard]] virtual LoggedEvent OnReconnectedSuccess() = 0;
    [[nodiscard]] virtual engine::EventSink<> OnReconnectedFailure() = 0;

    // Listening on and off: Subscribe and Unsubscribe, from ISubscribable.

    // Who is logged --------------------------------------------------------------------------------------
    [[nodiscard]] virtual std::optional<backend::AuthenticatedPlayer> WhoIsLogged() const = 0;
    [[nodiscard]] virtual bool IsAuthenticatedWhenSessionWasClosed() const = 0;

    // Account --------------------------------------------------------------------------------------------
    virtual void SetEmail(std::string_view a_email, Done a_success, ExceptionFailure a_failure) = 0;
    virtual void UpdateEmail(std::string_view a_email, Done a_success, ExceptionFailure a_failure) = 0;
    // A new account with this name and an empty password; it counts as a login.
    virtual void Register(std::string_view a_userName, Logged a_success, ExceptionFailure a_failure) = 0;
    // The password of the account being registered, its last step.
    virtual void ActivatePlayer(std::string_view a_password, Done a_success, ExceptionFailure a_failure) = 0;
    virtual void UpdatePlayerPassword(std::string_view a_oldPassword, std::string_view a_newPassword, Done a_success,
                                      ExceptionFailure a_failure) = 0;
    // A sent recovery mail is reported as a failure whose text is "Success".
    virtual void ForgotPassword(std::string_view a_userNameOrEmail, std::string_view a_action, Done a_success,
                                ExceptionFailure a_failure) = 0;
    virtual void Login(std::string_view a_userName, std::string_view a_password, Logged a_success,
                       ExceptionFailure a_failure) = 0;
    // The device forgets the sign-in and the player whatever the backend answers.
    virtual void Logout(Done a_success, TextFailure a_failure) = 0;
    virtual void UpdateAuthenticatedPlayer(const backend::AuthenticatedPlayer& a_player) = 0;
    virtual void SetIsUpToDateTermsOfServiceToTrue(Done a_success, ExceptionFailure a_failure) = 0;
    // A silent re-login after the network came back; answers through the reconnected events.
    virtual void Reconnect() = 0;
    virtual void GetOtherPlayer(std::string_view a_otherPlayerId,
                                std::function<void(const backend::OtherPlayer&)> a_success, TextFailure a_failure) = 0;
    virtual void CheckPaypalAccountFree(std::string_view a_paypalAccount, std::function<void(const bool&)> a_success,
                                        TextFailure a_failure) = 0;
    // The server's current compilation number, and whether a player is logged: from IConnectionSession.
    virtual void SendDeviceModel(std::string_view a_deviceModel, std::string_view a_mail, Done a_success,
                                 ExceptionFailure a_failure) = 0;

    // Registration and start -----------------------------------------------------------------------------
    // The store of the unfinished registration, the same object on every call.
    [[nodiscard]] virtual frame::ComplexLocalStorage<account::ZVKRegisterDataTrain>& RegisterStorage() = 0;
    // Opens the app's first screen; called once, before any screen exists.
    virtual void OnApplicationStart(INetworkAvailability& a_network) = 0;
    // CheckIfForceUpdateApp, from IConnectionSession: true, after opening the forced-update screen, when
    // the server's compilation number is not this build's and the logged player is not a reserved tester.

protected:
    IAuthenticationManager() = default;
};

} // namespace services
