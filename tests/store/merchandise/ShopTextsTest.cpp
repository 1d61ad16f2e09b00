/*
 * Checks the shop's price and amount texts and the replacing of an amount inside a marked-up
 * label. The number tests set a culture first and then format decimals parsed from strings. The
 * label test passes ready-made amounts, so its results do not hang on the culture.
 */
#include "store/merchandise/ShopTexts.h"

#include <string>

#include <gtest/gtest.h>

#include "frame/utils/RegionalSettings.h"

namespace store {
namespace {

using platform::hostedshop::ShopDecimal;

// The culture is shared state that outlives a test. Restoring it in the destructor works even when
// an expectation fails, so a Spanish separator does not leak into later tests.
class ShopTextsTest : public testing::Test {
protected:
    ~ShopTextsTest() override { frame::RegionalSettings::SetCulture("en-US"); }
};

TEST_F(ShopTextsTest, PricesHaveTwoDecimalsOfTheCultureAndOneEuroSign) {
    frame::RegionalSettings::SetCulture("es-ES");
    EXPECT_EQ(ShopTexts::Price(ShopDecimal::Parse("29.9")), "29,90 €");
    EXPECT_EQ(ShopTexts::Price(ShopDecimal::Parse("4")), "4,00 €");
    frame::RegionalSettings::SetCulture("en-US");
    EXPECT_EQ(ShopTexts::Price(ShopDecimal::Parse("29.90")), "29.90 €");
    EXPECT_EQ(ShopTexts::Price(ShopDecimal::Parse("1234.5")), "1,234.50 €");
}

// Unlike Price, Amount neither pads nor groups: 1234.5 stays "1234,5" and 15 gets no decimals.
TEST_F(ShopTextsTest, AmountsKeepTheirPlacesWithTheCultureSeparator) {
    frame::RegionalSettings::SetCulture("es-ES");
    EXPECT_EQ(ShopTexts::Amount(ShopDecimal::Parse("59.80")), "59,80");
    EXPECT_EQ(ShopTexts::Amount(ShopDecimal::Parse("1234.5")), "1234,5");
    frame::RegionalSettings::SetCulture("en-US");
    EXPECT_EQ(ShopTexts::Amount(ShopDecimal::Parse("59.80")), "59.80");
    EXPECT_EQ(ShopTexts::Amount(ShopDecimal::Parse("15")), "15");
}

TEST_F(ShopTextsTest, OnlyTheAmountInsideTheMarkupIsReplaced) {
    // The old amount "0" also stands in the colour, which must stay as it is.
    EXPECT_EQ(ShopTexts::WithAmount("Total: <color=#000000FF>0</color>", "59.80€"),
              "Total: <color=#000000FF>59.80€</color>");
    // Only the first element's text changes, even when a later one holds the same amount.
    EXPECT_EQ(ShopTexts::WithAmount("<b>59.80€</b> = <b>59.80€</b>", "15€"), "<b>15€</b> = <b>59.80€</b>");
    // An empty amount is filled in.
    EXPECT_EQ(ShopTexts::WithAmount("Total: <b></b>", "4.50€"), "Total: <b>4.50€</b>");
    // Without markup the label becomes the amount.
    EXPECT_EQ(ShopTexts::WithAmount("Total 0", "4.50€"), "4.50€");
    // A lone > with no tag around it does not count as markup.
    EXPECT_EQ(ShopTexts::WithAmount("a > b", "4.50€"), "4.50€");
}

} // namespace
} // namespace store
