#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "frame/navigation/IScreenServices.h"
#include "services/ar/ARCameraComponent.h"

namespace backend {
class ApplicationDTO;
class IFiscalDataGateway;
class IWalletGateway;
} // namespace backend

namespace services {
class IAuthenticationManager;
class INetworkConnectionManager;
class ReportOutbox;
class ZVKINotificationManager;
class ZVKIPushNotificationManager;
} // namespace services

namespace store {
class ILivesChecker;
class Purchaser;
} // namespace store

namespace frame {

class GameStateListener;
class IApplicationServices;
class INavigator;
class LoadedScene;

// The scene component that wires the application: when the engine creates it, it builds the long-lived
// services in a fixed order; enabled, it listens to connectivity, login, reconnection, screen changes,
// the notification manager and the backend's not-authorised answer; on its first run it lets the
// authentication manager open the first screen; each frame it steps the lives checker and after each
// frame the connection check.
//
//   ApplicationController::InstallServices(&services);     // the application, before the scene loads
//   runtime.LoadScene("Testing");                          // the scene's controller wires everything
//   navigator.Home(NavigateFrom::Undefined);               // screens get the controller's services
//
// The services are observed: whoever installs them keeps them alive while a controller lives. With none
// installed the controller still sets the tween ease, the notification panel template, the default
// component and the language, logs that it waits for its services, and does nothing else. It owns what
// it builds for its whole life; there is no other shutdown. The services may answer null for the push
// manager (then no notification manager is asked for), the lives checker and the hosted shop: the
// controller runs without them. Main thread only; one per scene.
class ApplicationController final : public engine::CopyableComponent<ApplicationController>, public IScreenServices {
public:
    ApplicationController();
    ApplicationController(const ApplicationController& a_other);
    ~ApplicationController() override;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_backendManager", &ApplicationController::m_backendManager),
                                       Field("m_notificationPanel", &ApplicationController::m_notificationPanel),
                                       Field("m_arCamera", &ApplicationController::m_arCamera),
                                       Field("m_waitingForConnection", &ApplicationController::m_waitingForConnection));
    }

    // Installing the services
    static void InstallServices(IApplicationServices* a_services) noexcept;

    // What screens are given (IScreenServices); each throws std::logic_error before it is built.
    [[nodiscard]] services::IAuthenticationManager& AuthenticationManager() override;
    [[nodiscard]] GameStateListener& GetGameStateListener() override;
    [[nodiscard]] std::shared_ptr<store::HostedShopManager> HostedShopManager() override;
    [[nodiscard]] IScreenFactory& Factory() override;
    // The scene's AR camera rig.
    [[nodiscard]] services::ARCameraComponent* ARCamera() const override { return m_arCamera.Get(); }
    [[nodiscard]] platform::SocialSdk& SocialSdk() override;

    // Properties
    [[nodiscard]] static INavigator& Navigator();
    // The notification panel template of the last controller created; null before.
    [[nodiscard]] static const engine::TemplateRef& NotificationPanel() noexcept { return s_notificationPanel; }
    // True until the first run has let the session open the first screen.
    [[nodiscard]] static bool IsApplicationFirstFocus() noexcept { return s_isApplicationFirstFocus; }
    [[nodiscard]] bool HasServices() const noexcept { return m_services != nullptr; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnFocus(bool a_hasFocus) override;

private:
    // What the controller listens to while it is enabled.
    void Subscribe();
    void Unsubscribe();

    // Handlers
    void NetworkConnnectionService_OnRecoveredNetworkConnection();
    void NetworkConnnectionService_OnLostNetworkConnection();
    void AuthenticationManager_OnPlayerLoggedSuccess(const backend::ApplicationDTO& a_application);
    void AuthenticationManager_OnReconnectedSuccess(const backend::ApplicationDTO& a_application);
    void AuthenticationManager_OnReconnectedFailure();
    void Navigator_OnActiveScenceChanged(const LoadedScene* a_previous, const LoadedScene& a_current);
    void AuthenticationManager_OnStaticPlayerLoggedSuccess(const backend::ApplicationDTO& a_application);
    void AbstractGateway_OnNotAuthenticated();
    void InitOnLogged(const backend::ApplicationDTO& a_application);
    void LogoutAfterGyroscopePanel();

    inline static IApplicationServices* s_services{};
    inline static engine::TemplateRef s_notificationPanel{};
    inline static bool s_isApplicationFirstFocus{true};

    // Set in the editor
    engine::TemplateRef m_backendManager{};
    engine::TemplateRef m_notificationPanel{};
    engine::Ref<services::ARCameraComponent> m_arCamera{};
    engine::TemplateRef m_waitingForConnection{};

    // Built at creation
    IApplicationServices* m_services{};
    std::unique_ptr<services::INetworkConnectionManager> m_networkManager{};
    std::unique_ptr<services::IAuthenticationManager> m_authenticationManager{};
    std::unique_ptr<GameStateListener> m_gameStateListener{};
    std::shared_ptr<backend::IFiscalDataGateway> m_fiscalDataGateway{};
    std::shared_ptr<backend::IWalletGateway> m_walletGateway{};
    std::unique_ptr<services::ZVKIPushNotificationManager> m_pushManager{};
    std::unique_ptr<services::ZVKINotificationManager> m_notificationManager{};
    std::unique_ptr<store::ILivesChecker> m_livesChecker{};
    // Made after the session it listens to, so that it goes first.
    std::shared_ptr<store::Purchaser> m_purchaser{};
    std::shared_ptr<services::ReportOutbox> m_reportOutbox{};
    std::shared_ptr<store::HostedShopManager> m_hostedShopManager{};
    // Made on first use: only a finished registration starts it.
    std::unique_ptr<platform::SocialSdk> m_socialSdk{};
    // The handlers on the managers', the navigator's and the static events while enabled; each is removed
    // when its connection goes.
    std::vector<engine::Connection> m_connections{};
};

} // namespace frame
