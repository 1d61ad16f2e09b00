#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "frame/navigation/IScreenFactory.h"

namespace backend {
class ApplicationDTO;
}

namespace engine {
class TemplateRef;
}

namespace services {
class IAuthenticationManager;
class INetworkConnectionManager;
class ReportOutbox;
class ZVKINotificationManager;
class ZVKIPushNotificationManager;
} // namespace services

namespace store {
class HostedShopManager;
class ILivesChecker;
class Purchaser;
} // namespace store

namespace frame {

class GameStateListener;
class INavigator;

// Builds what the application controller wires at start-up: the long-lived managers of the session,
// connectivity, notifications, lives and shop, and (as an IScreenFactory) the fresh collaborators of
// every screen. The application installs one before its scene loads (ApplicationController::InstallServices);
// tests give fakes that record what was built.
class IApplicationServices : public IScreenFactory {
public:
    // Long-lived services, built once each, in the controller's order.
    // Instantiates both templates, and listens to backend availability and to the navigator's screen changes.
    [[nodiscard]] virtual std::unique_ptr<services::INetworkConnectionManager>
    NewNetworkConnectionManager(const engine::TemplateRef& a_backendManager,
                                const engine::TemplateRef& a_waitingForConnection, INavigator& a_navigator) = 0;
    // Over its own string store, authentication gateway and fiscal-data gateway.
    [[nodiscard]] virtual std::unique_ptr<services::IAuthenticationManager> NewAuthenticationManager() = 0;
    [[nodiscard]] virtual std::unique_ptr<services::ZVKIPushNotificationManager> NewPushNotificationManager() = 0;
    // Builds the server-message manager first, then the notification manager over it.
    [[nodiscard]] virtual std::unique_ptr<services::ZVKINotificationManager>
    NewNotificationManager(services::ZVKIPushNotificationManager& a_pushes,
                           services::IAuthenticationManager& a_authentication,
                           std::shared_ptr<backend::ITapperGateway> a_tapperGateway, INavigator& a_navigator,
                           GameStateListener& a_listener, backend::IFiscalDataGateway& a_fiscalDataGateway,
                           backend::IWalletGateway& a_walletGateway) = 0;
    [[nodiscard]] virtual std::unique_ptr<store::ILivesChecker>
    NewLivesChecker(services::IAuthenticationManager& a_authentication,
                    std::unique_ptr<services::IPlayerManager> a_playerManager, GameStateListener& a_listener,
                    INavigator& a_navigator) = 0;
    // The app's one purchaser, over its own store gateway, watching the session's sign-ins; every store
    // manager built afterwards buys through it while it lives.
    [[nodiscard]] virtual std::shared_ptr<store::Purchaser>
    NewPurchaser(services::IAuthenticationManager& a_authentication) = 0;
    // The app's one report outbox, over its own tapper gateway, watching the session's sign-ins; every
    // tapper manager built afterwards reports through it while it lives.
    [[nodiscard]] virtual std::shared_ptr<services::ReportOutbox>
    NewReportOutbox(services::IAuthenticationManager& a_authentication) = 0;
    [[nodiscard]] virtual std::shared_ptr<store::HostedShopManager> NewHostedShopManager() = 0;

    // Session-wide events and gates
    // Raised after an explicit login, a registration or a registration recovery.
    [[nodiscard]] virtual engine::EventSink<const backend::ApplicationDTO&> OnStaticPlayerLoggedSuccess() = 0;
    // True with a gyroscope; without one it shows the blocking panel, whose button runs a_onAccept, and
    // answers false.
    virtual bool HasGyro_IfNotBlockAccess(std::function<void()> a_onAccept) = 0;

protected:
    IApplicationServices() = default;
};

} // namespace frame
