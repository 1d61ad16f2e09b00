#pragma once

#include "backend/dto/tapper/ZVKGameplayTapperParticipationDTO.h"
#include "services/notifications/queue/ZVKNotificationBaseGeneric.h"

namespace services {

// The player's participation in a tournament was scored (Background). It only writes a log line while a
// player is logged in; no push builds it.
//
//   queue.AddNotification(std::make_shared<ZVKFinishedParticipationNotificationData>(data,
//                         NotificationType::EventServer, &session, navigator), DuplicatePolicy::Drop);
//
// Every dependency is observed and must outlive the notification. Main thread only.
class ZVKFinishedParticipationNotificationData final
    : public ZVKNotificationBaseGeneric<backend::ZVKGameplayTapperParticipationDTO> {
public:
    ZVKFinishedParticipationNotificationData(backend::ZVKGameplayTapperParticipationDTO a_data,
                                             services::NotificationType a_type,
                                             IAuthenticationManager* a_authenticationManager,
                                             frame::INavigator& a_navigator);

    void Hide() override {}
    void Show() override {}
    void Destroy() override {}
    void OnChangeViewFromGestor(const frame::LoadedScene*, const frame::LoadedScene&) override {}
};

} // namespace services
