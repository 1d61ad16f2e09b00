/*
 * Checks that masked JSON text is restored exactly and that a restored record either parses or
 * raises an exception.
 */
#include "services/notifications/NotificationDataText.h"

#include <gtest/gtest.h>

#include "backend/dto/notification/events/ZVKTapperEventData.h"
#include "engine/json/JsonError.h"

namespace services {
namespace {

TEST(NotificationDataTextTest, EveryMaskBecomesADoubleQuoteAndNothingElseChanges) {
    EXPECT_EQ(UnmaskNotificationJson("{@@@###a@@@###:@@@###x\\n@@@###}"), R"({"a":"x\n"})");
    // Only a complete six-character mask counts: the first five characters stay, two masks in a
    // row give two quotes, and the leftover # is kept.
    EXPECT_EQ(UnmaskNotificationJson("@@@##@@@###@@@####"), R"(@@@##""#)");
    EXPECT_EQ(UnmaskNotificationJson(R"({"plain":1})"), R"({"plain":1})");
    EXPECT_EQ(UnmaskNotificationJson(""), "");
}

TEST(NotificationDataTextTest, ReadingRefusesAnEmptyTextAndTextThatIsNotTheRecord) {
    EXPECT_THROW((void)ParseNotificationData<ZVKFinishedTapperEventData>(""), std::invalid_argument);
    EXPECT_THROW((void)ParseNotificationData<ZVKFinishedTapperEventData>("{"), engine::json::JsonError);
    // Valid JSON is not enough: pendingResults must be a boolean, so a string there is refused.
    EXPECT_THROW((void)ParseNotificationData<ZVKFinishedTapperEventData>(R"({"pendingResults":"yes"})"),
                 engine::json::JsonError);
}

} // namespace
} // namespace services
