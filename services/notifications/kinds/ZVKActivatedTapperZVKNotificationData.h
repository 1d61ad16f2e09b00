#pragma once

#include "backend/dto/notification/events/ZVKTapperEventData.h"
#include "services/notifications/queue/ZVKNotificationBaseGeneric.h"

namespace backend {
class ITapperGateway;
}

namespace frame {
class GameStateListener;
}

namespace services {

// A tournament was activated (Background). From a server message it opens the results still pending, or
// lets the active screen refresh and asks for a fresh home state; from an opened push it opens the results
// or the home screen.
//
//   queue.AddNotification(std::make_shared<ZVKActivatedTapperZVKNotificationData>(data, NotificationType::EventServer,
//                         &session, tapperGateway, navigator, gameStateListener), DuplicatePolicy::Drop);
//
// Every dependency is observed and must outlive the notification. Main thread only.
class ZVKActivatedTapperZVKNotificationData final : public ZVKNotificationBaseGeneric<ZVKActivatedTapperEventData> {
public:
    ZVKActivatedTapperZVKNotificationData(ZVKActivatedTapperEventData a_data, services::NotificationType a_type,
                                          IAuthenticationManager* a_authenticationManager,
                                          backend::ITapperGateway& a_tapperGateway, frame::INavigator& a_navigator,
                                          frame::GameStateListener& a_gameStateListener);

    void Hide() override {}
    void Show() override {}
    void Destroy() override {}
    // A Background notification is never the active one.
    void OnChangeViewFromGestor(const frame::LoadedScene*, const frame::LoadedScene&) override {}

private:
    void FromEventServer(const ZVKActivatedTapperEventData& a_data);
    void FromPushClicked(const ZVKActivatedTapperEventData& a_data);

    backend::ITapperGateway& m_tapperGateway;
    frame::GameStateListener& m_gameStateListener;
};

} // namespace services
