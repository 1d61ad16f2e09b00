#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "backend/gateways/authentication/Credentials.h"
#include "backend/gateways/authentication/IAuthenticationGateway.h"
#include "backend/gateways/authentication/SavedSignIn.h"
#include "backend/pipeline/AbstractGateway.h"
#include "frame/storage/ILocalStorage.h"

namespace platform::credentials {
class CredentialStore;
}

namespace backend {

// The backend gateway of the player's account and sign-in. It also keeps the signed-in state of the
// device: the saved sign-in (user name under "lastCredentials", password in the protected credential store)
// and the logged player under "lastAuthenticatedPlayer".
//
//   auto gateway = std::make_shared<AuthenticationGateway>(backendContext, credentialStore);
//   AuthenticationManager manager(stringStore, gateway, fiscalDataGateway);   // its one caller
//   gateway->TryAutoLogin(onLogged, onFailed);
//
// Login and registration are sent once; every other operation is queued and re-sent after time-outs.
// Built once by the application; the backend context and the credential store must outlive it. Main thread.
class AuthenticationGateway final : public AbstractGateway, public IAuthenticationGateway {
public:
    using Credentials = backend::Credentials;
    // The same callback types under both bases' names.
    using ExceptionFailure = IAuthenticationGateway::ExceptionFailure;
    using TextFailure = IAuthenticationGateway::TextFailure;
    // Kinds of social sign-in; nothing writes one any more, the key is only removed.
    enum class SocialNetworkType : int { Primary = 1, Secondary = 2 };

    static constexpr std::string_view LAST_CREDENTIALS_KEY{SavedSignIn::s_key};
    static constexpr std::string_view LAST_AUTHENTICATED_PLAYER_KEY{AuthenticatedPlayer::LastAuthenticatedPlayerKey};
    static constexpr std::string_view LAST_SOCIAL_CREDENTIALS_KEY{"lastSocialCredentialsKey"};
    // The pending-request label of SendDeviceModel, used in the re-send log.
    static constexpr std::string_view s_sendDeviceModelLabel{"Player_SendDeviceModel_Request"};

    // Keeps its entries in the process-wide preference store.
    AuthenticationGateway(BackendContext& a_context, platform::credentials::CredentialStore& a_protected);
    // The three stores given, for injection.
    AuthenticationGateway(BackendContext& a_context, platform::credentials::CredentialStore& a_protected,
                          std::unique_ptr<frame::ILocalStorage<Credentials>> a_credentialsStorage,
                          std::unique_ptr<frame::ILocalStorage<AuthenticatedPlayer>> a_authenticatedPlayerStorage,
                          std::unique_ptr<frame::ILocalStorage<SocialNetworkType>> a_socialNetworkTypeStorage);

    // IAuthenticationGateway -------------------------------------------------------------------------------
    void TryAutoLogin(Logged a_success, ExceptionFailure a_failure) override;
    void Register(std::string_view a_userName, RegistrationMode a_mode, Logged a_success,
                  ExceptionFailure a_failure) override;
    void SetEmail(std::string_view a_email, Done a_success, ExceptionFailure a_failure) override;
    void UpdateEmail(std::string_view a_email, Done a_success, ExceptionFailure a_failure) override;
    void Login(const UnauthenticatedPlayer& a_player, Logged a_success, ExceptionFailure a_failure) override;
    void UpdatePlayerPassword(std::string_view a_oldPassword, std::string_view a_newPassword, Done a_success,
                              ExceptionFailure a_failure) override;
    void ForgotPassword(std::string_view a_userName, std::string_view a_action, Done a_success,
                        ExceptionFailure a_failure) override;
    void Logout(Done a_success, TextFailure a_failure) override;
    void UpdateAuthenticatedPlayer(const AuthenticatedPlayer& a_player) override;
    void GetOtherPlayer(std::string_view a_otherPlayerId, std::function<void(const OtherPlayer&)> a_success,
                        TextFailure a_failure) override;
    void GetCompilationNumber(std::function<void(int)> a_success, TextFailure a_failure) override;
    void ActivatePlayer(std::string_view a_password, std::function<void(const AuthenticatedPlayer&)> a_success,
                        ExceptionFailure a_failure) override;
    void SendDeviceModel(std::string_view a_deviceModel, std::string_view a_email, Done a_success,
                         ExceptionFailure a_failure) override;
    [[nodiscard]] std::optional<AuthenticatedPlayer> WhoIsLogged() const override;
    void SetIsUpToDateTermsOfServiceToTrue(Done a_success, ExceptionFailure a_failure) override;

    // Sets a new password with the code of a recovery mail; no screen offers it, so it is not part of the
    // interface. Queued; an error takes the text form. The script data is masked wherever traffic is printed.
    void ResetPassword(std::string_view a_userName, std::string_view a_action, std::string_view a_code,
                       std::string_view a_newPassword, Done a_success, TextFailure a_failure);

    // Saved state ------------------------------------------------------------------------------------------
    // The saved sign-in with its password, or nothing (see SavedSignIn::Read).
    [[nodiscard]] std::optional<Credentials> GetLastCredentials();
    // The stored player, read anew; an entry that cannot be read counts as none, with an error log.
    [[nodiscard]] std::optional<AuthenticatedPlayer> GetLastAuthenticatedPlayer() const;

private:
    // The signed-in player of a login or registration answer; an answer without one fails the call as
    // unreadable instead.
    [[nodiscard]] static std::optional<ApplicationDTO> ReadSignedIn(const platform::backendsdk::BackendAnswer& a_answer,
                                                                    bool a_isLogin, const ExceptionFailure& a_failure);
    void StorePlayer(const AuthenticatedPlayer& a_player);
    // Logout's end, answered or not: the device is signed out.
    void ForgetSignedIn();

    bool m_authenticationOperationRunning{};
    std::unique_ptr<frame::ILocalStorage<Credentials>> m_credentialsStorage;
    std::unique_ptr<frame::ILocalStorage<AuthenticatedPlayer>> m_authenticatedPlayerStorage;
    std::unique_ptr<frame::ILocalStorage<SocialNetworkType>> m_socialNetworkTypeStorage;
    SavedSignIn m_savedSignIn;
};

} // namespace backend
