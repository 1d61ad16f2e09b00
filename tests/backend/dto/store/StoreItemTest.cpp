/*
 * Checks the base store item and its accessory and power-up variants: how prices are kept and
 * written, which accessory states count as owned, and what the update methods change. The
 * ownership rule runs as a table with one row per state.
 */
#include "backend/dto/store/StoreItem.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

using store::StoreItemAccessoryState;

TEST(StoreItemTest, AWholePriceIsKeptAsAFloat) {
    const StoreItem item(2, 1, 1, 150);

    EXPECT_EQ(item.Price(), 150.0f);
    // The integer 150 is written as 150.0 because the price is held as a float, and the keys must
    // appear in exactly this order.
    EXPECT_EQ(engine::json::Serialize(item), R"({"categoryId":2,"subcategoryId":1,"itemId":1,"price":150.0})");
}

// One row of the ownership table; m_name becomes the suffix of the generated test's name, so it
// has to be unique and limited to characters GoogleTest accepts.
struct OwnedCase {
    std::string_view m_name;
    StoreItemAccessoryState m_state;
    bool m_owned;
};

class StoreItemAccessoryOwnedTest : public testing::TestWithParam<OwnedCase> {};

TEST_P(StoreItemAccessoryOwnedTest, OwnedOnceBought) {
    const OwnedCase& row = GetParam();
    EXPECT_EQ(StoreItemAccessory(3, 1, 7, 100, row.m_state).Owned(), row.m_owned);
}

INSTANTIATE_TEST_SUITE_P(Table, StoreItemAccessoryOwnedTest,
                         testing::Values(OwnedCase{"Locked", StoreItemAccessoryState::Locked, false},
                                         OwnedCase{"Available", StoreItemAccessoryState::Available, false},
                                         OwnedCase{"Bought", StoreItemAccessoryState::Bought, true},
                                         OwnedCase{"Equiped", StoreItemAccessoryState::Equiped, true}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(StoreItemTest, AnAccessoryIsWornInTheSlotOfItsSubcategory) {
    StoreItemAccessory accessory(3, 2, 15, 100, StoreItemAccessoryState::Available);

    accessory.UpdateState(StoreItemAccessoryState::Equiped);

    // The slot is the subcategory id, here 2 from the ids 3, 2, 15; changing the state leaves it
    // alone.
    EXPECT_EQ(accessory.AccessoryType(), 2);
    EXPECT_EQ(accessory.State(), StoreItemAccessoryState::Equiped);
    EXPECT_EQ(accessory.ToStoreItemIdentifier(), (StoreItemIdentifier{3, 2, 15}));
}

TEST(StoreItemTest, APowerUpCountsWhatThePlayerOwns) {
    StoreItemPowerUp powerUp(2, 4, 1, 30, 2);

    // The new amount replaces the old one instead of being added: 2 updated with 5 gives 5, not 7.
    powerUp.UpdateAmount(5);

    EXPECT_EQ(powerUp.Amount(), 5);
    EXPECT_EQ(engine::json::Serialize(powerUp),
              R"({"categoryId":2,"subcategoryId":4,"itemId":1,"price":30.0,"amount":5})");
}

} // namespace
} // namespace backend
