/*
 * Reads a retry message from JSON, compares it with one built by the constructor, and pins the
 * printed text.
 */
#include "backend/dto/notification/events/ZVKRetryInvitationCodeData.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace services {
namespace {

TEST(ZVKRetryInvitationCodeDataTest, ReadsTheMessageData) {
    const auto retry = *engine::json::Deserialize<ZVKRetryInvitationCodeData>(
        R"({"playerId":"p1","guestId":"g2","invitationCode":"K7","guestUserName":"newbie","notificationId":"R9",)"
        R"("retries":3,"retriesByInvitation":1})");

    // The two counts differ (3 and 1), so mixing them up would fail here.
    EXPECT_EQ(retry, ZVKRetryInvitationCodeData("p1", "g2", 3, "K7", "R9", "newbie", 1));
    EXPECT_EQ(retry.PlayerId(), "p1");
    EXPECT_EQ(retry.GuestUserName(), "newbie");
    EXPECT_EQ(retry.Retries(), 3);
    EXPECT_EQ(retry.RetriesByInvitation(), 1);
}

TEST(ZVKRetryInvitationCodeDataTest, PrintsWithoutASeparatorAfterItsName) {
    // The retry count follows the name directly and underscores come only after it. The player,
    // the guest and the per-invitation count are not printed.
    EXPECT_EQ(ZVKRetryInvitationCodeData("p1", "g2", 3, "K7", "R9", "newbie", 1).ToString(),
              "RetryInvitationCodeData3_K7_R9");
}

} // namespace
} // namespace services
