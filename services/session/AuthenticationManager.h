#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/gateways/authentication/IAuthenticationGateway.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "frame/storage/ILocalStorage.h"
#include "frame/subscription/Subscribable.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace backend {
class IFiscalDataGateway;
}

namespace frame {
class INavigator;
}

namespace services {

// The app's one session manager. It decides which screen the app opens first, resumes a half-finished
// registration, tells who needs to know when a login is done, and sends the player to the forced update
// when the build is older than the server's; everything else is forwarded to the authentication gateway
// or, for the PayPal check, to the fiscal-data gateway.
//
//   AuthenticationManager session(std::make_unique<ComplexLocalStorage<std::string>>(), authGateway,
//                                 fiscalGateway, navigator);
//   AuthenticationManager::OnStaticPlayerLoggedSuccess().Add(Delegate<const ApplicationDTO&>::Bind<…>(app));
//   session.OnApplicationStart(networkManager);                 // opens Home, Welcome or a registration step
//
// Thrown errors of gateway calls become the operation's failure as each operation says. Answers arriving
// after the manager is gone run nothing. Built once by the application; the navigator must outlive it.
// Main thread only; identity type.
class AuthenticationManager final : public frame::Subscribable, public IAuthenticationManager {
public:
    static constexpr std::string_view PENDING_REGISTER_STEP_KEY{"PendingRegisterStep"};
    static constexpr std::string_view PENDING_REGISTER_STEP_CODE{"CODE"};

    AuthenticationManager(std::unique_ptr<frame::ILocalStorage<std::string>> a_localStorage,
                          std::shared_ptr<backend::IAuthenticationGateway> a_authenticationGateway,
                          std::shared_ptr<backend::IFiscalDataGateway> a_fiscalDataGateway,
                          frame::INavigator& a_navigator);
    ~AuthenticationManager() override;

    // Events ---------------------------------------------------------------------------------------------
    // Class-wide: a login, a registration or a registration recovery finished.
    [[nodiscard]] static LoggedEvent OnStaticPlayerLoggedSuccess();
    [[nodiscard]] LoggedEvent OnPlayerLoggedSuccess() override { return m_onPlayerLoggedSuccess.Sink(); }
    // An interactive or silent login failed.
    [[nodiscard]] engine::EventSink<> OnPlayerLoggedFailure() { return m_onPlayerLoggedFailure.Sink(); }
    [[nodiscard]] LoggedEvent OnReconnectedSuccess() override { return m_onReconnectedSuccess.Sink(); }
    [[nodiscard]] engine::EventSink<> OnReconnectedFailure() override { return m_onReconnectedFailure.Sink(); }

    // Listening on and off: the two gateways.
    void Subscribe() override { Subscribable::Subscribe(); }
    void Unsubscribe() override { Subscribable::Unsubscribe(); }

    // Who is logged --------------------------------------------------------------------------------------
    [[nodiscard]] std::optional<backend::AuthenticatedPlayer> WhoIsLogged() const override;
    [[nodiscard]] bool IsAuthenticatedWhenSessionWasClosed() const override;
    [[nodiscard]] bool HasLoggedPlayer() const override;

    // Login and registration -----------------------------------------------------------------------------
    void Login(std::string_view a_userName, std::string_view a_password, Logged a_success,
               ExceptionFailure a_failure) override;
    // Silent re-login with the stored sign-in; the optional success runs before OnPlayerLoggedSuccess.
    void TryAutoLogin(Logged a_success = {});
    void Reconnect() override;
    void Register(std::string_view a_userName, Logged a_success, ExceptionFailure a_failure) override;
    // Register again the name of a registration left unfinished.
    void RecoveryRegister(std::string_view a_userName, Logged a_success, ExceptionFailure a_failure);

    // Account --------------------------------------------------------------------------------------------
    void SetEmail(std::string_view a_email, Done a_success, ExceptionFailure a_failure) override;
    void UpdateEmail(std::string_view a_email, Done a_success, ExceptionFailure a_failure) override;
    void ActivatePlayer(std::string_view a_password, Done a_success, ExceptionFailure a_failure) override;
    void UpdatePlayerPassword(std::string_view a_oldPassword, std::string_view a_newPassword, Done a_success,
                              ExceptionFailure a_failure) override;
    void ForgotPassword(std::string_view a_userNameOrEmail, std::string_view a_action, Done a_success,
                        ExceptionFailure a_failure) override;
    void Logout(Done a_success, TextFailure a_failure) override;
    void UpdateAuthenticatedPlayer(const backend::AuthenticatedPlayer& a_player) override;
    void SetIsUpToDateTermsOfServiceToTrue(Done a_success, ExceptionFailure a_failure) override;
    void GetOtherPlayer(std::string_view a_otherPlayerId, std::function<void(const backend::OtherPlayer&)> a_success,
                        TextFailure a_failure) override;
    void CheckPaypalAccountFree(std::string_view a_paypalAccount, std::function<void(const bool&)> a_success,
                                TextFailure a_failure) override;
    void GetCompilationNumber(std::function<void(int)> a_success, TextFailure a_failure) override;
    void SendDeviceModel(std::string_view a_deviceModel, std::string_view a_mail, Done a_success,
                         ExceptionFailure a_failure) override;

    // Registration and start -----------------------------------------------------------------------------
    [[nodiscard]] frame::ComplexLocalStorage<account::ZVKRegisterDataTrain>& RegisterStorage() override;
    void OnApplicationStart(INetworkAvailability& a_network) override;
    bool CheckIfForceUpdateApp(int a_serverCompilationNumber) override;

private:
    using Failed = std::function<void()>;

    // The silent re-login itself: a_onFailed runs after OnPlayerLoggedFailure.
    void AutoLogin(Logged a_success, Failed a_onFailed);
    void RegisterAs(std::string_view a_userName, backend::RegistrationMode a_mode, Logged a_success,
                    ExceptionFailure a_failure);
    void OnLogged(const backend::ApplicationDTO& a_dto, const Logged& a_success);
    void OnRegistered(const backend::ApplicationDTO& a_dto, const Logged& a_success);
    void FailLogin(const ExceptionFailure& a_failure, const backend::ZVKException& a_error);
    // The stored train of an unfinished registration; an entry that cannot be read is removed, so that
    // the app starts as if there were none.
    [[nodiscard]] std::optional<account::ZVKRegisterDataTrain> PendingRegistration();
    void ResumeRegistration(const account::ZVKRegisterDataTrain& a_train);
    // Whether the resumed account has its password already, which decides where the password step goes on.
    enum class PasswordStep { Pending, Done };
    void OpenRegistrationStep(const account::ZVKRegisterDataTrain& a_train, PasswordStep a_password);

    engine::Event<const backend::ApplicationDTO&> m_onPlayerLoggedSuccess;
    engine::Event<> m_onPlayerLoggedFailure;
    engine::Event<const backend::ApplicationDTO&> m_onReconnectedSuccess;
    engine::Event<> m_onReconnectedFailure;
    std::unique_ptr<frame::ILocalStorage<std::string>> m_localStorage;
    std::shared_ptr<backend::IAuthenticationGateway> m_authenticationGateway;
    std::shared_ptr<backend::IFiscalDataGateway> m_fiscalDataGateway;
    frame::INavigator& m_navigator;
    std::unique_ptr<frame::ComplexLocalStorage<account::ZVKRegisterDataTrain>> m_registerStorage;
    // Last member: gateway answers check it before they touch the manager.
    engine::Lifetime m_lifetime;
};

} // namespace services
