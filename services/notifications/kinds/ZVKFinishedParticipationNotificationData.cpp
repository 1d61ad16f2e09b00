/*
 * Runs as a Background notice whose action, set in the constructor, writes one log line for a
 * logged-in player.
 */
#include "services/notifications/kinds/ZVKFinishedParticipationNotificationData.h"

#include <utility>

#include "engine/core/Log.h"
#include "services/notifications/kinds/NotificationChecks.h"

namespace services {

ZVKFinishedParticipationNotificationData::ZVKFinishedParticipationNotificationData(
    backend::ZVKGameplayTapperParticipationDTO a_data, services::NotificationType a_type,
    IAuthenticationManager* a_authenticationManager, frame::INavigator& a_navigator)
    : ZVKNotificationBaseGeneric(std::move(a_data), a_type, a_authenticationManager, a_navigator) {
    // Background notifications run at once and do not hold the queue, so the action needs no
    // Finished() call.
    m_priority = NotificationPriority::Background;
    // An opened push never carries a participation, so that origin has nothing to do.
    if (a_type == services::NotificationType::EventServer)
        SetDo([this](const DataType&) {
            // Checked when the action runs, not at construction, so a player who logs out in
            // between gets no line.
            if (IsLogged(m_authenticationManager))
                engine::Log::Message("-------------- ZVKFinishedParticipationNotificationData FromEventServer");
        });
}

} // namespace services
