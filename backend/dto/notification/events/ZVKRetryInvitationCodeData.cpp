/*
 * Fills the event that reports granted retries and prints three of its values as text.
 */
#include "backend/dto/notification/events/ZVKRetryInvitationCodeData.h"

namespace services {

ZVKRetryInvitationCodeData::ZVKRetryInvitationCodeData(std::string a_playerId, std::string a_guestId, int a_retries,
                                                       std::string a_invitationCode, std::string a_notificationId,
                                                       std::string a_guestUserName, int a_retriesByInvitation)
    : m_playerId(std::move(a_playerId)), m_guestId(std::move(a_guestId)), m_invitationCode(std::move(a_invitationCode)),
      m_guestUserName(std::move(a_guestUserName)), m_notificationId(std::move(a_notificationId)), m_retries(a_retries),
      m_retriesByInvitation(a_retriesByInvitation) {}

// No underscore separates the prefix from the number: 3 retries, code AB and notification n1 give
// RetryInvitationCodeData3_AB_n1. Events that differ only in the player, the guest or the
// per-invitation count print alike.
std::string ZVKRetryInvitationCodeData::ToString() const {
    return "RetryInvitationCodeData" + std::to_string(m_retries) + "_" + m_invitationCode + "_" + m_notificationId;
}

} // namespace services
