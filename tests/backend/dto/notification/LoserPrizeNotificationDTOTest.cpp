/*
 * Deserializes one prize message and checks that the top-level number and both ids of the nested
 * item object reach their members.
 */
#include "backend/dto/notification/LoserPrizeNotificationDTO.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(LoserPrizeNotificationDTOTest, ReadsAnItemPrize) {
    const auto prize =
        *engine::json::Deserialize<LoserPrizeNotificationDTO>(R"({"dudid":0,"item":{"subcategoryId":3,"itemId":9}})");

    EXPECT_EQ(prize.m_dudid, 0);
    EXPECT_EQ(prize.m_item.m_subcategoryId, 3);
    EXPECT_EQ(prize.m_item.m_itemId, 9);
}

} // namespace
} // namespace backend
