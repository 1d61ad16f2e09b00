/*
 * Builds the concrete services, managers and gateways behind the factory interface, so that
 * callers hold only interfaces or shared handles. Nearly everything that talks to the backend goes
 * through the single m_backend, while each builder call makes a fresh object that the caller then
 * owns. Two results are also remembered here through weak pointers, the purchaser and the report
 * outbox, and are passed to store and tapper managers built later. That makes call order matter:
 * the controller asks for those two before screens ask for the managers that use them.
 */
#include "frame/application/ApplicationServices.h"

#include <optional>
#include <utility>

#include "backend/gateways/FiscalDataGateWay.h"
#include "backend/gateways/NotificationGateway.h"
#include "backend/gateways/PlayerGateway.h"
#include "backend/gateways/PushNotificationGateway.h"
#include "backend/gateways/StoreGateway.h"
#include "backend/gateways/TapperGateway.h"
#include "backend/gateways/WalletGateway.h"
#include "backend/gateways/authentication/AuthenticationGateway.h"
#include "backend/media/BackendUploaderMediaGateway.h"
#include "engine/core/ServiceSlot.h"
#include "engine/core/TemplateRef.h"
#include "engine/tween/TweenEngine.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "frame/device/CustomInput.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "platform/hostedshop/HostedShopSdk.h"
#include "platform/purchasing/AppStore.h"
#include "services/ar/ARManager.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "services/connectivity/NetworkConnectionManager.h"
#include "services/managers/PlayerManager.h"
#include "services/managers/StoreManager.h"
#include "services/managers/TapperManager.h"
#include "services/media/MediaManager.h"
#include "services/media/VibrationManager.h"
#include "services/notifications/ZVKNotificationManager.h"
#include "services/notifications/ZVKPushNotificationManager.h"
#include "services/notifications/ZVKServerNotificationManager.h"
#include "services/purchases/Purchaser.h"
#include "services/reports/ReportOutbox.h"
#include "services/session/AuthenticationManager.h"
#include "store/lives/LivesChecker.h"
#include "store/merchandise/HostedShopManager.h"
#include "tapgame/defences/DefenseManager.h"
#include "tapgame/games/IMainGameModeManager.h"
#include "tapgame/games/TournamentGameManager.h"
#include "tapgame/games/TryGameManager.h"
#include "tapgame/pimbo/DressingManager.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/powerups/PowerUpManager.h"

