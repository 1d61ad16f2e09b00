#pragma once

#include <string>

#include "services/notifications/queue/ZVKINotificable.h"

namespace services {

// The base every notification derives from: its priority, origin and order, and the equality by
// duplicate-detection text that the queue uses to drop a notice it has already accepted.
//
//   class Reminder final : public ZVKNotificationBase {
//   public:
//       Reminder() { m_priority = NotificationPriority::Stackable; }
//       std::string Hash() const override { return "Reminder_" + m_id; }
//   };
//
// Identity type; main thread only.
class ZVKNotificationBase : public ZVKINotificable {
public:
    ~ZVKNotificationBase() override = default;

    // Equal when the other is a notification of this family printing the same duplicate-detection text
    // (an ordinal comparison); null and other implementations are never equal.
    [[nodiscard]] bool Equals(const ZVKINotificable* a_other) const;

    [[nodiscard]] NotificationPriority Priority() const override { return m_priority; }
    [[nodiscard]] services::NotificationType NotificationType() const override { return m_notificationType; }
    [[nodiscard]] OrderHighPriority Order() const override { return m_order; }
    // Empty in the base: every notification without data of its own is the same notice.
    [[nodiscard]] std::string Hash() const override { return {}; }
    [[nodiscard]] std::string ClassName() const override;

protected:
    ZVKNotificationBase() = default;

    NotificationPriority m_priority{NotificationPriority::High};
    services::NotificationType m_notificationType{services::NotificationType::PushClicked};
    OrderHighPriority m_order{OrderHighPriority::Results};
};

} // namespace services
