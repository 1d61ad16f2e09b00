/*
 * Restores a notification's JSON text in one pass from left to right, copying the stretches
 * between masks.
 */
#include "services/notifications/NotificationDataText.h"

namespace services {

std::string UnmaskNotificationJson(std::string_view a_masked) {
    std::string text;
    // Six mask characters become one, so the result never outgrows this.
    text.reserve(a_masked.size());
    std::size_t from = 0;
    for (std::size_t mask = a_masked.find(NOTIFICATION_JSON_MASK_TO_REPLACE); mask != std::string_view::npos;
         mask = a_masked.find(NOTIFICATION_JSON_MASK_TO_REPLACE, from)) {
        text.append(a_masked.substr(from, mask - from)).push_back('"');
        from = mask + NOTIFICATION_JSON_MASK_TO_REPLACE.size();
    }
    text.append(a_masked.substr(from));
    return text;
}

} // namespace services
