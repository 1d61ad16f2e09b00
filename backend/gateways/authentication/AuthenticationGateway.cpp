/*
 * Runs the account operations against the backend and keeps the device's stored sign-in in step
 * with their answers. An answer that names the signed-in player passes through ReadSignedIn or a
 * typed reader, then into the stores, and only then to the caller, so a success callback already
 * sees the new state. Login is guarded by a running flag that its answer or error handler must
 * clear. TryAutoLogin feeds the saved sign-in back into Login, and Logout empties the stores
 * whether or not the backend agreed.
 */
#include "backend/gateways/authentication/AuthenticationGateway.h"

#include <string>
#include <utility>

#include "backend/requests/player/Player_GetOtherPlayer_Request.h"
#include "backend/requests/player/Player_Logout_Request.h"
#include "backend/requests/player/Player_SetEmail_Request.h"
#include "backend/requests/player/Player_SetIsUpToDateTermsOfServiceToTrue_Request.h"
#include "backend/requests/player/Player_SetPassword_Request.h"
#include "backend/requests/project/Player_GetCompilationNumber_Request.h"
#include "engine/json/JsonError.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "frame/storage/ResponseExtensions.h"
#include "platform/backendsdk/AccountRequests.h"

namespace backend {
namespace {

using platform::backendsdk::AuthenticationRequest;
using platform::backendsdk::BackendAnswer;
using platform::backendsdk::BackendError;

// A sign-in request that carries a server script action instead of a password.
AuthenticationRequest ScriptedSignIn(std::string_view a_userName, const nlohmann::ordered_json& a_scriptData,
                                     platform::backendsdk::Secrecy a_secrecy = platform::backendsdk::Secrecy::Plain) {
    // The password is left empty and the action travels in the script data. ForgotPassword for
    // "player1" with action "x" gives user name "player1" and {"action": "x"}. Secrecy is Plain
    // unless the caller asks for more, so an action that carries a password or code must pass
    // Secret.
    AuthenticationRequest request;
    request.SetUserName(a_userName)
        .SetPassword("")
        .SetScriptData(a_scriptData, a_secrecy)
        .SetTimeLimitMs(DefaultMaxResponseTimeInSeconds);
    return request;
}

// Clears the login's running flag as the answer's handling ends, also when reading the answer or the
// caller's callback threw, so that no answer leaves login blocked; not once the gateway is gone.
class LoginEnd {
public:
    LoginEnd(bool& a_running, std::weak_ptr<const void> a_alive) : m_running(a_running), m_alive(std::move(a_alive)) {}
    // Not copyable, since a copy's destructor would clear the flag while the login is still being
    // handled.
    LoginEnd(const LoginEnd&) = delete;
    LoginEnd& operator=(const LoginEnd&) = delete;
    ~LoginEnd() {
        // m_running refers to a field of the gateway, and the caller's callback may have destroyed
        // the gateway by now. The token is held weakly, so this object does not keep it alive, and
        // an expired one means the field must not be touched.
        if (!m_alive.expired()) m_running = false;
    }

private:
    bool& m_running;
    std::weak_ptr<const void> m_alive;
};

} // namespace

// Creates the three stores and hands them to the injecting constructor, so that both ways of
// building share one set-up.
AuthenticationGateway::AuthenticationGateway(BackendContext& a_context,
                                             platform::credentials::CredentialStore& a_protected)
    : AuthenticationGateway(a_context, a_protected, std::make_unique<frame::ComplexLocalStorage<Credentials>>(),
                            std::make_unique<frame::ComplexLocalStorage<AuthenticatedPlayer>>(),
                            std::make_unique<frame::ComplexLocalStorage<SocialNetworkType>>()) {}

// m_savedSignIn keeps working on the credentials store, so it must be declared after
// m_credentialsStorage: members are built in declaration order. It is given the member, because
// the parameter is empty once moved from.
AuthenticationGateway::AuthenticationGateway(
    BackendContext& a_context, platform::credentials::CredentialStore& a_protected,
    std::unique_ptr<frame::ILocalStorage<Credentials>> a_credentialsStorage,
    std::unique_ptr<frame::ILocalStorage<AuthenticatedPlayer>> a_authenticatedPlayerStorage,
    std::unique_ptr<frame::ILocalStorage<SocialNetworkType>> a_socialNetworkTypeStorage)
    : AbstractGateway(a_context), m_credentialsStorage(std::move(a_credentialsStorage)),
      m_authenticatedPlayerStorage(std::move(a_authenticatedPlayerStorage)),
      m_socialNetworkTypeStorage(std::move(a_socialNetworkTypeStorage)),
      m_savedSignIn(*m_credentialsStorage, a_protected) {}

// Reads the saved user name and password and goes through the ordinary Login, so the same running
// flag applies. Without a success callback nothing is sent and a_failure is not called either.
void AuthenticationGateway::TryAutoLogin(Logged a_success, ExceptionFailure a_failure) {
    const std::optional<Credentials> saved = GetLastCredentials();
    if (!a_success) return;
    if (!saved) {
        // Nothing saved is reported at once, before this method returns, not later as with a
        // backend answer.
        if (a_failure) a_failure(ZVKException::Generic("invalid credentials or not found"));
        return;
    }
    Login(UnauthenticatedPlayer(saved->UserName(), saved->Password()), std::move(a_success), std::move(a_failure));
}

// Registers by user name alone, which also serves as the display name. Unlike Login it stores
// neither player nor sign-in and does not use the running flag.
void AuthenticationGateway::Register(std::string_view a_userName, RegistrationMode a_mode, Logged a_success,
                                     ExceptionFailure a_failure) {
    platform::backendsdk::RegistrationRequest request;
    request.SetUserName(a_userName).SetPassword("").SetDisplayName(a_userName);
    // Only recovery adds script data; in other modes the request carries none.
    if (a_mode == RegistrationMode::Recovery) request.SetScriptData({{"action", "registrationRecovery"}});
    request.SetTimeLimitMs(DefaultMaxResponseTimeInSeconds);
    // a_failure is copied, not moved, because both handlers need it: one for an unreadable answer,
    // one for an error. The order in which arguments are evaluated is not fixed, so moving it
    // could leave the other handler empty.
    SendUnqueued(
        request,
        [success = std::move(a_success), failure = a_failure](const BackendAnswer& a_answer) {
            const std::optional<ApplicationDTO> dto = ReadSignedIn(a_answer, false, failure);
            if (dto && success) success(*dto);
        },
        ExceptionForm(a_failure));
}

// The view is copied into a string, since the caller's text may be gone when the request is built
// or re-sent. The answer is not read, so the stored player keeps its old email; UpdateEmail sends
// the same request and does store the result.
void AuthenticationGateway::SetEmail(std::string_view a_email, Done a_success, ExceptionFailure a_failure) {
    Queue(
        "Player_SetEmail_Request", [email = std::string(a_email)] { return Player_SetEmail_Request().SetEmail(email); },
        Unread(std::move(a_success)), ExceptionForm(std::move(a_failure)));
}

void AuthenticationGateway::UpdateEmail(std::string_view a_email, Done a_success, ExceptionFailure a_failure) {
    Queue(
        "Player_SetEmail_Request", [email = std::string(a_email)] { return Player_SetEmail_Request().SetEmail(email); },
        Reading<Player_SetEmail_Response>(
            [this, success = std::move(a_success)](const AuthenticatedPlayer& a_player) {
                // Stored before the callback, so that WhoIsLogged returns the player from the
                // answer when success runs.
                StorePlayer(a_player);
                if (success) success();
            },
            a_failure),
        ExceptionForm(a_failure));
}

// A call made while another login is running is dropped without a request, and neither of its
// callbacks is run.
void AuthenticationGateway::Login(const UnauthenticatedPlayer& a_player, Logged a_success, ExceptionFailure a_failure) {
    if (m_authenticationOperationRunning) return;
    m_authenticationOperationRunning = true;
    AuthenticationRequest request;
    request.SetUserName(a_player.UserName())
        .SetPassword(a_player.Password())
        .SetTimeLimitMs(DefaultMaxResponseTimeInSeconds);
    // User name and password are copied into the handler because a_player may be a temporary, as
    // it is when TryAutoLogin calls.
    SendUnqueued(
        request,
        [this, userName = a_player.UserName(), password = a_player.Password(), success = std::move(a_success),
         failure = a_failure](const BackendAnswer& a_answer) {
            // Cleared last: a login asked for from inside the callback is dropped as one still in flight.
            const LoginEnd end(m_authenticationOperationRunning, GetLifetime().Token());
            const std::optional<ApplicationDTO> dto = ReadSignedIn(a_answer, true, failure);
            // ReadSignedIn has already reported the failure, so there is nothing more to call.
            // That callback ran with the flag still set, so a login retried from inside it is
            // dropped.
            if (!dto) return;
            // Only a login that was accepted and could be read replaces the saved sign-in. A wrong
            // password therefore leaves the earlier one for the next automatic login.
            m_savedSignIn.Save(userName, password);
            StorePlayer(dto->Player());
            m_socialNetworkTypeStorage->Remove(LAST_SOCIAL_CREDENTIALS_KEY);
            if (success) success(*dto);
        },
        [this, failure = a_failure](const BackendError& a_error) {
            // Cleared before the callback, unlike in the success handler, so a failure callback
            // may start a new login straight away.
            m_authenticationOperationRunning = false;
            if (failure) HandleFailure(a_error, failure);
        });
}

// The new password is captured twice, once for building the request and once for saving it after
// the backend has accepted.
void AuthenticationGateway::UpdatePlayerPassword(std::string_view a_oldPassword, std::string_view a_newPassword,
                                                 Done a_success, ExceptionFailure a_failure) {
    Queue(
        "ChangeUserDetailsRequest",
        [oldPassword = std::string(a_oldPassword), newPassword = std::string(a_newPassword)] {
            platform::backendsdk::ChangeUserDetailsRequest request;
            request.SetOldPassword(oldPassword)
                .SetNewPassword(newPassword)
                .SetTimeLimitMs(DefaultMaxResponseTimeInSeconds);
            return request;
        },
        [this, newPassword = std::string(a_newPassword), success = std::move(a_success)](const BackendAnswer&) {
            // The call is given no user name, so it is taken from the stored player when the
            // answer arrives. With no stored player the saved sign-in is left alone, yet success
            // is still reported. Without this save the next automatic login would send the old
            // password.
            if (const std::optional<AuthenticatedPlayer> player = GetLastAuthenticatedPlayer())
                m_savedSignIn.Save(player->UserName(), newPassword);
            if (success) success();
        },
        ExceptionForm(std::move(a_failure)));
}

// Needs no signed-in player: the user name and the action identify the request. Success says only
// that the backend took it, since the answer's content is not read.
void AuthenticationGateway::ForgotPassword(std::string_view a_userName, std::string_view a_action, Done a_success,
                                           ExceptionFailure a_failure) {
    Queue(
        "Player_ForgotPassword_Request",
        [userName = std::string(a_userName), action = std::string(a_action)] {
            return ScriptedSignIn(userName, {{"action", action}});
        },
        Unread(std::move(a_success)), ExceptionForm(std::move(a_failure)));
}

// Does not sign the player in and leaves the saved sign-in unchanged.
void AuthenticationGateway::ResetPassword(std::string_view a_userName, std::string_view a_action,
                                          std::string_view a_code, std::string_view a_newPassword, Done a_success,
                                          TextFailure a_failure) {
    Queue(
        "Player_ResetPassword_Request",
        [userName = std::string(a_userName), action = std::string(a_action), code = std::string(a_code),
         newPassword = std::string(a_newPassword)] {
            // Three entries go into the script data: action, passwordRecoveryCode and newPassword.
            // Secret is passed because the last two must not show up in printed traffic.
            return ScriptedSignIn(userName,
                                  {{"action", action}, {"passwordRecoveryCode", code}, {"newPassword", newPassword}},
                                  platform::backendsdk::Secrecy::Secret);
        },
        Unread(std::move(a_success)), TextForm(std::move(a_failure)));
}

// The device is signed out when the answer or the error arrives, not when this is called. Until
// then WhoIsLogged still returns the player.
void AuthenticationGateway::Logout(Done a_success, TextFailure a_failure) {
    Queue(
        "Player_Logout_Request", [] { return Player_Logout_Request(); },
        [this, success = std::move(a_success)](const BackendAnswer&) {
            ForgetSignedIn();
            if (success) success();
        },
        [this, textForm = TextForm(std::move(a_failure))](const BackendError& a_error) {
            // An error also signs the device out, before the caller is told, so the failure
            // callback must not assume that the player is still stored.
            ForgetSignedIn();
            textForm(a_error);
        });
}

// Changes the stored player only and sends nothing to the backend.
void AuthenticationGateway::UpdateAuthenticatedPlayer(const AuthenticatedPlayer& a_player) {
    StorePlayer(a_player);
}

// The player that comes back goes to the caller alone and is never stored, as the store holds only
// the logged one. Both failure paths, an unreadable answer and a backend error, end in a_failure.
void AuthenticationGateway::GetOtherPlayer(std::string_view a_otherPlayerId,
                                           std::function<void(const OtherPlayer&)> a_success, TextFailure a_failure) {
    Queue(
        "Player_GetOtherPlayer_Request",
        [otherPlayerId = std::string(a_otherPlayerId)] {
            return Player_GetOtherPlayer_Request().SetOtherPlayerId(otherPlayerId);
        },
        Reading<Player_GetOtherPlayer_Response>(std::move(a_success), a_failure), TextForm(a_failure));
}

// The typed reader turns the answer into an int for a_success; an answer it cannot read goes to
// a_failure.
void AuthenticationGateway::GetCompilationNumber(std::function<void(int)> a_success, TextFailure a_failure) {
    Queue(
        "Player_GetCompilationNumber_Request", [] { return Player_GetCompilationNumber_Request(); },
        Reading<GetCompilationNumber_Response>(std::move(a_success), a_failure), TextForm(a_failure));
}

void AuthenticationGateway::ActivatePlayer(std::string_view a_password,
                                           std::function<void(const AuthenticatedPlayer&)> a_success,
                                           ExceptionFailure a_failure) {
    const std::string password(a_password);
    // The label names the operation while the request type is Player_SetPassword_Request, so look
    // for the label in the re-send log. The password is copied into both lambdas: one sends it,
    // the other saves it.
    Queue(
        "Player_ActivatePlayer_Request", [password] { return Player_SetPassword_Request().SetPassword(password); },
        Reading<Player_SetPassword_Response>(
            [this, password, success = std::move(a_success)](const AuthenticatedPlayer& a_player) {
                // Here the user name comes from the answer, so this works without a stored player,
                // unlike UpdatePlayerPassword.
                m_savedSignIn.Save(a_player.UserName(), password);
                StorePlayer(a_player);
                if (success) success(a_player);
            },
            a_failure),
        DirectForm(a_failure));
}

void AuthenticationGateway::SendDeviceModel(std::string_view a_deviceModel, std::string_view a_email, Done a_success,
                                            ExceptionFailure a_failure) {
    // An error answer is a failure: the screen must not thank the player for a notice the backend refused.
    Queue(
        std::string(s_sendDeviceModelLabel),
        [deviceModel = std::string(a_deviceModel), email = std::string(a_email)] {
            // The email serves as the user name of the request and is repeated in the script data
            // beside the device model.
            return ScriptedSignIn(email,
                                  {{"action", "sendDeviceModel"}, {"deviceModel", deviceModel}, {"email", email}});
        },
        Unread(std::move(a_success)), ExceptionForm(std::move(a_failure)));
}

// Answers from the device's store without asking the backend, so it tells who was last stored, not
// whether a session is still valid.
std::optional<AuthenticatedPlayer> AuthenticationGateway::WhoIsLogged() const {
    return GetLastAuthenticatedPlayer();
}

void AuthenticationGateway::SetIsUpToDateTermsOfServiceToTrue(Done a_success, ExceptionFailure a_failure) {
    Queue(
        "Player_SetIsUpToDateTermsOfServiceToTrue_Request",
        [] { return Player_SetIsUpToDateTermsOfServiceToTrue_Request(); },
        [this, success = std::move(a_success)](const BackendAnswer&) {
            // The answer's content is not used. The stored player is read again when it arrives,
            // so changes made while waiting are kept and only this one mark is set. With no stored
            // player there is nothing to update, and success is still called.
            if (std::optional<AuthenticatedPlayer> player = GetLastAuthenticatedPlayer()) {
                player->SetIsUpToDateTermsOfService(true);
                StorePlayer(*player);
            }
            if (success) success();
        },
        ExceptionForm(std::move(a_failure)));
}

std::optional<AuthenticationGateway::Credentials> AuthenticationGateway::GetLastCredentials() {
    return m_savedSignIn.Read();
}

std::optional<AuthenticatedPlayer> AuthenticationGateway::GetLastAuthenticatedPlayer() const {
    try {
        // Only JSON errors are turned into "no player"; any other exception reaches the caller.
        // The unreadable entry is not removed, so each later read logs the error again until a new
        // player is stored.
        return m_authenticatedPlayerStorage->Get(LAST_AUTHENTICATED_PLAYER_KEY);
    } catch (const engine::json::JsonError& error) {
        engine::Log::Error(std::string("AuthenticationGateway: the stored player cannot be read and counts as none: ") +
                           error.what());
        return std::nullopt;
    }
}

// An empty result means that a_failure, if given, has already been called, so callers just return
// and must not report again. Exceptions other than JsonError pass through.
std::optional<ApplicationDTO> AuthenticationGateway::ReadSignedIn(const BackendAnswer& a_answer, bool a_isLogin,
                                                                  const ExceptionFailure& a_failure) {
    try {
        // Login and registration answers are read as different kinds, so a_isLogin must match the
        // request that was sent.
        return frame::ResponseExtensions::Deserialize(a_answer, a_isLogin ? frame::AccountAnswer::Authentication
                                                                          : frame::AccountAnswer::Registration);
    } catch (const engine::json::JsonError&) {
        if (a_failure) a_failure(ZVKException::UnexpectedError());
        return std::nullopt;
    }
}

// Every write of the logged player goes through here under one key, so a new player replaces the
// former one.
void AuthenticationGateway::StorePlayer(const AuthenticatedPlayer& a_player) {
    m_authenticatedPlayerStorage->Save(LAST_AUTHENTICATED_PLAYER_KEY, a_player);
}

// Clears all three entries together. If the saved sign-in stayed behind, the next TryAutoLogin
// would sign the player in again after a logout.
void AuthenticationGateway::ForgetSignedIn() {
    m_savedSignIn.Remove();
    m_authenticatedPlayerStorage->Remove(LAST_AUTHENTICATED_PLAYER_KEY);
    m_socialNetworkTypeStorage->Remove(LAST_SOCIAL_CREDENTIALS_KEY);
}

} // namespace backend
