#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/dto/player/ApplicationDTO.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/player/OtherPlayer.h"
#include "backend/dto/player/UnauthenticatedPlayer.h"
#include "backend/errors/ZVKException.h"

namespace backend {

// Whether a registration starts an account or resumes one left unfinished.
enum class RegistrationMode { New, Recovery };

// The player's account and sign-in, as the authentication manager reaches them.
//
//   gateway.Login(UnauthenticatedPlayer(name, password),
//                 [this](const ApplicationDTO& a_dto) { OnLogged(a_dto); },
//                 [this](const ZVKException& a_error) { OnFailed(a_error); });
//   if (const std::optional<AuthenticatedPlayer> player = gateway.WhoIsLogged()) Greet(player->UserName());
//
// Callbacks that are not given are skipped. Failures reach the failure callback as a ZVKException or as
// the backend's errors text, as each operation says. Main thread.
class IAuthenticationGateway {
public:
    using Done = std::function<void()>;
    using Logged = std::function<void(const ApplicationDTO&)>;
    using ExceptionFailure = std::function<void(const ZVKException&)>;
    using TextFailure = std::function<void(const std::string&)>;

    virtual ~IAuthenticationGateway() = default;

    // Silent re-login with the saved sign-in. Without a success callback it does nothing more than read it;
    // without a saved sign-in it fails with ZVKException::Generic. A saved sign-in with an empty user name
    // or password throws std::invalid_argument, as UnauthenticatedPlayer does.
    virtual void TryAutoLogin(Logged a_success, ExceptionFailure a_failure) = 0;
    // A new account with this name and an empty password; stores nothing.
    virtual void Register(std::string_view a_userName, RegistrationMode a_mode, Logged a_success,
                          ExceptionFailure a_failure) = 0;
    virtual void SetEmail(std::string_view a_email, Done a_success, ExceptionFailure a_failure) = 0;
    // As SetEmail, and the player of the answer becomes the logged player.
    virtual void UpdateEmail(std::string_view a_email, Done a_success, ExceptionFailure a_failure) = 0;
    // One login at a time: a call while another is in flight is dropped, and neither of its callbacks runs.
    virtual void Login(const UnauthenticatedPlayer& a_player, Logged a_success, ExceptionFailure a_failure) = 0;
    virtual void UpdatePlayerPassword(std::string_view a_oldPassword, std::string_view a_newPassword, Done a_success,
                                      ExceptionFailure a_failure) = 0;
    // The backend answers a sent recovery mail with the error ForgotPasswordSuccess, whose text is "Success".
    virtual void ForgotPassword(std::string_view a_userName, std::string_view a_action, Done a_success,
                                ExceptionFailure a_failure) = 0;
    // Forgets the saved sign-in and the logged player whatever the backend answers.
    virtual void Logout(Done a_success, TextFailure a_failure) = 0;
    virtual void UpdateAuthenticatedPlayer(const AuthenticatedPlayer& a_player) = 0;
    virtual void GetOtherPlayer(std::string_view a_otherPlayerId, std::function<void(const OtherPlayer&)> a_success,
                                TextFailure a_failure) = 0;
    virtual void GetCompilationNumber(std::function<void(int)> a_success, TextFailure a_failure) = 0;
    // Sets the account's password, the last step of registration; the player is then signed in.
    virtual void ActivatePlayer(std::string_view a_password, std::function<void(const AuthenticatedPlayer&)> a_success,
                                ExceptionFailure a_failure) = 0;
    // The device model of a device that cannot play, with the e-mail to tell when it can.
    virtual void SendDeviceModel(std::string_view a_deviceModel, std::string_view a_email, Done a_success,
                                 ExceptionFailure a_failure) = 0;
    // The logged player as last stored, by whoever stored it; nothing when no player is signed in.
    [[nodiscard]] virtual std::optional<AuthenticatedPlayer> WhoIsLogged() const = 0;
    virtual void SetIsUpToDateTermsOfServiceToTrue(Done a_success, ExceptionFailure a_failure) = 0;

protected:
    IAuthenticationGateway() = default;
    IAuthenticationGateway(const IAuthenticationGateway&) = default;
    IAuthenticationGateway& operator=(const IAuthenticationGateway&) = default;
};

} // namespace backend
