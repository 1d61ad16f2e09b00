/*
 * Checks the store pages the client sees: Dudid packs, power-ups and accessories, each with the
 * state or amount that belongs to the signed-in player. Categories and sub-categories are fetched
 * through the store gateway, which turns the backend's answers into typed items. A category page
 * lists its sub-categories but carries the items of the first one, so the others have to be
 * fetched by their ids. The last test leaves the backend out and reads catalogue seeds directly.
 */
#include "localbackend/StoreEvents.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/store/StoreCategoryDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "localbackend/Catalogue.h"
#include "tests/localbackend/EmbeddedBackendHarness.h"

namespace localbackend {
namespace {

using backend::StoreCategoryDTO;
using backend::StoreItemAccessory;
using backend::StoreItemLux;
using backend::StoreItemPowerUp;
using backend::StoreSubcategoryDTO;
using store::StoreItemAccessoryState;

// The client's store gateway against the embedded backend and its seeded catalogue.
class StoreEventsTest : public testing::Test {
protected:
    void SetUp() override { m_harness.SignUp("anna"); }

    // Turns a callback call into a return value. An empty optional means the call failed, with the
    // reason left in m_failure for the assertions to print.
    template <typename Value, typename Call> std::optional<Value> Ask(Call a_call) {
        return AskGateway<Value>(m_harness, m_failure, std::move(a_call));
    }
    // Item has to be the type that belongs to the category id: StoreItemLux for 1,
    // StoreItemPowerUp for 2, StoreItemAccessory for 3.
    template <typename Item> std::optional<StoreCategoryDTO<Item>> Category(int a_categoryId) {
        return Ask<StoreCategoryDTO<Item>>(
            [&](auto a_success, auto a_failure) { Store().GetCategory<Item>(a_categoryId, a_success, a_failure); });
    }
    template <typename Item>
    std::optional<StoreSubcategoryDTO<Item>> Subcategory(int a_categoryId, int a_subcategoryId) {
        return Ask<StoreSubcategoryDTO<Item>>([&](auto a_success, auto a_failure) {
            Store().GetSubcategory<Item>(a_categoryId, a_subcategoryId, a_success, a_failure);
        });
    }
    // The states of category 3, sub-category 1, in the order the page lists them. A failed call
    // gives an empty list, which cannot equal the four states expected below.
    std::vector<StoreItemAccessoryState> PetStates() {
        std::vector<StoreItemAccessoryState> states;
        const std::optional<StoreSubcategoryDTO<StoreItemAccessory>> pets = Subcategory<StoreItemAccessory>(3, 1);
        if (!pets) return states;
        for (const StoreItemAccessory& pet : pets->Items())
            states.push_back(pet.State());
        return states;
    }

    backend::AuthenticationGateway& Auth() { return m_harness.Run().Authentication(); }
    backend::StoreGateway& Store() { return m_harness.Run().Store(); }

