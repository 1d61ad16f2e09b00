#pragma once

#include <filesystem>
#include <memory>

#include "backend/pipeline/BackendContext.h"
#include "engine/web/WebClient.h"
#include "frame/application/IApplicationServices.h"
#include "platform/credentials/CredentialStore.h"

namespace engine {
class MainThreadQueue;
}

namespace platform::backendsdk {
class BackendSdk;
}

namespace platform::push {
class PushSdk;
}

namespace frame {

// The application's own services: the real session, connectivity, gateways and managers, all over one
// backend context on the given backend SDK, the push SDK, one web client for media and one protected
// credential store.
//
//   ApplicationServices services(sdk, pushSdk, runtime.MainThread(), dataFolder / "credentials");
//   ApplicationController::InstallServices(&services);   // before the game's scene loads
//
// Every manager and gateway it builds refers to its backend context, push SDK and web client, so it must
// outlive the application controller and every screen (the player keeps it in a runtime system, which
// ends after the scene). The push manager starts the push SDK with the environment's push application id
// and watches for the push user id on the app's default component; the notification manager runs its
// queue on the shared tween engine. The purchaser sells through the process-wide app store over a store
// gateway of its own, and every store manager built after it buys through it; the report outbox likewise
// takes the reports of every tapper manager built after it. What has not been built yet
// answers null, which the controller and the screens accept: the hosted shop and the tap game's managers; the
// long-lived ones say so in the log when asked for. Main thread only; identity type.
class ApplicationServices final : public IApplicationServices {
public:
    // The SDKs must outlive the services; a_credentialsFolder is made on first write.
    ApplicationServices(platform::backendsdk::BackendSdk& a_sdk, platform::push::PushSdk& a_pushes,
                        engine::MainThreadQueue& a_mainThread, std::filesystem::path a_credentialsFolder);
    ~ApplicationServices() override;

    // Long-lived services
    [[nodiscard]] std::unique_ptr<services::INetworkConnectionManager>
    NewNetworkConnectionManager(const engine::TemplateRef& a_backendManager,
                                const engine::TemplateRef& a_waitingForConnection, INavigator& a_navigator) override;
    [[nodiscard]] std::unique_ptr<services::IAuthenticationManager> NewAuthenticationManager() override;
    [[nodiscard]] std::unique_ptr<services::ZVKIPushNotificationManager> NewPushNotificationManager() override;
    [[nodiscard]] std::unique_ptr<services::ZVKINotificationManager>
    NewNotificationManager(services::ZVKIPushNotificationManager& a_pushes,
                           services::IAuthenticationManager& a_authentication,
                           std::shared_ptr<backend::ITapperGateway> a_tapperGateway, INavigator& a_navigator,
                           GameStateListener& a_listener, backend::IFiscalDataGateway& a_fiscalDataGateway,
                           backend::IWalletGateway& a_walletGateway) override;
    [[nodiscard]] std::unique_ptr<store::ILivesChecker>
    NewLivesChecker(services::IAuthenticationManager& a_authentication,
                    std::unique_ptr<services::IPlayerManager> a_playerManager, GameStateListener& a_listener,
                    INavigator& a_navigator) override;
    [[nodiscard]] std::shared_ptr<store::Purchaser>
    NewPurchaser(services::IAuthenticationManager& a_authentication) override;
    [[nodiscard]] std::shared_ptr<services::ReportOutbox>
    NewReportOutbox(services::IAuthenticationManager& a_authentication) override;
    [[nodiscard]] std::shared_ptr<store::HostedShopManager> NewHostedShopManager() override;

    // Session-wide events and gates
    [[nodiscard]] engine::EventSink<const backend::ApplicationDTO&> OnStaticPlayerLoggedSuccess() override;
    bool HasGyro_IfNotBlockAccess(std::function<void()> a_onAccept) override;

    // Managers
    [[nodiscard]] std::unique_ptr<services::IARManager> NewARManager() override;
    [[nodiscard]] std::unique_ptr<services::IPlayerManager> NewPlayerManager() override;
    [[nodiscard]] std::unique_ptr<services::IStoreManager> NewStoreManager() override;
    [[nodiscard]] std::unique_ptr<services::ITapperManager> NewTapperManager() override;
    [[nodiscard]] std::unique_ptr<services::IMediaManager> NewMediaManager() override;
    [[nodiscard]] std::unique_ptr<services::IAssetBundleManager> NewAssetBundleManager() override;
    [[nodiscard]] std::unique_ptr<services::IVibrationManager> NewVibrationManager() override;

    // Gateways
    [[nodiscard]] std::shared_ptr<backend::ITapperGateway> NewTapperGateway() override;
    [[nodiscard]] std::shared_ptr<backend::IWalletGateway> NewWalletGateway() override;
    [[nodiscard]] std::shared_ptr<backend::IFiscalDataGateway> NewFiscalDataGateway() override;

    // Game managers: null until the tap game builds them; the screens only keep what they are given.
    [[nodiscard]] std::unique_ptr<tapgame::IDressingManager>
    NewDressingManager(const tapgame::PimboOutfit* a_outfit) override;
    [[nodiscard]] std::unique_ptr<tapgame::IPowerUpManager>
    NewPowerUpManager(const tapgame::PowerUpGroup& a_powerUps) override;
    [[nodiscard]] std::unique_ptr<tapgame::IDefenseManager>
    NewDefenseManager(const tapgame::PimboOutfit& a_outfit) override;
    [[nodiscard]] std::unique_ptr<tapgame::IMainGameModeManager>
    NewTournamentGameManager(const std::string& a_opponentName) override;
    [[nodiscard]] std::unique_ptr<tapgame::IMainGameModeManager>
    NewTryGameManager(std::function<void()> a_returnAction) override;

private:
    platform::backendsdk::BackendSdk& m_sdk;
    platform::push::PushSdk& m_pushes;
    backend::BackendContext m_backend;
    engine::WebClient m_web;
    platform::credentials::CredentialStore m_credentials;
    // Owned by the application controller; store managers reach it while it lives.
    std::weak_ptr<store::Purchaser> m_purchaser;
    // Owned by the application controller; tapper managers reach it while it lives.
    std::weak_ptr<services::ReportOutbox> m_reportOutbox;
};

} // namespace frame
