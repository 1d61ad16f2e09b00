/*
 * Builds the session's services when the component is created, connects their events while it is
 * enabled, and drives them from the frame and focus callbacks. OnCreate takes the installed
 * IApplicationServices, creates the managers in dependency order and stores the services pointer
 * in m_services only at the end; that pointer then tells the other callbacks whether there is
 * anything to work with. Login, reconnection and connectivity events arrive at the handlers below,
 * which show or hide the network screens, move the navigator and register pushes. Screens reach
 * the shared services through the accessors.
 */
#include "frame/application/ApplicationController.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "account/legal/ZVKTermsOfServiceView.h"
#include "account/registration/ZVKCongratulationsView.h"
#include "account/registration/ZVKRegisterEmailView.h"
#include "account/registration/ZVKRegisterNameView.h"
#include "account/registration/ZVKRegisterPasswordConfirmView.h"
#include "backend/dto/player/ApplicationDTO.h"
#include "backend/gateways/IFiscalDataGateway.h"
#include "backend/gateways/ITapperGateway.h"
#include "backend/gateways/IWalletGateway.h"
#include "backend/pipeline/AbstractGateway.h"
#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/SystemLanguage.h"
#include "engine/tween/TweenEngine.h"
#include "frame/application/IApplicationServices.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/localization/DeviceLanguageRule.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "frame/navigation/INavigator.h"
#include "platform/localization/ActiveLocalization.h"
#include "platform/social/SocialSdk.h"
#include "services/connectivity/INetworkConnectionManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/notifications/ZVKINotificationManager.h"
#include "services/notifications/ZVKIPushNotificationManager.h"
#include "services/session/IAuthenticationManager.h"
#include "services/purchases/Purchaser.h"
#include "services/reports/ReportOutbox.h"
#include "store/lives/ILivesChecker.h"

