#pragma once

#include "backend/dto/notification/events/ZVKTapperEventData.h"
#include "services/notifications/queue/ZVKNotificationBaseGeneric.h"

namespace backend {
class ITapperGateway;
}

namespace services {

// A tournament finished (High). From a server message it opens the pending results unless a game or the
// arcade map is running, and holds the queue until the home screen opens; without pending results it lets
// the active screen refresh and releases the queue at once. From an opened push it opens the results or the
// ranking.
//
//   queue.AddNotification(std::make_shared<ZVKFinishedTapperNotificationData>(data, NotificationType::EventServer,
//                         &session, tapperGateway, navigator), DuplicatePolicy::Drop);
//
// Every dependency is observed and must outlive the notification. Main thread only.
class ZVKFinishedTapperNotificationData final : public ZVKNotificationBaseGeneric<ZVKFinishedTapperEventData> {
public:
    ZVKFinishedTapperNotificationData(ZVKFinishedTapperEventData a_data, services::NotificationType a_type,
                                      IAuthenticationManager* a_authenticationManager,
                                      backend::ITapperGateway& a_tapperGateway, frame::INavigator& a_navigator);

    void Hide() override {}
    void Show() override {}
    void Destroy() override {}
    // The home screen opening releases the queue.
    void OnChangeViewFromGestor(const frame::LoadedScene* a_previous, const frame::LoadedScene& a_current) override;

private:
    void FromEventServer(const ZVKFinishedTapperEventData& a_data);
    void FromPushClicked(const ZVKFinishedTapperEventData& a_data);
    // A game screen, the participation result or the arcade map must not be interrupted by the results.
    [[nodiscard]] bool IsPlaying() const;

    backend::ITapperGateway& m_tapperGateway;
};

} // namespace services
