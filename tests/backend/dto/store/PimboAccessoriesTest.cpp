/*
 * Checks the three accessory slots a character wears: top, bottom and pet. An item fits a slot
 * only if both its category and its sub-category match, and the tests follow that rule through the
 * validity check, the constructor, the setter and the parsing of a list. A misfit is normally
 * logged as an error and ignored, but a sub-category with no slot makes parsing throw. Log
 * captures tell a silent refusal from a reported one.
 */
#include "backend/dto/store/PimboAccessories.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace backend {
namespace {

// All four are in category 3, and the second number selects the slot: 1 for pet, 2 for top, 3 for
// bottom. The two tops differ only in their item id.
const StoreItemIdentifier PET{3, 1, 4};
const StoreItemIdentifier TOP{3, 2, 15};
const StoreItemIdentifier OTHER_TOP{3, 2, 16};
const StoreItemIdentifier BOTTOM{3, 3, 7};
constexpr std::string_view WRONG_ITEM = "Trying to equip an incorrect item.";

struct ValidCase {
    std::string_view m_name;
    // No value stands for an empty slot, which is valid.
    std::optional<StoreItemIdentifier> m_item;
    StoreItemAccesoryType m_slot{StoreItemAccesoryType::Top};
    bool m_valid{};
};

class PimboAccessoriesValidTest : public testing::TestWithParam<ValidCase> {};

TEST_P(PimboAccessoriesValidTest, AcceptsNothingOrAnAccessoryOfTheSlot) {
    const ValidCase& row = GetParam();
    // Created before the call, so that an error logged during it is captured.
    engine::LogCapture log;
    EXPECT_EQ(PimboAccessories::Valid(row.m_item, row.m_slot), row.m_valid);
    // The error must appear exactly when the item is refused; an accepted item that logged it
    // would fail too.
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, WRONG_ITEM), !row.m_valid);
}

// The last row shows that the sub-category alone is not enough: item 2, 1, 1 has the pet's
// sub-category but is in category 2, so it is refused.
INSTANTIATE_TEST_SUITE_P(Table, PimboAccessoriesValidTest,
                         testing::Values(ValidCase{"NothingFitsEverySlot", std::nullopt, StoreItemAccesoryType::Pet,
                                                   true},
                                         ValidCase{"APetAsPet", PET, StoreItemAccesoryType::Pet, true},
                                         ValidCase{"ATopAsTop", TOP, StoreItemAccesoryType::Top, true},
                                         ValidCase{"ABottomAsBottom", BOTTOM, StoreItemAccesoryType::Bottom, true},
                                         ValidCase{"ATopAsPet", TOP, StoreItemAccesoryType::Pet, false},
                                         ValidCase{"APetAsBottom", PET, StoreItemAccesoryType::Bottom, false},
                                         ValidCase{"APowerUpOfTheSameSubcategory", StoreItemIdentifier(2, 1, 1),
                                                   StoreItemAccesoryType::Pet, false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(PimboAccessoriesTest, ASlotRefusesAnItemOfAnotherSlotAndKeepsItsValue) {
    engine::LogCapture log;
    PimboAccessories worn(TOP, BOTTOM, PET);
    // A refused item leaves the worn one in place; it does not empty the slot.
    worn.SetTop(BOTTOM);
    EXPECT_EQ(worn.Top(), TOP);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, WRONG_ITEM));
    // Passing no value is how a slot is emptied, and it is not treated as an error.
    worn.SetTop(std::nullopt);
    EXPECT_FALSE(worn.Top().has_value());

    // The constructor stores only what fits: a pet given as the top leaves the top empty.
    const PimboAccessories misplaced(PET, BOTTOM, std::nullopt);
    EXPECT_FALSE(misplaced.Top().has_value());
    EXPECT_EQ(misplaced.Bottom(), BOTTOM);
}

// A list to parse, the slots it should fill, and whether an error is expected on the way.
struct ParseCase {
    std::string_view m_name;
    std::vector<StoreItemIdentifier> m_list;
    PimboAccessories m_expected;
    bool m_logsWrongItem{};
};

class PimboAccessoriesParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(PimboAccessoriesParseTest, FillsTheSlotsFromTheList) {
    const ParseCase& row = GetParam();
    engine::LogCapture log;
    const PimboAccessories parsed = PimboAccessories::Parse(row.m_list);
    // SameAs takes a pointer, hence the address of the expected value.
    EXPECT_TRUE(parsed.SameAs(&row.m_expected));
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, WRONG_ITEM), row.m_logsWrongItem);
}

// The order of the list does not decide the slot: pet, bottom, top ends up the same as the
// constructor's top, bottom, pet. Order matters only when two items want one slot: the later one
// wins, with no error logged.
INSTANTIATE_TEST_SUITE_P(
    Table, PimboAccessoriesParseTest,
    testing::Values(ParseCase{"Empty", {}, PimboAccessories(), false},
                    ParseCase{"EachBySubcategory", {PET, BOTTOM, TOP}, PimboAccessories(TOP, BOTTOM, PET), false},
                    ParseCase{"ALaterItemReplacesAnEarlierOne",
                              {TOP, OTHER_TOP},
                              PimboAccessories(OTHER_TOP, std::nullopt, std::nullopt),
                              false},
                    ParseCase{
                        "AnItemOfAnotherCategoryIsSkipped", {StoreItemIdentifier(2, 1, 1)}, PimboAccessories(), true}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(PimboAccessoriesTest, ParseRefusesASubcategoryWithoutASlot) {
    // Category 3 is right but sub-category 4 has no slot, so parsing throws, even though the top
    // before it was fine. An item of another category is only logged and skipped.
    EXPECT_THROW((void)PimboAccessories::Parse({TOP, StoreItemIdentifier(3, 4, 1)}), std::out_of_range);
}

TEST(PimboAccessoriesTest, EnumeratesThreeSlotsAndListsTheFilledOnes) {
    const PimboAccessories onlyPet(std::nullopt, std::nullopt, PET);
    // The result has a fixed position for each slot: 0 is the top, 1 the bottom and 2 the pet.
    // Empty slots keep their place.
    const auto slots = onlyPet.ToEnumerable();
    EXPECT_FALSE(slots[0].has_value());
    EXPECT_FALSE(slots[1].has_value());
    EXPECT_EQ(slots[2], PET);
    // The list drops the empty slots, so a position in it no longer tells which slot an item came
    // from.
    EXPECT_EQ(onlyPet.ToStoreItemIdentifierList().Items(), std::vector<StoreItemIdentifier>{PET});

    const PimboAccessories full(TOP, BOTTOM, PET);
    EXPECT_EQ(full.ToStoreItemIdentifierList().Items(), (std::vector<StoreItemIdentifier>{TOP, BOTTOM, PET}));
}

TEST(PimboAccessoriesTest, SameAsComparesEverySlot) {
    const PimboAccessories full(TOP, BOTTOM, PET);
    const PimboAccessories empty;
    const PimboAccessories copy = full.Clone();
    // Differs from the full set in one slot, and there only by item id (16 against 15), so
    // comparing sub-categories alone would not be enough.
    const PimboAccessories otherTop(OTHER_TOP, BOTTOM, PET);
    EXPECT_TRUE(empty.SameAs(&empty));
    EXPECT_TRUE(full.SameAs(&copy));
    // A null pointer is accepted and counts as different.
    EXPECT_FALSE(full.SameAs(nullptr));
    EXPECT_FALSE(full.SameAs(&empty));
    EXPECT_FALSE(full.SameAs(&otherTop));
}

} // namespace
} // namespace backend
