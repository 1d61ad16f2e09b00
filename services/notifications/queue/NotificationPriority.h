#pragma once

#include <string_view>

namespace services {

// How the notification queue runs a notification: High ones one at a time until they say they are
// finished, Stackable ones in a row 0.1 s apart while no High one is active, Background ones at once.
enum class NotificationPriority : int { High = 0, Stackable = 1, Background = 2 };

// Where a notification came from. The queue starts waiting High notifications from opened pushes first.
enum class NotificationType : int { PushClicked = 0, EventServer = 1 };

// The order of High notifications among themselves; every notification reports Results.
enum class OrderHighPriority : int { Results = 0 };

// The enumerators' names, as the queue writes them to the log.
[[nodiscard]] std::string_view NotificationPriorityName(NotificationPriority a_priority);
[[nodiscard]] std::string_view NotificationTypeName(NotificationType a_type);

} // namespace services
