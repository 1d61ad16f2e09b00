/*
 * Checks that the claimed and donated amounts are read and written under keys carrying the m_
 * prefix.
 */
#include "backend/dto/wallet/MoneyClaimedDTO.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

TEST(MoneyClaimedDTOTest, TheKeysCarryThePrefix) {
    const auto claimed =
        *engine::json::Deserialize<MoneyClaimedDTO>(R"({"m_moneyClaimed":18,"m_moneyDonated":2,"moneyClaimed":99})");

    // The unprefixed key holds 99 and must be ignored in favour of 18.
    EXPECT_EQ(claimed.MoneyClaimed(), 18.0f);
    EXPECT_EQ(claimed.MoneyDonated(), 2.0f);
    EXPECT_EQ(engine::json::Serialize(claimed), R"({"m_moneyClaimed":18.0,"m_moneyDonated":2.0})");
}

} // namespace
} // namespace backend
