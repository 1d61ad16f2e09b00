/*
 * Checks that a participation report is written with exactly its three keys, in a fixed order and
 * without spaces.
 */
#include "backend/dto/tapper/ParticipationReport.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(ParticipationReportTest, IsSentWithItsThreeKeysInOrder) {
    EXPECT_EQ(engine::json::Serialize(ParticipationReport(154, "rival", "device-1")),
              R"({"score":154,"opponentUserName":"rival","deviceId":"device-1"})");
}

} // namespace
} // namespace backend
