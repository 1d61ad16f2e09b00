/*
 * Signs players in, registers them and picks the screen the app starts on, leaving the backend
 * work to the authentication gateway, which is also asked who is logged. Explicit logins and
 * registrations are announced through an event shared by all managers, silent logins through the
 * instance's own events, with a separate pair for reconnections. OnApplicationStart resumes a
 * stored unfinished registration, else opens the home or welcome screen and may try a silent
 * login. The account methods pass calls on and differ in where an error thrown by the gateway
 * ends: the failure callback, the log or the caller.
 */
#include "services/session/AuthenticationManager.h"

#include <exception>
#include <utility>

#include "backend/dto/player/UnauthenticatedPlayer.h"
#include "backend/gateways/IFiscalDataGateway.h"
#include "backend/pipeline/AbstractGateway.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "frame/navigation/INavigator.h"
#include "services/session/INetworkAvailability.h"

namespace services {

using account::RegisterFromFlowType;
using account::ZVKRegisterDataTrain;
using backend::ApplicationDTO;
using backend::ZVKException;

namespace {

// A function-local static is built at first use and shared by every manager, so a listener
// connected through OnStaticPlayerLoggedSuccess hears sign-ins made by any instance.
engine::Event<const ApplicationDTO&>& StaticPlayerLoggedSuccess() {
    static engine::Event<const ApplicationDTO&> s_onStaticPlayerLoggedSuccess;
    return s_onStaticPlayerLoggedSuccess;
}

} // namespace

AuthenticationManager::AuthenticationManager(std::unique_ptr<frame::ILocalStorage<std::string>> a_localStorage,
                                             std::shared_ptr<backend::IAuthenticationGateway> a_authenticationGateway,
                                             std::shared_ptr<backend::IFiscalDataGateway> a_fiscalDataGateway,
                                             frame::INavigator& a_navigator)
    : m_localStorage(std::move(a_localStorage)), m_authenticationGateway(std::move(a_authenticationGateway)),
      m_fiscalDataGateway(std::move(a_fiscalDataGateway)), m_navigator(a_navigator) {
    TrackSubscribable(m_authenticationGateway);
    TrackSubscribable(m_fiscalDataGateway);
}

AuthenticationManager::~AuthenticationManager() = default;

IAuthenticationManager::LoggedEvent AuthenticationManager::OnStaticPlayerLoggedSuccess() {
    return StaticPlayerLoggedSuccess().Sink();
}

// Who is logged ------------------------------------------------------------------------------------------

std::optional<backend::AuthenticatedPlayer> AuthenticationManager::WhoIsLogged() const {
    return m_authenticationGateway->WhoIsLogged();
}

bool AuthenticationManager::IsAuthenticatedWhenSessionWasClosed() const {
    return WhoIsLogged().has_value();
}

// Login and registration ---------------------------------------------------------------------------------

void AuthenticationManager::Login(std::string_view a_userName, std::string_view a_password, Logged a_success,
                                  ExceptionFailure a_failure) {
    try {
        const backend::UnauthenticatedPlayer player{std::string(a_userName), std::string(a_password)};
        m_authenticationGateway->Login(
            player,
            engine::BindToLifetime(m_lifetime,
                                   [this, a_success](const ApplicationDTO& a_dto) {
                                       // A login ends the pending registration step that
                                       // OnRegistered stored. The marker goes before the event is
                                       // raised, so listeners already find it gone.
                                       m_localStorage->Remove(PENDING_REGISTER_STEP_KEY);
                                       // Listeners to the shared event run before the caller's own
                                       // callback; AutoLogin has the opposite order.
                                       StaticPlayerLoggedSuccess().Raise(a_dto);
                                       if (a_success) a_success(a_dto);
                                   }),
            engine::BindToLifetime(m_lifetime,
                                   [this, a_failure](const ZVKException& a_error) { FailLogin(a_failure, a_error); }));
    } catch (const std::exception& error) {
        // A throw from the gateway takes the same road as a refused login: event first, then the
        // callback, here with a Generic error.
        FailLogin(a_failure, ZVKException::Generic(error.what()));
    }
}

void AuthenticationManager::FailLogin(const ExceptionFailure& a_failure, const ZVKException& a_error) {
    m_onPlayerLoggedFailure.Raise();
    if (a_failure) a_failure(a_error);
}

void AuthenticationManager::TryAutoLogin(Logged a_success) {
    // The empty failure callback matters: AutoLogin sends the player back to sign in on invalid
    // credentials only when no callback is given.
    AutoLogin(std::move(a_success), {});
}

void AuthenticationManager::AutoLogin(Logged a_success, Failed a_onFailed) {
    const auto failed = [this, a_onFailed] {
        m_onPlayerLoggedFailure.Raise();
        if (a_onFailed) a_onFailed();
    };
    try {
        m_authenticationGateway->TryAutoLogin(
            engine::BindToLifetime(m_lifetime,
                                   [this, a_success](const ApplicationDTO& a_dto) {
                                       // The caller goes first, so ResumeRegistration opens its
                                       // step's screen before listeners of the event react.
                                       if (a_success) a_success(a_dto);
                                       m_onPlayerLoggedSuccess.Raise(a_dto);
                                   }),
            engine::BindToLifetime(m_lifetime, [failed, a_onFailed](const ZVKException& a_error) {
                failed();
                // The server no longer knows the stored sign-in (its account is gone): the cached home would
                // only show stale numbers, so the player signs in again, by the road of a not-authorised
                // answer. A silent re-login that failed for any other reason keeps the home.
                if (!a_onFailed && a_error.EnumError() == backend::ZVKError::InvalidAuthenticationCredentials) {
                    engine::Log::Warning("The server refused the stored sign-in; the player signs in again");
                    backend::AbstractGateway::FireEventNotAuthenticated();
                }
            }));
    } catch (const std::exception& error) {
        // A throw raises the failure but skips the credentials check, which sits in the gateway's
        // failure callback alone.
        engine::Log::Error(error.what());
        failed();
    }
}

// The same silent login as AutoLogin but with its own two events, so listeners can tell a
// reconnection from a start. There is no caller to answer, and the kind of error plays no part in
// what is raised.
void AuthenticationManager::Reconnect() {
    try {
        m_authenticationGateway->TryAutoLogin(
            engine::BindToLifetime(m_lifetime,
                                   [this](const ApplicationDTO& a_dto) { m_onReconnectedSuccess.Raise(a_dto); }),
            engine::BindToLifetime(m_lifetime, [this](const ZVKException&) { m_onReconnectedFailure.Raise(); }));
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        m_onReconnectedFailure.Raise();
    }
}

void AuthenticationManager::Register(std::string_view a_userName, Logged a_success, ExceptionFailure a_failure) {
    RegisterAs(a_userName, backend::RegistrationMode::New, std::move(a_success), std::move(a_failure));
}

void AuthenticationManager::RecoveryRegister(std::string_view a_userName, Logged a_success,
                                             ExceptionFailure a_failure) {
    // Recovery differs from a new registration only in the mode handed on; its success also goes
    // through OnRegistered, which stores the pending step again.
    RegisterAs(a_userName, backend::RegistrationMode::Recovery, std::move(a_success), std::move(a_failure));
}

void AuthenticationManager::RegisterAs(std::string_view a_userName, backend::RegistrationMode a_mode, Logged a_success,
                                       ExceptionFailure a_failure) {
    try {
        // Success is bound to the manager's lifetime, but a_failure goes to the gateway as it is,
        // so a caller whose failure touches its own object must bind it itself, as
        // ResumeRegistration does. Unlike Login, no failure event is raised here.
        m_authenticationGateway->Register(
            a_userName, a_mode,
            engine::BindToLifetime(m_lifetime,
                                   [this, a_success](const ApplicationDTO& a_dto) { OnRegistered(a_dto, a_success); }),
            a_failure);
    } catch (const std::exception& error) {
        if (a_failure) a_failure(ZVKException::Generic(error.what()));
    }
}

void AuthenticationManager::OnRegistered(const ApplicationDTO& a_dto, const Logged& a_success) {
    // The step is stored before anyone is told, so listeners and the caller find it in place;
    // Login removes it again.
    m_localStorage->Save(PENDING_REGISTER_STEP_KEY, std::string(PENDING_REGISTER_STEP_CODE));
    StaticPlayerLoggedSuccess().Raise(a_dto);
    if (a_success) a_success(a_dto);
}

// Account ------------------------------------------------------------------------------------------------

namespace {

// Runs a gateway call; an error it throws reaches the failure as ZVKException::Generic of its message.
template <typename Call> void GuardedAsGeneric(const IAuthenticationManager::ExceptionFailure& a_failure, Call a_call) {
    try {
        // The guard catches only what is thrown while the call itself runs; an error that comes
        // later as an answer goes through the callbacks given to the gateway.
        a_call();
    } catch (const std::exception& error) {
        if (a_failure) a_failure(ZVKException::Generic(error.what()));
    }
}

// Runs a gateway call whose thrown error is only worth a log line.
template <typename Call> void GuardedAsLog(Call a_call) {
    try {
        a_call();
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    }
}

} // namespace

void AuthenticationManager::SetEmail(std::string_view a_email, Done a_success, ExceptionFailure a_failure) {
    // The callbacks are passed on without a move: GuardedAsGeneric keeps a reference to a_failure
    // and calls it if the gateway throws.
    GuardedAsGeneric(a_failure, [&] { m_authenticationGateway->SetEmail(a_email, a_success, a_failure); });
}

void AuthenticationManager::UpdateEmail(std::string_view a_email, Done a_success, ExceptionFailure a_failure) {
    GuardedAsGeneric(a_failure, [&] { m_authenticationGateway->UpdateEmail(a_email, a_success, a_failure); });
}

void AuthenticationManager::ActivatePlayer(std::string_view a_password, Done a_success, ExceptionFailure a_failure) {
    GuardedAsGeneric(a_failure, [&] {
        m_authenticationGateway->ActivatePlayer(
            a_password,
            [a_success](const backend::AuthenticatedPlayer&) {
                // The gateway answers with the player, which the caller's Done does not take, so
                // it is dropped here. The lambda uses nothing of the manager and needs no lifetime
                // binding.
                if (a_success) a_success();
            },
            a_failure);
    });
}

void AuthenticationManager::UpdatePlayerPassword(std::string_view a_oldPassword, std::string_view a_newPassword,
                                                 Done a_success, ExceptionFailure a_failure) {
    // No guard here: an error the gateway throws leaves to the caller. With no catch to use them,
    // the callbacks can be moved.
    m_authenticationGateway->UpdatePlayerPassword(a_oldPassword, a_newPassword, std::move(a_success),
                                                  std::move(a_failure));
}

void AuthenticationManager::ForgotPassword(std::string_view a_userNameOrEmail, std::string_view a_action,
                                           Done a_success, ExceptionFailure a_failure) {
    // The guard's catch calls neither callback, so an error thrown here shows only in the log.
    GuardedAsLog([&] { m_authenticationGateway->ForgotPassword(a_userNameOrEmail, a_action, a_success, a_failure); });
}

void AuthenticationManager::Logout(Done a_success, TextFailure a_failure) {
    try {
        m_authenticationGateway->Logout(a_success, a_failure);
    } catch (const std::exception& error) {
        if (a_failure) a_failure(error.what());
    }
}

void AuthenticationManager::UpdateAuthenticatedPlayer(const backend::AuthenticatedPlayer& a_player) {
    m_authenticationGateway->UpdateAuthenticatedPlayer(a_player);
}

void AuthenticationManager::SetIsUpToDateTermsOfServiceToTrue(Done a_success, ExceptionFailure a_failure) {
    m_authenticationGateway->SetIsUpToDateTermsOfServiceToTrue(std::move(a_success), std::move(a_failure));
}

void AuthenticationManager::GetOtherPlayer(std::string_view a_otherPlayerId,
                                           std::function<void(const backend::OtherPlayer&)> a_success,
                                           TextFailure a_failure) {
    GuardedAsLog([&] { m_authenticationGateway->GetOtherPlayer(a_otherPlayerId, a_success, a_failure); });
}

void AuthenticationManager::CheckPaypalAccountFree(std::string_view a_paypalAccount,
                                                   std::function<void(const bool&)> a_success, TextFailure a_failure) {
    m_fiscalDataGateway->CheckPaypalAccountFree(std::string(a_paypalAccount), std::move(a_success),
                                                std::move(a_failure));
}

void AuthenticationManager::GetCompilationNumber(std::function<void(int)> a_success, TextFailure a_failure) {
    m_authenticationGateway->GetCompilationNumber(std::move(a_success), std::move(a_failure));
}

void AuthenticationManager::SendDeviceModel(std::string_view a_deviceModel, std::string_view a_mail, Done a_success,
                                            ExceptionFailure a_failure) {
    m_authenticationGateway->SendDeviceModel(a_deviceModel, a_mail, std::move(a_success), std::move(a_failure));
}

// Registration and start ---------------------------------------------------------------------------------

frame::ComplexLocalStorage<ZVKRegisterDataTrain>& AuthenticationManager::RegisterStorage() {
    // Built at the first call and kept from then on, so the returned reference holds as long as
    // the manager.
    if (!m_registerStorage) m_registerStorage = std::make_unique<frame::ComplexLocalStorage<ZVKRegisterDataTrain>>();
    return *m_registerStorage;
}

// An unfinished registration comes before everything else and is resumed without asking the
// network first. Otherwise the cases are: player stored and network up, home then silent login;
// player stored and no network, home then the overlay; no player and network up, welcome only.
void AuthenticationManager::OnApplicationStart(INetworkAvailability& a_network) {
    if (const std::optional<ZVKRegisterDataTrain> train = PendingRegistration()) {
        ResumeRegistration(*train);
        return;
    }
    const bool playerStored = IsAuthenticatedWhenSessionWasClosed();
    if (playerStored)
        m_navigator.Home(frame::NavigateFrom::Undefined);
    else
        m_navigator.Welcome();
    // The screen comes first: the overlay shows only over a screen that allows it.
    if (!a_network.InternetWorks())
        a_network.LostConectionScreen();
    else if (playerStored)
        TryAutoLogin();
}

std::optional<ZVKRegisterDataTrain> AuthenticationManager::PendingRegistration() {
    frame::ComplexLocalStorage<ZVKRegisterDataTrain>& storage = RegisterStorage();
    if (!storage.Contains(ZVKRegisterDataTrain::PendingRegisterKey)) return std::nullopt;
    try {
        return storage.Get(ZVKRegisterDataTrain::PendingRegisterKey);
    } catch (const engine::json::JsonError& error) {
        engine::Log::Error(std::string("The unfinished registration could not be read and is dropped: ") +
                           error.what());
        // Removed so that the next start does not meet the same unreadable text; returning nothing
        // lets this start go on as an ordinary one.
        storage.Remove(ZVKRegisterDataTrain::PendingRegisterKey);
        return std::nullopt;
    }
}

// Both roads capture a_train by copy, because it belongs to OnApplicationStart and the answer may
// come after that has returned. Giving AutoLogin a failure callback also turns off its return to
// sign-in on invalid credentials, leaving the choice of screen to this method.
void AuthenticationManager::ResumeRegistration(const ZVKRegisterDataTrain& a_train) {
    // From the password step on, the account has its password and the device keeps its sign-in: a silent
    // login resumes it, since the backend reopens by name only an account still without a password.
    if (IsAuthenticatedWhenSessionWasClosed()) {
        // Without a screen the app would stay blank when the re-login fails, so that opens the welcome.
        AutoLogin([this, a_train](const ApplicationDTO&) { OpenRegistrationStep(a_train, PasswordStep::Done); },
                  [this] { m_navigator.Welcome(); });
        return;
    }
    // No sign-in is kept, so the password step is taken as not completed and the name alone
    // reopens the account. The success needs no binding, since RegisterAs wraps it; the failure
    // does, as it is passed through unwrapped.
    RecoveryRegister(
        a_train.Name(),
        [this, a_train](const ApplicationDTO&) { OpenRegistrationStep(a_train, PasswordStep::Pending); },
        engine::BindToLifetime(m_lifetime, [this](const ZVKException& a_error) {
            engine::Log::Error("The unfinished registration could not be recovered: " + a_error.Code());
            m_navigator.Welcome();
        }));
}

// a_password tells which road led here: Done after a silent login, Pending after a recovery by
// name. So a train stored at Pass opens the e-mail step with Done and the password step with
// Pending.
void AuthenticationManager::OpenRegistrationStep(const ZVKRegisterDataTrain& a_train, PasswordStep a_password) {
    switch (a_train.RegisterFrom()) {
    case RegisterFromFlowType::Pass:
        // The password was set before the e-mail step could store itself: the password step would be refused.
        if (a_password == PasswordStep::Done)
            m_navigator.RegisterEmail(a_train);
        else
            m_navigator.RegisterPasswordConfirm(a_train);
        return;
    case RegisterFromFlowType::Mail:
        m_navigator.RegisterEmail(a_train);
        return;
    case RegisterFromFlowType::Terms:
        m_navigator.RegisterTermsConditions(a_train);
        return;
    case RegisterFromFlowType::UserInvitation:
        if (a_password == PasswordStep::Done) {
            m_navigator.CodeInvitation(a_train);
            return;
        }
        // An invitation step with the password still pending has no screen here, so it leaves the
        // switch for the welcome screen, as Undefained does.
        break;
    case RegisterFromFlowType::Undefained:
        break;
    }
    // No step of its own to go back to: without a screen the app would show nothing for good.
    engine::Log::Warning("The unfinished registration has no step to resume; it goes on from the welcome screen");
    m_navigator.Welcome();
}

bool AuthenticationManager::CheckIfForceUpdateApp(int a_serverCompilationNumber) {
    const std::optional<backend::AuthenticatedPlayer> player = WhoIsLogged();
    // An empty optional means nobody is logged, which keeps that case apart from a player whose
    // name is empty.
    const std::optional<std::string> userName = player ? std::optional<std::string>(player->UserName()) : std::nullopt;
    if (!frame::ZVKApplicationConfiguration::MustForceUpdate(a_serverCompilationNumber, userName)) return false;
    m_navigator.ForceUpdateApp();
    return true;
}

bool AuthenticationManager::HasLoggedPlayer() const {
    return WhoIsLogged().has_value();
}

} // namespace services
