#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "services/notifications/queue/ZVKINotificable.h"

namespace engine::tween {
class TweenEngine;
}

namespace frame {
class LoadedScene;
}

namespace services {

// What AddNotification does with a notification equal to one accepted before.
enum class DuplicatePolicy { Drop, Override };

// The one queue of in-app notifications. It decides when each runs by its priority: Background ones at the
// next evaluation, High ones one at a time until they call Finished(), Stackable ones in a row 0.1 s apart
// while no High one is active. A notification equal to one accepted before (the same Hash()) is dropped,
// unless it comes with DuplicatePolicy::Override, which replaces the older one.
//
//   ZVKNotificationGestor queue(engine::tween::TweenEngine::Shared());
//   queue.AddNotification(std::make_shared<ZVKFinishedTapperNotificationData>(…), DuplicatePolicy::Drop);
//   navigator.OnActiveScenceChanged().Add(…Bind<&ZVKNotificationGestor::Navigator_OnChangeScene>(queue));
//
// Evaluations run on the given tween engine's timers (sequences), so on its clock: a plain add evaluates at
// the engine's next update, an override add and the finish of the active notification at once. The queue
// holds its notifications; one that has left every list is released at the next timed evaluation, never
// while its own code may still be running. Every accepted notice is remembered (its text, class and origin)
// for the queue's life. Identity type; main thread only; the tween engine must outlive the queue.
class ZVKNotificationGestor {
public:
    using Notification = std::shared_ptr<ZVKINotificable>;

    // The pause between two stackable notifications, and the length of an evaluation timer.
    static constexpr float STACK_INTERVAL_SECONDS{0.1f};

    explicit ZVKNotificationGestor(engine::tween::TweenEngine& a_timers);
    ZVKNotificationGestor(const ZVKNotificationGestor&) = delete;
    ZVKNotificationGestor& operator=(const ZVKNotificationGestor&) = delete;
    ~ZVKNotificationGestor() = default;

    // Adding -----------------------------------------------------------------------------------------------
    // A null notification is ignored.
    void AddNotification(Notification a_notification, DuplicatePolicy a_duplicates);

    // Screen changes: only the active notification hears them.
    void Navigator_OnChangeScene(const frame::LoadedScene* a_previous, const frame::LoadedScene& a_current);

    // Reading ----------------------------------------------------------------------------------------------
    // The High notification holding the screen; null when none is active.
    [[nodiscard]] ZVKINotificable* ActiveNotification() const noexcept { return m_activeNotification.get(); }
    // How many notifications were accepted, overridden ones not counted twice.
    [[nodiscard]] std::size_t AcceptedCount() const noexcept { return m_allNotifiList.size(); }
    // How many notifications of a priority wait in their list (not yet run, or run and not yet cleared).
    [[nodiscard]] std::size_t WaitingCount(NotificationPriority a_priority) const noexcept;

private:
    // What the queue remembers of every accepted notification. The notification itself is observed only,
    // so that the memory of old notices does not keep their objects alive.
    struct Accepted {
        std::string m_hash;
        std::string m_className;
        services::NotificationType m_type{};
        std::weak_ptr<ZVKINotificable> m_notification;
    };

    [[nodiscard]] bool IsAccepted(const std::string& a_hash) const;
    void Accept(const Notification& a_notification, std::string a_hash);
    void ReplaceOlder(const ZVKINotificable& a_notification, const std::string& a_hash);
    void ClassifyNotification(const Notification& a_notification);
    [[nodiscard]] std::vector<Notification>& ListOf(NotificationPriority a_priority);
    [[nodiscard]] bool IsFiled(const std::vector<Notification>& a_list, const ZVKINotificable& a_notification) const;
    // Removes the entry that is a_notification itself, keeping it until the next timed evaluation.
    void Unfile(std::vector<Notification>& a_list, const ZVKINotificable& a_notification);

    void ScheduleEvaluation();
    void EvaluateFromTimer();
    void EvaluateNotifications();
    void RunBackground();
    void StartHighPriority();
    void ScheduleStackables();
    void RunStackable(const Notification& a_notification);
    void RemoveElements();
    void Noti_HighOnFinished(ZVKINotificable& a_notification);

    engine::tween::TweenEngine& m_timers;
    std::vector<Accepted> m_allNotifiList{};
    std::vector<Notification> m_stackNotifiList{};
    std::vector<Notification> m_backgroundNotifiList{};
    std::vector<Notification> m_highNotifiList{};
    std::vector<Notification> m_toDelete{};
    Notification m_activeNotification{};
    std::vector<Notification> m_released{};
    engine::Lifetime m_lifetime{};
};

} // namespace services
