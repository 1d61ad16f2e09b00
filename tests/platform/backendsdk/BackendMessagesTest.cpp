/*
 * Checks how pushed messages are built as JSON and read back through their accessors. A message of
 * the wrong shape never throws here; its members read as empty or null.
 */
#include "platform/backendsdk/BackendMessages.h"

#include <gtest/gtest.h>

namespace platform::backendsdk {
namespace {

TEST(BackendMessagesTest, ScriptMessageReadsItsCodeAndDataText) {
    // The data text sits as one string inside a nested "data" object and keeps its masked quotes:
    // DataText hands it out as it came.
    const ScriptMessage message(ScriptMessage::MakeJson("TransferMoney", "{@@@###id@@@###:@@@###m1@@@###}"));

    EXPECT_EQ(
        message.Json().dump(),
        R"({"kind":"ScriptMessage","extCode":"TransferMoney","data":{"data":"{@@@###id@@@###:@@@###m1@@@###}"}})");
    EXPECT_EQ(message.ExtCode(), "TransferMoney");
    EXPECT_EQ(message.DataText(), "{@@@###id@@@###:@@@###m1@@@###}");
}

TEST(BackendMessagesTest, MissingOrMistypedMembersReadAsEmpty) {
    // Each member has the wrong kind: a number for the code, a text for the data object.
    const ScriptMessage noData(nlohmann::ordered_json{{"kind", "ScriptMessage"}, {"extCode", 7}, {"data", "text"}});
    EXPECT_EQ(noData.ExtCode(), "");
    EXPECT_TRUE(noData.Data().is_null());
    EXPECT_EQ(noData.DataText(), "");

    const UploadCompleteMessage bare(nlohmann::ordered_json{{"kind", "UploadCompleteMessage"}, {"uploadData", 1}});
    EXPECT_EQ(bare.UploadId(), "");
    EXPECT_EQ(bare.OriginalFileName(), "");
}

TEST(BackendMessagesTest, UploadCompleteReadsItsIdAndFileName) {
    const UploadCompleteMessage message(UploadCompleteMessage::MakeJson("u-9", "messageTemporalBackImage.png"));

    EXPECT_EQ(message.UploadId(), "u-9");
    EXPECT_EQ(message.OriginalFileName(), "messageTemporalBackImage.png");
}

} // namespace
} // namespace platform::backendsdk
