/*
 * Turns the queue's enum values into fixed names for the log, throwing on a value that has none.
 */
#include "services/notifications/queue/NotificationPriority.h"

#include <stdexcept>

namespace services {

// The returned view points at a string literal, so it stays valid for the whole run.
std::string_view NotificationPriorityName(NotificationPriority a_priority) {
    switch (a_priority) {
    case NotificationPriority::High:
        return "High";
    case NotificationPriority::Stackable:
        return "Stackable";
    case NotificationPriority::Background:
        return "Background";
    }
    // Reached only by a value outside the enumerators, such as a cast from 3.
    throw std::out_of_range("NotificationPriority");
}

std::string_view NotificationTypeName(NotificationType a_type) {
    switch (a_type) {
    case NotificationType::PushClicked:
        return "PushClicked";
    case NotificationType::EventServer:
        return "EventServer";
    }
    throw std::out_of_range("NotificationType");
}

} // namespace services
