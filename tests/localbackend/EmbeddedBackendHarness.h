#pragma once
// The client against the embedded backend, in process: the SDK over the backend's service, the request
// pipeline and the client's own gateways, on two clocks the test steps (the SDK's seconds and the server's
// wall clock). Restart ends the run and starts the app again on the same data folders, as a relaunch does.
//
//   EmbeddedBackendHarness harness;
//   harness.Run().Authentication().Register("ana", backend::RegistrationMode::New, onLogged, onFailed);
//   harness.Dispatch();
//   harness.Restart();

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/gateways/FiscalDataGateWay.h"
#include "backend/gateways/NotificationGateway.h"
#include "backend/gateways/PlayerGateway.h"
#include "backend/gateways/PushNotificationGateway.h"
#include "tests/backend/gateways/ScriptedUploader.h"
#include "backend/gateways/StoreGateway.h"
#include "backend/gateways/TapperGateway.h"
#include "backend/gateways/WalletGateway.h"
#include "backend/gateways/authentication/AuthenticationGateway.h"
#include "backend/pipeline/BackendContext.h"
#include "localbackend/EmbeddedBackendService.h"
#include "platform/backendsdk/BackendSdk.h"
#include "platform/credentials/CredentialStore.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/BuildPaths.h"

namespace localbackend {

// Cheap hashes, short tournaments (tournament n opens at n days and stays open for 20 hours) and the seeded
// catalogue.
inline EmbeddedBackendSettings TestSettings() {
    EmbeddedBackendSettings settings;
    settings.m_catalogue = Catalogue::FromFile(std::filesystem::path(PIMBO_SOURCE_DIR) / Catalogue::SeedPath);
    settings.m_passwordIterations = 1000;
    settings.m_tournaments.m_openMs = 20LL * 3600 * 1000;
    return settings;
}

class ClientRun {
public:
    ClientRun(const std::filesystem::path& a_backendFolder, platform::credentials::CredentialStore& a_credentials,
              const std::int64_t& a_wallMs, const double& a_sdkSeconds, const EmbeddedBackendSettings& a_settings)
        : m_service(*MakeService(a_backendFolder, a_wallMs, a_settings)),
          m_sdk(std::move(m_ownedService), [&a_sdkSeconds] { return a_sdkSeconds; }),
          m_authentication(m_context, a_credentials) {
        m_sdk.Connect();
        m_sdk.Dispatch();
    }
    ClientRun(const ClientRun&) = delete;
    ClientRun& operator=(const ClientRun&) = delete;

    [[nodiscard]] platform::backendsdk::BackendSdk& Sdk() { return m_sdk; }
    [[nodiscard]] EmbeddedBackendService& Service() { return m_service; }
    [[nodiscard]] EmbeddedBackend& Backend() { return m_service.Backend(); }
    [[nodiscard]] backend::BackendContext& Context() { return m_context; }
    [[nodiscard]] backend::AuthenticationGateway& Authentication() { return m_authentication; }
    [[nodiscard]] backend::TapperGateway& Tapper() { return m_tapper; }
    [[nodiscard]] backend::PlayerGateway& Player() { return m_player; }
    [[nodiscard]] backend::FiscalDataGateWay& FiscalData() { return m_fiscalData; }
    [[nodiscard]] backend::NotificationGateway& Notifications() { return m_notifications; }
    [[nodiscard]] backend::PushNotificationGateway& Push() { return m_push; }
    [[nodiscard]] backend::WalletGateway& Wallet() { return m_wallet; }
    [[nodiscard]] backend::StoreGateway& Store() { return m_store; }

private:
    EmbeddedBackendService* MakeService(const std::filesystem::path& a_folder, const std::int64_t& a_wallMs,
                                        const EmbeddedBackendSettings& a_settings) {
        m_ownedService = std::make_unique<EmbeddedBackendService>(std::make_unique<EmbeddedBackend>(
            a_folder, [&a_wallMs] { return a_wallMs; }, a_settings));
        return m_ownedService.get();
    }

    std::unique_ptr<EmbeddedBackendService> m_ownedService;
    EmbeddedBackendService& m_service;
    platform::backendsdk::BackendSdk m_sdk;
    backend::BackendContext m_context{m_sdk};
    backend::AuthenticationGateway m_authentication;
    backend::TapperGateway m_tapper{m_context};
    backend::PlayerGateway m_player{m_context, std::make_unique<backend::ScriptedUploader>()};
    backend::FiscalDataGateWay m_fiscalData{m_context, std::make_unique<backend::ScriptedUploader>()};
    backend::NotificationGateway m_notifications{m_context};
    backend::PushNotificationGateway m_push{m_context};
    backend::WalletGateway m_wallet{m_context};
    backend::StoreGateway m_store{m_context};
};

class EmbeddedBackendHarness {
public:
    explicit EmbeddedBackendHarness(EmbeddedBackendSettings a_settings = TestSettings()) : m_settings(a_settings) {
        Restart();
    }

    [[nodiscard]] ClientRun& Run() { return *m_run; }
    // The app ends and starts again; preferences, protected credentials and the backend's file stay.
    void Restart() {
        m_run.reset();
        m_run = std::make_unique<ClientRun>(m_backendFolder.Path(), m_credentials, m_wallMs, m_sdkSeconds, m_settings);
    }
    // Moves both clocks on, then delivers what is due.
    void Dispatch(double a_seconds = 0.0) {
        m_sdkSeconds += a_seconds;
        m_wallMs += static_cast<std::int64_t>(a_seconds * 1000.0);
        m_run->Sdk().Dispatch();
    }
    // A new player registers and sets a password, which signs the player in.
    void SignUp(std::string_view a_userName, std::string_view a_password = "s3cret") {
        m_run->Authentication().Register(a_userName, backend::RegistrationMode::New, {}, {});
        Dispatch();
        m_run->Authentication().ActivatePlayer(a_password, {}, {});
        Dispatch();
    }
    [[nodiscard]] std::int64_t& WallMs() { return m_wallMs; }
    [[nodiscard]] const std::filesystem::path& BackendFolder() const { return m_backendFolder.Path(); }

private:
    EmbeddedBackendSettings m_settings;
    tests::InstalledPreferences m_preferences;
    tests::TemporaryFolder m_credentialFolder;
    platform::credentials::CredentialStore m_credentials{m_credentialFolder.Path()};
    tests::TemporaryFolder m_backendFolder;
    // Two hours into the first tournament.
    std::int64_t m_wallMs{2LL * 3600 * 1000};
    double m_sdkSeconds{};
    std::unique_ptr<ClientRun> m_run;
};

// The value a gateway call hands its success callback once the answer is delivered; a failure leaves its
// errors text in a_failure.
template <typename Value, typename Call>
[[nodiscard]] std::optional<Value> AskGateway(EmbeddedBackendHarness& a_harness, std::string& a_failure, Call a_call) {
    std::optional<Value> value;
    a_failure.clear();
    a_call([&value](const Value& a_value) { value = a_value; },
           [&a_failure](const std::string& a_errors) { a_failure = a_errors; });
    a_harness.Dispatch();
    return value;
}

} // namespace localbackend