namespace frame {
namespace {

// Turns a service that has not been created into an exception naming it, instead of a null
// dereference in the screen that asked for it.
template <typename T> T& Built(const std::unique_ptr<T>& a_service, const char* a_name) {
    if (!a_service)
        throw std::logic_error(std::string("ApplicationController: the ") + a_name +
                               " is not built; install the application services before the scene loads");
    return *a_service;
}

} // namespace

// Copies only the configured references. The services and connections are left out, so a copy
// starts unbuilt and gets its own set when its OnCreate runs.
ApplicationController::ApplicationController(const ApplicationController& a_other)
    : CopyableComponent(a_other), IScreenServices(), m_backendManager(a_other.m_backendManager),
      m_notificationPanel(a_other.m_notificationPanel), m_arCamera(a_other.m_arCamera),
      m_waitingForConnection(a_other.m_waitingForConnection) {}

ApplicationController::ApplicationController() = default;

// The members held by std::unique_ptr are deleted here, which requires their types to be complete
// at this point.
ApplicationController::~ApplicationController() = default;

void ApplicationController::InstallServices(IApplicationServices* a_services) noexcept {
    // Keeps a plain pointer and takes no ownership, so the services must outlive the controllers
    // that use them. It is read in OnCreate only; installing services later does not change a
    // controller that already exists.
    s_services = a_services;
}

// ---- What screens are given

services::IAuthenticationManager& ApplicationController::AuthenticationManager() {
    return Built(m_authenticationManager, "authentication manager");
}

GameStateListener& ApplicationController::GetGameStateListener() {
    return Built(m_gameStateListener, "game-state listener");
}

std::shared_ptr<store::HostedShopManager> ApplicationController::HostedShopManager() {
    // Unlike the accessors that go through Built, this one does not throw: the pointer is empty
    // when no services were installed, and the caller has to check it.
    return m_hostedShopManager;
}

platform::SocialSdk& ApplicationController::SocialSdk() {
    // Created on first request and kept, independently of the installed services.
    if (!m_socialSdk) m_socialSdk = std::make_unique<platform::SocialSdk>();
    return *m_socialSdk;
}

IScreenFactory& ApplicationController::Factory() {
    // Tests m_services and not s_services, so installed services are not enough: the factory is
    // available only once OnCreate has built everything.
    if (m_services == nullptr)
        throw std::logic_error("ApplicationController: no application services are installed to build screens with");
    return *m_services;
}

INavigator& ApplicationController::Navigator() {
    return *ZVKApplicationConfiguration::Navigator();
}

// ---- Creation

void ApplicationController::OnCreate() {
    engine::tween::TweenEngine::Shared().Settings().SetDefaultEase(engine::tween::Ease::Linear);
    s_notificationPanel = m_notificationPanel;
    ZVKApplicationConfiguration::SetDefaultComponentInstance(this);
    // Kept only once everything is built, so that a failed creation leaves a controller that does nothing.
    IApplicationServices* services = s_services;
    if (services != nullptr) {
        INavigator& navigator = Navigator();
        // The order from here on follows the dependencies: the authentication manager, the
        // game-state listener and the two gateways are dereferenced further down as arguments, so
        // they have to exist first.
        m_networkManager = services->NewNetworkConnectionManager(m_backendManager, m_waitingForConnection, navigator);
        m_authenticationManager = services->NewAuthenticationManager();
        m_gameStateListener = std::make_unique<GameStateListener>(services->NewTapperGateway());
        m_fiscalDataGateway = services->NewFiscalDataGateway();
        m_walletGateway = services->NewWalletGateway();
        // Pushes and notifications are optional: without them the session runs and nothing is shown.
        m_pushManager = services->NewPushNotificationManager();
        // The notification manager needs a push manager, so without one it stays null too. That is
        // why the later uses of m_notificationManager test it first.
        if (m_pushManager) {
            m_pushManager->InitializePushes();
            m_notificationManager = services->NewNotificationManager(
                *m_pushManager, *m_authenticationManager, services->NewTapperGateway(), navigator, *m_gameStateListener,
                *m_fiscalDataGateway, *m_walletGateway);
        }
        m_gameStateListener->RemoveCache();
        m_livesChecker = services->NewLivesChecker(*m_authenticationManager, services->NewPlayerManager(),
                                                   *m_gameStateListener, navigator);
        m_purchaser = services->NewPurchaser(*m_authenticationManager);
        m_reportOutbox = services->NewReportOutbox(*m_authenticationManager);
        // From here on m_services marks the controller as built; OnEnable, OnDisable, OnFirstRun,
        // OnFocus and Factory all test it. An exception in any step above leaves it null.
        m_services = services;
    } else {
        engine::Log::Warning("ApplicationController: no application services are installed; the session, "
                             "connectivity and notifications wait for them, and no first screen opens");
    }
    // Runs with or without services, since it needs only the device and the active localization
    // package.
    if (engine::Device::IsInstalled())
        ApplyDeviceLanguageRule(engine::SystemLanguageName(engine::Device::Language()),
                                platform::ActiveLocalization::Package());
    // Comes after m_services is set, so Factory() already answers while the shop manager is being
    // created.
    if (m_services != nullptr) m_hostedShopManager = m_services->NewHostedShopManager();
}

// ---- Subscriptions

void ApplicationController::OnEnable() {
    if (m_services != nullptr) Subscribe();
}

void ApplicationController::OnDisable() {
    if (m_services != nullptr) Unsubscribe();
}

void ApplicationController::Subscribe() {
    using engine::Delegate;
    using Self = ApplicationController;
    using Logged = Delegate<const backend::ApplicationDTO&>;
    // Each connection is kept in m_connections, because Unsubscribe drops the handlers by clearing
    // that list. A Connect whose result is not stored there would fall outside that clean-up.
    m_connections.push_back(m_networkManager->OnRecoveredNetworkConnection().Connect(
        Delegate<>::Bind<&Self::NetworkConnnectionService_OnRecoveredNetworkConnection>(*this)));
    m_connections.push_back(m_networkManager->OnLostNetworkConnection().Connect(
        Delegate<>::Bind<&Self::NetworkConnnectionService_OnLostNetworkConnection>(*this)));
    // The managers also hold subscriptions of their own, so this call and the one on the
    // notification manager must stay paired with those in Unsubscribe.
    m_authenticationManager->Subscribe();
    m_connections.push_back(m_authenticationManager->OnPlayerLoggedSuccess().Connect(
        Logged::Bind<&Self::AuthenticationManager_OnPlayerLoggedSuccess>(*this)));
    m_connections.push_back(m_authenticationManager->OnReconnectedSuccess().Connect(
        Logged::Bind<&Self::AuthenticationManager_OnReconnectedSuccess>(*this)));
    m_connections.push_back(m_authenticationManager->OnReconnectedFailure().Connect(
        Delegate<>::Bind<&Self::AuthenticationManager_OnReconnectedFailure>(*this)));
    m_connections.push_back(Navigator().OnActiveScenceChanged().Connect(
        Delegate<const LoadedScene*, const LoadedScene&>::Bind<&Self::Navigator_OnActiveScenceChanged>(*this)));
    if (m_notificationManager) m_notificationManager->Subscribe();
    m_connections.push_back(m_services->OnStaticPlayerLoggedSuccess().Connect(
        Logged::Bind<&Self::AuthenticationManager_OnStaticPlayerLoggedSuccess>(*this)));
    // The event is static on the gateway base class, so one subscription is enough and no
    // particular gateway is needed.
    m_connections.push_back(backend::AbstractGateway::OnNotAuthenticated().Connect(
        Delegate<>::Bind<&Self::AbstractGateway_OnNotAuthenticated>(*this)));
}

void ApplicationController::Unsubscribe() {
    // The controller's own handlers go first, so nothing the managers do while unsubscribing comes
    // back to it.
    m_connections.clear();
    m_authenticationManager->Unsubscribe();
    if (m_notificationManager) m_notificationManager->Unsubscribe();
}

// ---- Running

void ApplicationController::OnFirstRun() {
    if (m_services == nullptr) return;
    // Raised only around the start call. A focus change that arrives during it makes OnFocus stop
    // before the network manager; once the start returns, focus changes are passed on again.
    s_isApplicationFirstFocus = true;
    m_authenticationManager->OnApplicationStart(*m_networkManager);
    s_isApplicationFirstFocus = false;
}

void ApplicationController::OnFrame() {
    // Null when no services were installed, as the frame callbacks run regardless.
    if (m_livesChecker) m_livesChecker->Update();
}

void ApplicationController::OnAfterFrame() {
    if (m_networkManager) m_networkManager->Check();
}

// Gained or lost alike.
void ApplicationController::OnFocus(bool /*a_hasFocus*/) {
    if (m_services == nullptr) return;
    // Clearing the badge is secondary: a failure is logged and the network manager still hears
    // about the focus change.
    try {
        if (m_notificationManager && m_authenticationManager->WhoIsLogged()) m_notificationManager->ClearBadge();
    } catch (const std::exception& a_error) {
        engine::Log::Message(a_error.what());
    }
    // Placed after the badge step, so during the start only the network part is skipped.
    if (s_isApplicationFirstFocus) return;
    m_networkManager->OnFocus(*m_authenticationManager);
}

// ---- Handlers

void ApplicationController::NetworkConnnectionService_OnRecoveredNetworkConnection() {
    engine::Log::Message("********** NetworkConnnectionService_OnRecoveredNetworkConnection");
    if (m_authenticationManager->IsAuthenticatedWhenSessionWasClosed()) {
        // Shown before Reconnect, because the success and failure handlers are what hide it. In
        // the other order, an answer that came at once would hide the screen before it was shown,
        // and it would then stay up.
        m_networkManager->ReconectingScreen();
        m_authenticationManager->Reconnect();
    } else {
        // No session has to be restored, so the screen can go at once.
        m_networkManager->HideScreen();
    }
}

void ApplicationController::NetworkConnnectionService_OnLostNetworkConnection() {
    engine::Log::Message("********** NetworkConnnectionService_OnLostNetworkConnection");
    m_networkManager->LostConectionScreen();
}

void ApplicationController::AuthenticationManager_OnPlayerLoggedSuccess(const backend::ApplicationDTO& a_application) {
    // The callback captures this and may run later, when the player is done with the panel, so it
    // is bound to the controller's lifetime.
    const bool hasGyroscope = m_services->HasGyro_IfNotBlockAccess(
        engine::BindToLifetime(GetLifetime(), [this] { LogoutAfterGyroscopePanel(); }));
    // Without a gyroscope the login goes no further: no state is requested and no pushes are
    // registered. What remains is the logout run by the callback.
    if (!hasGyroscope) return;
    m_gameStateListener->ForceRequestUpdate();
    InitOnLogged(a_application);
}

void ApplicationController::LogoutAfterGyroscopePanel() {
    // Welcome opens only after a successful logout; a failure is just logged and the player stays
    // where they are. Neither lambda captures anything, so they do not depend on this controller
    // still existing.
    m_authenticationManager->Logout([] { Navigator().Welcome(); },
                                    [](const std::string& a_error) { engine::Log::Message(a_error); });
}

void ApplicationController::AuthenticationManager_OnStaticPlayerLoggedSuccess(
    const backend::ApplicationDTO& a_application) {
    // This path goes straight to the common steps, without the gyroscope check or the forced state
    // request of a normal login.
    InitOnLogged(a_application);
    engine::Log::Message("AuthenticationManager_OnStaticPlayerLoggedSuccess app CONTROLLER");
}

void ApplicationController::InitOnLogged(const backend::ApplicationDTO& a_application) {
    const backend::AuthenticatedPlayer& player = a_application.Player();
    // A forced update ends the set-up here, so neither the pending notifications nor the push
    // registration are reached.
    if (m_authenticationManager->CheckIfForceUpdateApp(player.CompilationNumber())) return;
    if (!m_notificationManager) return;
    if (player.HasPendingNotifications()) m_notificationManager->GetNotifications();
    m_notificationManager->RegisterPushes();
}

// The result of the update check is dropped on purpose, as the cast to void shows: unlike
// InitOnLogged, this handler hides the screen and recovers the scene whatever the check returns.
void ApplicationController::AuthenticationManager_OnReconnectedSuccess(const backend::ApplicationDTO& a_application) {
    (void)m_authenticationManager->CheckIfForceUpdateApp(a_application.Player().CompilationNumber());
    m_networkManager->HideScreen();
    Navigator().RecoveryActiveScene();
}

void ApplicationController::AuthenticationManager_OnReconnectedFailure() {
    const INavigator& navigator = Navigator();
    // True when at least one of the four views is in the active scene. A player who is still
    // registering is then left on that screen instead of being sent to Welcome.
    const bool onRegistration =
        navigator.GetComponentFromActiveScene<account::ZVKRegisterNameView>() != nullptr ||
        navigator.GetComponentFromActiveScene<account::ZVKRegisterPasswordConfirmView>() != nullptr ||
        navigator.GetComponentFromActiveScene<account::ZVKRegisterEmailView>() != nullptr ||
        navigator.GetComponentFromActiveScene<account::ZVKTermsOfServiceView>() != nullptr;
    if (!onRegistration) Navigator().Welcome();
    // Done in both cases, since the reconnecting screen would otherwise cover whichever scene is
    // left.
    m_networkManager->HideScreen();
}

void ApplicationController::Navigator_OnActiveScenceChanged(const LoadedScene* /*a_previous*/,
                                                            const LoadedScene& a_current) {
    const ZVKViewBase<>* view = a_current.View();
    // Only a scene whose view object also carries the congratulations view passes. The null tests
    // come first because a scene may have no view and the notification manager is optional.
    if (!m_notificationManager || view == nullptr ||
        view->Object().GetComponent<account::ZVKCongratulationsView>() == nullptr)
        return;
    // A second route to push registration, beside the one InitOnLogged takes after a login.
    m_notificationManager->RegisterPushes();
    engine::Log::Message("------------- Navigator_OnActiveScenceChanged: RegisterPushes");
}

void ApplicationController::AbstractGateway_OnNotAuthenticated() {
    engine::Log::Message("-------------- AbstractGateway.OnNotAuthenticated");
    // Only navigates: no logout is requested here, unlike after the gyroscope panel.
    Navigator().Welcome();
}

} // namespace frame
