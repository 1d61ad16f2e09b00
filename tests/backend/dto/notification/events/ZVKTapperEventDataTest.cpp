/*
 * Covers two tapper messages that take the same three JSON keys but print under different names.
 * Each is read from JSON and then checked through its fields or its text, including absent keys
 * and a flag of the wrong kind.
 */
#include "backend/dto/notification/events/ZVKTapperEventData.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/json/JsonError.h"

namespace services {
namespace {

TEST(ZVKTapperEventDataTest, ActivatedReadsTheMessageDataAndPrintsItsIds) {
    const auto activated = *engine::json::Deserialize<ZVKActivatedTapperEventData>(
        R"({"currentTapperId":"t2","pendingTapperId":"t1","pendingResults":false})");

    EXPECT_EQ(activated, ZVKActivatedTapperEventData("t2", "t1", false));
    // The printed name is not the type's name: it ends in Response, so it can't be derived from
    // the type.
    EXPECT_EQ(activated.ToString(), "ActivatedTapperResponse_t2_t1_False");
}

TEST(ZVKTapperEventDataTest, FinishedPrintsItsOwnNameAndACapitalisedFlag) {
    const auto finished = *engine::json::Deserialize<ZVKFinishedTapperEventData>(
        R"({"currentTapperId":"t3","pendingTapperId":"t2","pendingResults":true})");

    EXPECT_EQ(finished.CurrentTapperId(), "t3");
    EXPECT_EQ(finished.PendingTapperId(), "t2");
    EXPECT_TRUE(finished.PendingResults());
    EXPECT_EQ(finished.ToString(), "FinishedTapperEventData_t3_t2_True");
}

TEST(ZVKTapperEventDataTest, AbsentIdsPrintAsNothing) {
    // Two empty ids leave three underscores in a row, and the absent flag prints as False.
    EXPECT_EQ(engine::json::Deserialize<ZVKFinishedTapperEventData>("{}")->ToString(),
              "FinishedTapperEventData___False");
}

TEST(ZVKTapperEventDataTest, AFlagSentAsTextIsAJsonError) {
    // Text is not converted to a flag.
    EXPECT_THROW(
        static_cast<void>(engine::json::Deserialize<ZVKActivatedTapperEventData>(R"({"pendingResults":"yes"})")),
        engine::json::JsonError);
}

} // namespace
} // namespace services
