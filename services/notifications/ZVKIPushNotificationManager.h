#pragma once

#include "engine/core/Event.h"

namespace services {

class ZVKActivatedTapperEventData;
class ZVKFinishedTapperEventData;
class ZVKRetryInvitationCodeData;

// The opened push notifications as typed events, the push service's start, and the device's push
// registration with the backend.
//
//   pushManager.InitializePushes();                      // once, at start
//   pushManager.OnClickedFromFinishedTapper().Add(Delegate<const ZVKFinishedTapperEventData&>::Bind<&X::OnResults>(x));
//   pushManager.RegisterPushes();                        // after every login
//
// Handlers are added beside those already there. Main thread only.
class ZVKIPushNotificationManager {
public:
    virtual ~ZVKIPushNotificationManager() = default;
    ZVKIPushNotificationManager(const ZVKIPushNotificationManager&) = delete;
    ZVKIPushNotificationManager& operator=(const ZVKIPushNotificationManager&) = delete;

    virtual void RegisterPushes() = 0;
    virtual void SetBadgeNotifications(int a_count) = 0;
    virtual void InitializePushes() = 0;

    // A finished-tournament push was opened.
    [[nodiscard]] virtual engine::EventSink<const ZVKFinishedTapperEventData&> OnClickedFromFinishedTapper() = 0;
    // A new-tournament push was opened.
    [[nodiscard]] virtual engine::EventSink<const ZVKActivatedTapperEventData&> OnClickedFromNewGame() = 0;
    // Never raised: opened invitation pushes are not acted on.
    [[nodiscard]] virtual engine::EventSink<const ZVKRetryInvitationCodeData&> OnClickedRetryInvitationCode() = 0;
    // A push inviting a player who has been away to come back was opened.
    [[nodiscard]] virtual engine::EventSink<> OnPlayerReturn() = 0;

protected:
    ZVKIPushNotificationManager() = default;
};

} // namespace services
