#pragma once

#include <functional>
#include <string>

#include "services/notifications/queue/NotificationPriority.h"

namespace frame {
class LoadedScene;
}

namespace services {

// What the notification queue (ZVKNotificationGestor) works with: an in-app notification that runs its
// action once, may be hidden and shown again while a High one holds the screen, hears screen changes while
// it is the active one, and says when it is finished.
//
//   notification->SetOnFinished([](ZVKINotificable& a_done) { … });   // the queue does this for High ones
//   notification->Execute();                                          // the action, the first time only
//   notification->Finished();                                         // the notification, when it is done
//
// Identity type, held by std::shared_ptr; main thread only.
class ZVKINotificable {
public:
    using FinishedHandler = std::function<void(ZVKINotificable&)>;

    virtual ~ZVKINotificable() = default;
    ZVKINotificable(const ZVKINotificable&) = delete;
    ZVKINotificable& operator=(const ZVKINotificable&) = delete;

    // What the queue calls -----------------------------------------------------------------------------------
    virtual void Execute() = 0;
    virtual void Finished() = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    // a_previous is null when the navigator does not report it.
    virtual void OnChangeViewFromGestor(const frame::LoadedScene* a_previous, const frame::LoadedScene& a_current) = 0;

    [[nodiscard]] virtual const FinishedHandler& OnFinished() const = 0;
    virtual void SetOnFinished(FinishedHandler a_handler) = 0;

    // What the queue reads -----------------------------------------------------------------------------------
    [[nodiscard]] virtual NotificationPriority Priority() const = 0;
    [[nodiscard]] virtual OrderHighPriority Order() const = 0;
    [[nodiscard]] virtual services::NotificationType NotificationType() const = 0;
    // The duplicate-detection text: two notifications with the same text are the same notice.
    [[nodiscard]] virtual std::string Hash() const = 0;
    // The notification's own class name, without namespace ("ZVKFinishedTapperNotificationData").
    [[nodiscard]] virtual std::string ClassName() const = 0;

protected:
    ZVKINotificable() = default;
};

} // namespace services