    EmbeddedBackendHarness m_harness;
    std::string m_failure;
};

TEST_F(StoreEventsTest, DudidCategoryHoldsTheThreePacksWithTheirPrices) {
    const std::optional<StoreCategoryDTO<StoreItemLux>> packs = Category<StoreItemLux>(1);
    ASSERT_TRUE(packs.has_value()) << m_failure;
    EXPECT_EQ(packs->Subcategories().size(), 3U);
    ASSERT_EQ(packs->Items().size(), 1U) << "the page holds its first sub-category's items";
    EXPECT_EQ(packs->Items()[0].SubcategoryId(), 1);
    EXPECT_FLOAT_EQ(packs->Items()[0].Price(), 0.99F);
    // The category page brought the first pack's item alone, so the third pack is asked for by its
    // own sub-category.
    const std::optional<StoreSubcategoryDTO<StoreItemLux>> third = Subcategory<StoreItemLux>(1, 3);
    ASSERT_TRUE(third.has_value()) << m_failure;
    ASSERT_EQ(third->Items().size(), 1U);
    EXPECT_EQ(third->Items()[0].SubcategoryId(), 3);
}

TEST_F(StoreEventsTest, PowerUpsCarryTheOwnedAmountByTheirId) {
    const std::optional<StoreCategoryDTO<StoreItemPowerUp>> powerUps = Category<StoreItemPowerUp>(2);
    ASSERT_TRUE(powerUps.has_value()) << m_failure;
    ASSERT_EQ(powerUps->Subcategories().size(), 8U);
    ASSERT_EQ(powerUps->Items().size(), 1U);
    for (const auto& page : powerUps->Subcategories()) {
        const std::optional<StoreSubcategoryDTO<StoreItemPowerUp>> kind =
            Subcategory<StoreItemPowerUp>(2, page.SubcategoryId());
        ASSERT_TRUE(kind.has_value()) << m_failure;
        ASSERT_EQ(kind->Items().size(), 1U) << page.SubcategoryId();
        const StoreItemPowerUp& powerUp = kind->Items()[0];
        EXPECT_EQ(powerUp.ItemId(), 1);
        // A new player owns two of each kind up to sub-category 4 and none of the later ones. The
        // amount has to follow the sub-category id, not the place on the page, because every page
        // holds one item with id 1.
        EXPECT_EQ(powerUp.Amount(), powerUp.SubcategoryId() <= 4 ? 2 : 0) << powerUp.SubcategoryId();
        EXPECT_GT(powerUp.Price(), 0.0F);
    }
    // Asks for kind 3 directly, without going through the category's list.
    const std::optional<StoreSubcategoryDTO<StoreItemPowerUp>> nuke = Subcategory<StoreItemPowerUp>(2, 3);
    ASSERT_TRUE(nuke.has_value());
    ASSERT_EQ(nuke->Items().size(), 1U);
    EXPECT_EQ(nuke->Items()[0].Amount(), 2);
}

TEST_F(StoreEventsTest, AccessoriesAreLockedBelowTheirLeagueAndEquipedOnceDressed) {
    const std::optional<StoreCategoryDTO<StoreItemAccessory>> accessories = Category<StoreItemAccessory>(3);
    ASSERT_TRUE(accessories.has_value()) << m_failure;
    EXPECT_EQ(accessories->Items().size(), 4U) << "the pets";
    ASSERT_EQ(accessories->Subcategories().size(), 3U);
    EXPECT_EQ(accessories->Subcategories()[1].SubcategoryId(), 2);
    // For a new player the first pet is owned, the second can be bought, and the last two wait for
    // a higher league.
    EXPECT_EQ(PetStates(),
              (std::vector<StoreItemAccessoryState>{StoreItemAccessoryState::Bought, StoreItemAccessoryState::Available,
                                                    StoreItemAccessoryState::Locked, StoreItemAccessoryState::Locked}));

    std::optional<bool> dressed = Ask<bool>([this](auto a_success, auto a_failure) {
        // The three numbers are category, sub-category and item: the first pet, which the player
        // already owns. Wearing it turns its state from Bought to Equiped.
        Store().DressAccessories(backend::StoreItemIdentifierList({{3, 1, 1}}), a_success, a_failure);
    });
    ASSERT_EQ(dressed, true);
    EXPECT_EQ(PetStates().front(), StoreItemAccessoryState::Equiped);
}

// The two failures carry different texts: 9 is no category at all, while 3 exists and has three
// sub-categories, so 4 is one too many.
TEST_F(StoreEventsTest, UnknownCategoryOrSubcategoryIsRefused) {
    EXPECT_FALSE(Category<StoreItemLux>(9).has_value());
    EXPECT_NE(m_failure.find("no such category"), std::string::npos) << m_failure;
    EXPECT_FALSE(Subcategory<StoreItemAccessory>(3, 4).has_value());
    EXPECT_NE(m_failure.find("no such sub-category"), std::string::npos) << m_failure;
}

TEST(CatalogueTest, SeedNamingAnItemTwiceOrOfAnotherShapeIsRefused) {
    // Both entries have the same three ids, which together identify an item, so the seed is
    // refused instead of one entry replacing the other.
    EXPECT_THROW(
        static_cast<void>(Catalogue::FromText(
            R"({"items":[{"categoryId":2,"subcategoryId":1,"itemId":1},{"categoryId":2,"subcategoryId":1,"itemId":1}]})")),
        std::invalid_argument);
    // A category id given as text is refused with the same exception type as a duplicate or a file
    // that cannot be found, so a caller has one type to catch.
    EXPECT_THROW(static_cast<void>(Catalogue::FromText(R"({"items":[{"categoryId":"two"}]})")), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(Catalogue::FromFile("no-such-catalogue.json")), std::invalid_argument);
    const Catalogue catalogue =
        Catalogue::FromText(R"({"items":[{"categoryId":3,"subcategoryId":2,"itemId":5,"price":7}]})");
    // Find returns a pointer into the catalogue, or null when no item has these three ids. The two
    // lookups differ in the item id alone: 5 is there, 6 is not.
    ASSERT_NE(catalogue.Find({3, 2, 5}), nullptr);
    EXPECT_EQ(catalogue.Find({3, 2, 5})->m_price, 7.0);
    EXPECT_EQ(catalogue.Find({3, 2, 6}), nullptr);
}

} // namespace
} // namespace localbackend
