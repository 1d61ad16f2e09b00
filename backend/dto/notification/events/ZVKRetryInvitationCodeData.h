/*
 * Holds the data of one retry grant: the player, the guest, the code used, the notification id and
 * two retry counts. The same members serve the constructor, the JSON field list and equality,
 * while the printed text uses three of them. The player id and the guest's user name can be
 * replaced after construction; the other values have no setter.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/json/FieldList.h"

namespace services {

// An invited player validated the player's invitation code, which grants retries.
class ZVKRetryInvitationCodeData {
public:
    ZVKRetryInvitationCodeData() = default;
    // Five of the seven parameters are strings, so a wrong order still compiles; the order also
    // differs from that of the members.
    ZVKRetryInvitationCodeData(std::string a_playerId, std::string a_guestId, int a_retries,
                               std::string a_invitationCode, std::string a_notificationId, std::string a_guestUserName,
                               int a_retriesByInvitation);

    // "RetryInvitationCodeData" + retries + "_" + invitationCode + "_" + notificationId.
    [[nodiscard]] std::string ToString() const;

    // Fields
    [[nodiscard]] const std::string& PlayerId() const { return m_playerId; }
    // Replacing the player id leaves the printed text as it was but does affect equality.
    void SetPlayerId(std::string a_playerId) { m_playerId = std::move(a_playerId); }
    [[nodiscard]] const std::string& GuestUserName() const { return m_guestUserName; }
    void SetGuestUserName(std::string a_guestUserName) { m_guestUserName = std::move(a_guestUserName); }
    [[nodiscard]] const std::string& NotificationId() const { return m_notificationId; }
    [[nodiscard]] int Retries() const { return m_retries; }
    [[nodiscard]] int RetriesByInvitation() const { return m_retriesByInvitation; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = ZVKRetryInvitationCodeData;
        return engine::json::FieldList(
            Field("playerId", &Self::m_playerId), Field("guestId", &Self::m_guestId),
            Field("invitationCode", &Self::m_invitationCode), Field("guestUserName", &Self::m_guestUserName),
            Field("notificationId", &Self::m_notificationId), Field("retries", &Self::m_retries),
            Field("retriesByInvitation", &Self::m_retriesByInvitation));
    }
    bool operator==(const ZVKRetryInvitationCodeData&) const = default;

private:
    std::string m_playerId;
    // Has no getter: once stored, the guest id shows up only in the JSON form and in equality.
    std::string m_guestId;
    std::string m_invitationCode;
    std::string m_guestUserName;
    std::string m_notificationId;
    int m_retries{};
    int m_retriesByInvitation{};
};

} // namespace services