namespace frame {

// The web client is published from the constructor body because m_web is fully built only by then.
// The slot is given this object's own member, so the object has to stay in place until the
// destructor withdraws it.
ApplicationServices::ApplicationServices(platform::backendsdk::BackendSdk& a_sdk, platform::push::PushSdk& a_pushes,
                                         engine::MainThreadQueue& a_mainThread,
                                         std::filesystem::path a_credentialsFolder)
    : m_sdk(a_sdk), m_pushes(a_pushes), m_backend(a_sdk), m_web(a_mainThread),
      m_credentials(std::move(a_credentialsFolder)) {
    // The shop's photos are downloaded through the app's web client.
    engine::ServiceSlot<engine::WebClient>::Install(m_web);
}

// A destructor body runs before the members are destroyed, so the slot lets go of m_web while the
// client still exists.
ApplicationServices::~ApplicationServices() {
    engine::ServiceSlot<engine::WebClient>::Forget(m_web);
}

// ---- Long-lived services

std::unique_ptr<services::INetworkConnectionManager>
ApplicationServices::NewNetworkConnectionManager(const engine::TemplateRef& a_backendManager,
                                                 const engine::TemplateRef& a_waitingForConnection,
                                                 INavigator& a_navigator) {
    // The waiting template is dereferenced here, so it must be set; the backend template is passed
    // on as whatever Get() returns. This manager takes the SDK itself, not the backend context
    // that the gateways use.
    return std::make_unique<services::NetworkConnectionManager>(a_backendManager.Get(), *a_waitingForConnection,
                                                                a_navigator, m_sdk);
}

// The navigator is dereferenced from the static configuration, so it must exist before this call.
// The session gets a fiscal-data gateway of its own, separate from the one the controller asks for
// through NewFiscalDataGateway.
std::unique_ptr<services::IAuthenticationManager> ApplicationServices::NewAuthenticationManager() {
    return std::make_unique<services::AuthenticationManager>(
        std::make_unique<ComplexLocalStorage<std::string>>(),
        std::make_shared<backend::AuthenticationGateway>(m_backend, m_credentials), NewFiscalDataGateway(),
        *ZVKApplicationConfiguration::Navigator());
}

// The push id and the default component are read from the configuration at the moment of the call,
// so both must be in place first; a later change does not alter the arguments given here.
std::unique_ptr<services::ZVKIPushNotificationManager> ApplicationServices::NewPushNotificationManager() {
    return std::make_unique<services::ZVKPushNotificationManager>(
        m_pushes, std::make_shared<backend::PushNotificationGateway>(m_backend),
        ZVKApplicationConfiguration::GetPushNotificationID(), ZVKApplicationConfiguration::DefaultComponentInstance());
}

// The server-message manager is an argument of the notification manager's constructor, so it is
// complete before that constructor starts. Only the tapper gateway pointer is handed over by the
// caller; the services passed by reference keep their owners.
std::unique_ptr<services::ZVKINotificationManager> ApplicationServices::NewNotificationManager(
    services::ZVKIPushNotificationManager& a_pushes, services::IAuthenticationManager& a_authentication,
    std::shared_ptr<backend::ITapperGateway> a_tapperGateway, INavigator& a_navigator, GameStateListener& a_listener,
    backend::IFiscalDataGateway& a_fiscalDataGateway, backend::IWalletGateway& a_walletGateway) {
    return std::make_unique<services::ZVKNotificationManager>(
        a_pushes, std::make_unique<services::ZVKServerNotificationManager>(m_backend), a_authentication,
        std::move(a_tapperGateway), a_navigator, a_listener, a_fiscalDataGateway, a_walletGateway,
        std::make_shared<backend::NotificationGateway>(m_backend), engine::tween::TweenEngine::Shared());
}

// Ownership of the player manager moves into the checker. The checker is given both the session
// object and the static sign-in event, which belongs to no single session instance.
std::unique_ptr<store::ILivesChecker>
ApplicationServices::NewLivesChecker(services::IAuthenticationManager& a_authentication,
                                     std::unique_ptr<services::IPlayerManager> a_playerManager,
                                     GameStateListener& a_listener, INavigator& a_navigator) {
    return std::make_unique<store::LivesChecker>(a_authentication, std::move(a_playerManager), a_listener, a_navigator,
                                                 OnStaticPlayerLoggedSuccess(), engine::tween::TweenEngine::Shared());
}

std::shared_ptr<store::Purchaser>
ApplicationServices::NewPurchaser(services::IAuthenticationManager& a_authentication) {
    // The purchaser has a store gateway to itself, so it shares only the backend context with the
    // store managers.
    auto purchaser = std::make_shared<store::Purchaser>(platform::purchasing::AppStore::Shared(),
                                                        std::make_unique<backend::StoreGateway>(m_backend),
                                                        a_authentication, OnStaticPlayerLoggedSuccess());
    // Only a weak pointer is kept, so the caller's shared pointer decides how long the purchaser
    // lives. If the caller drops it, m_purchaser expires; a second call replaces the one
    // remembered here.
    m_purchaser = purchaser;
    return purchaser;
}

std::shared_ptr<services::ReportOutbox>
ApplicationServices::NewReportOutbox(services::IAuthenticationManager& a_authentication) {
    auto outbox = std::make_shared<services::ReportOutbox>(std::make_shared<backend::TapperGateway>(m_backend),
                                                           a_authentication, OnStaticPlayerLoggedSuccess());
    // As with the purchaser, remembering the outbox does not keep it alive; the returned pointer
    // must be held for tapper managers to reach it.
    m_reportOutbox = outbox;
    return outbox;
}

// Each call makes a new manager, but all of them work on the one shared SDK instance.
std::shared_ptr<store::HostedShopManager> ApplicationServices::NewHostedShopManager() {
    return std::make_shared<store::HostedShopManager>(platform::hostedshop::HostedShopSdk::Shared());
}

// ---- Session-wide events and gates

engine::EventSink<const backend::ApplicationDTO&> ApplicationServices::OnStaticPlayerLoggedSuccess() {
    // The event is a static of the session class, so it can be asked for before
    // NewAuthenticationManager has run.
    return services::AuthenticationManager::OnStaticPlayerLoggedSuccess();
}

bool ApplicationServices::HasGyro_IfNotBlockAccess(std::function<void()> a_onAccept) {
    return CustomInput::HasGyro_IfNotBlockAccess(std::move(a_onAccept));
}

// ---- Managers

std::unique_ptr<services::IARManager> ApplicationServices::NewARManager() {
    return std::make_unique<services::ARManager>();
}

// The gateway owns its media uploader, which needs both the backend context and the web client;
// both are members here, so this object must outlive the manager.
std::unique_ptr<services::IPlayerManager> ApplicationServices::NewPlayerManager() {
    return std::make_unique<services::PlayerManager>(std::make_shared<backend::PlayerGateway>(
        m_backend, std::make_unique<backend::BackendUploaderMediaGateway>(m_backend, m_web)));
}

std::unique_ptr<services::IStoreManager> ApplicationServices::NewStoreManager() {
    // m_purchaser is passed as a weak pointer. Before NewPurchaser has run it is empty, so a store
    // manager built that early is given no purchaser.
    return std::make_unique<services::StoreManager>(std::make_shared<backend::StoreGateway>(m_backend), m_purchaser);
}

// The outbox follows the same rule: NewReportOutbox has to come first, otherwise the weak pointer
// given to the manager is empty.
std::unique_ptr<services::ITapperManager> ApplicationServices::NewTapperManager() {
    return std::make_unique<services::TapperManager>(std::make_shared<backend::TapperGateway>(m_backend),
                                                     m_reportOutbox);
}

std::unique_ptr<services::IMediaManager> ApplicationServices::NewMediaManager() {
    return std::make_unique<services::MediaManager>(m_backend, m_web);
}

std::unique_ptr<services::IAssetBundleManager> ApplicationServices::NewAssetBundleManager() {
    return std::make_unique<services::AssetBundleManager>();
}

std::unique_ptr<services::IVibrationManager> ApplicationServices::NewVibrationManager() {
    return std::make_unique<services::VibrationManager>();
}

// ---- Gateways

std::shared_ptr<backend::ITapperGateway> ApplicationServices::NewTapperGateway() {
    return std::make_shared<backend::TapperGateway>(m_backend);
}

std::shared_ptr<backend::IWalletGateway> ApplicationServices::NewWalletGateway() {
    return std::make_shared<backend::WalletGateway>(m_backend);
}

// Each call returns a separate gateway with its own uploader, so callers share the backend context
// and web client but not the gateway object.
std::shared_ptr<backend::IFiscalDataGateway> ApplicationServices::NewFiscalDataGateway() {
    return std::make_shared<backend::FiscalDataGateWay>(
        m_backend, std::make_unique<backend::BackendUploaderMediaGateway>(m_backend, m_web));
}

// ---- Game managers

std::unique_ptr<tapgame::IDressingManager>
ApplicationServices::NewDressingManager(const tapgame::PimboOutfit* a_outfit) {
    // A null outfit becomes an empty optional, which keeps "none given" distinct from a default
    // outfit. Otherwise the outfit is copied, so the caller's object need not outlive this call.
    std::optional<tapgame::PimboOutfit> mainOutfit;
    if (a_outfit != nullptr) mainOutfit = *a_outfit;
    return std::make_unique<tapgame::DressingManager>(NewAssetBundleManager(), std::move(mainOutfit));
}

std::unique_ptr<tapgame::IPowerUpManager>
ApplicationServices::NewPowerUpManager(const tapgame::PowerUpGroup& a_powerUps) {
    return std::make_unique<tapgame::PowerUpManager>(a_powerUps);
}

std::unique_ptr<tapgame::IDefenseManager> ApplicationServices::NewDefenseManager(const tapgame::PimboOutfit& a_outfit) {
    return std::make_unique<tapgame::DefenseManager>(a_outfit);
}

std::unique_ptr<tapgame::IMainGameModeManager>
ApplicationServices::NewTournamentGameManager(const std::string& a_opponentName) {
    return std::make_unique<tapgame::TournamentGameManager>(a_opponentName);
}

// The return action is moved into the manager, so the caller's function object is not copied on
// the way.
std::unique_ptr<tapgame::IMainGameModeManager>
ApplicationServices::NewTryGameManager(std::function<void()> a_returnAction) {
    return std::make_unique<tapgame::TryGameManager>(std::move(a_returnAction));
}

} // namespace frame
