#pragma once

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "frame/subscription/Subscribable.h"
#include "services/notifications/ZVKINotificationManager.h"
#include "services/notifications/ZVKINotificationRetryService.h"
#include "services/notifications/queue/ZVKNotificationGestor.h"

namespace backend {
class IFiscalDataGateway;
class INotificationGateway;
class ITapperGateway;
class IWalletGateway;
class ZVKGameplayTapperParticipationDTO;
} // namespace backend

namespace engine::tween {
class TweenEngine;
}

namespace frame {
class GameStateListener;
class INavigator;
class LoadedScene;
} // namespace frame

namespace services {

class IAuthenticationManager;
class IServerNotificationManager;
class ZVKActivatedTapperEventData;
class ZVKFinishedTapperEventData;
class ZVKFiscalDataValidationEventData;
class ZVKIPushNotificationManager;
class ZVKRetryInvitationCodeData;
class ZVKTransferMoneyEventData;

// The one place where what the server says becomes an in-app notification: it hears the server-message
// manager's typed events and the push manager's opened pushes, builds the matching notification and adds
// it to its queue; after a login it fetches the notifications the player missed while away. It marks the
// invitation-retry notices read for their pop-ups, and keeps the home state's retries up to date with
// every invitation the server reports.
//
//   ZVKNotificationManager notifications(pushes, std::make_unique<ZVKServerNotificationManager>(context), session,
//                                        std::make_shared<backend::TapperGateway>(context), navigator, listener,
//                                        fiscalDataGateway, walletGateway,
//                                        std::make_shared<backend::NotificationGateway>(context), timers);
//   notifications.Subscribe();          // the server-message manager listens, and this manager to it
//   notifications.GetNotifications();   // after a login, when the player has some pending
//
// It owns the server-message manager, the tapper and notification gateways and the queue. The push
// manager, the session, the navigator, the game-state listener, the fiscal-data and wallet gateways and
// the timers are observed and must outlive it. What it has added to the navigator and the push manager
// stays there after Unsubscribe, as the controller expects, and is skipped once the manager is gone; so is
// every backend answer that comes after it. An open retry pop-up keeps its notification, and so this
// manager as its retry service, in use: the manager must outlive the scene's pop-ups. Identity type; main
// thread only.
class ZVKNotificationManager final : public frame::Subscribable,
                                     public ZVKINotificationManager,
                                     public ZVKINotificationRetryService {
public:
    ZVKNotificationManager(ZVKIPushNotificationManager& a_pushManager,
                           std::unique_ptr<IServerNotificationManager> a_serverManager,
                           IAuthenticationManager& a_authenticationManager,
                           std::shared_ptr<backend::ITapperGateway> a_tapperGateway, frame::INavigator& a_navigator,
                           frame::GameStateListener& a_gameStateListener,
                           backend::IFiscalDataGateway& a_fiscalDataGateway, backend::IWalletGateway& a_walletGateway,
                           std::shared_ptr<backend::INotificationGateway> a_gateway,
                           engine::tween::TweenEngine& a_timers);
    ~ZVKNotificationManager() override;

    // Subscription ------------------------------------------------------------------------------------------
    // The owned server-message manager and gateways first, then the wiring of SubscribeExtends.
    void Subscribe() override { Subscribable::Subscribe(); }
    void Unsubscribe() override { Subscribable::Unsubscribe(); }
    // The screen-change handler on the navigator, the six server handlers (replacing those there) and the
    // opened-push handlers (beside those there).
    void SubscribeExtends() override;

    // After a login ----------------------------------------------------------------------------------------
    // Asks for the pending fiscal-data notice, money transfer and invitation retries at once. What each
    // answer brings is queued in that order, fiscal data first, whatever order the answers come in; a
    // failed answer ends only its own kind.
    void GetNotifications() override;
    void RegisterPushes() override;
    void ClearBadge() override;

    // The retry pop-ups --------------------------------------------------------------------------------------
    // Marks an invitation-retry notice read on the backend; either callback may be null.
    void NotificationRead(std::string a_notificationId, backend::Success<> a_success,
                          backend::ExceptionFailure a_failure) override;

    // Reading ----------------------------------------------------------------------------------------------
    [[nodiscard]] const ZVKNotificationGestor& NotificationGestor() const noexcept { return m_notificationGestor; }
    [[nodiscard]] const engine::Lifetime& GetLifetime() const noexcept { return m_lifetime; }

private:
    class MissedNotifications;

    // Server events
    void OnActivatedTapperArrival(const ZVKActivatedTapperEventData& a_data);
    void OnFinishedParticipationArrival(const backend::ZVKGameplayTapperParticipationDTO& a_data);
    void OnFinishedTapperArrival(const ZVKFinishedTapperEventData& a_data);
    void OnRetryInvitationCodeArrival(const ZVKRetryInvitationCodeData& a_data);
    void OnTransferMoneyArrival(const ZVKTransferMoneyEventData& a_data);
    void OnFiscalDataVerificationArrival(const ZVKFiscalDataValidationEventData& a_data);

    // Opened pushes
    void PnManager_OnClickedFromFinishTapper(const ZVKFinishedTapperEventData& a_data);
    void PnManager_OnClickedFromNewGame(const ZVKActivatedTapperEventData& a_data);
    void PnManager_OnClickedRetryInvitationCode(const ZVKRetryInvitationCodeData& a_data);
    void PnManager_OnPlayerReturn();

    void QueueActivatedTapper(const ZVKActivatedTapperEventData& a_data, NotificationType a_type,
                              DuplicatePolicy a_duplicates);
    void QueueFinishedTapper(const ZVKFinishedTapperEventData& a_data, NotificationType a_type,
                             DuplicatePolicy a_duplicates);
    // Queues the invitation's pop-up and publishes the retries it brings.
    void QueueRetryInvitationCode(const ZVKRetryInvitationCodeData& a_data, NotificationType a_type);

    void Navigator_OnChangeScene(const frame::LoadedScene* a_previous, const frame::LoadedScene& a_current);

    ZVKIPushNotificationManager& m_pushManager;
    std::unique_ptr<IServerNotificationManager> m_serverManager;
    std::shared_ptr<backend::INotificationGateway> m_gateway;
    backend::IFiscalDataGateway& m_fiscalDataGateway;
    backend::IWalletGateway& m_walletGateway;
    std::shared_ptr<backend::ITapperGateway> m_tapperGateway;
    IAuthenticationManager& m_authenticationManager;
    frame::GameStateListener& m_gameStateListener;
    frame::INavigator& m_navigator;
    // After every gateway it hands to its notifications, so that they go first.
    ZVKNotificationGestor m_notificationGestor;
    engine::Lifetime m_lifetime{};
};

} // namespace services
