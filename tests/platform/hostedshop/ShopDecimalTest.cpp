/*
 * Tests ShopDecimal as an exact amount whose number of decimals, its scale, survives arithmetic
 * and printing. The table covers products with a whole quantity; the other tests cover sums,
 * comparison, refused text and overflow.
 */
#include "platform/hostedshop/ShopDecimal.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace platform::hostedshop {
namespace {

struct ProductCase {
    std::string_view m_name;
    std::string_view m_price;
    // A signed 64-bit count; 0 is allowed, and 19.99 * 0 prints as "0.00" because the scale stays.
    std::int64_t m_quantity{};
    std::string_view m_expected;
};

class ShopDecimalProductTest : public testing::TestWithParam<ProductCase> {};

TEST_P(ShopDecimalProductTest, KeepsThePriceScale) {
    const ProductCase& row = GetParam();
    EXPECT_EQ((ShopDecimal::Parse(row.m_price) * row.m_quantity).ToString(), row.m_expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShopDecimalProductTest,
    testing::Values(ProductCase{"TwoShirts", "29.90", 2, "59.80"}, ProductCase{"ThreeOfTenCents", "0.10", 3, "0.30"},
                    ProductCase{"WholeEuros", "15", 4, "60"}, ProductCase{"Negative", "-0.05", 3, "-0.15"},
                    ProductCase{"OnePlace", "9.5", 1, "9.5"}, ProductCase{"Zero", "19.99", 0, "0.00"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(ShopDecimalTest, SumsTakeTheLargerScale) {
    EXPECT_EQ((ShopDecimal::Parse("59.80") + ShopDecimal::Parse("15")).ToString(), "74.80");
    EXPECT_EQ((ShopDecimal::Parse("0.1") + ShopDecimal::Parse("0.2")).ToString(), "0.3");
    // A default amount is zero without decimals, so it can start a sum without changing the scale
    // of the result.
    EXPECT_EQ((ShopDecimal() + ShopDecimal::Parse("4.99")).ToString(), "4.99");
    EXPECT_EQ(ShopDecimal().ToString(), "0");
}

TEST(ShopDecimalTest, EqualAmountsCompareEqualAcrossScales) {
    EXPECT_EQ(ShopDecimal::Parse("29.9"), ShopDecimal::Parse("29.90"));
    // Guards against reading the decimals as a plain number: the 0 in "29.09" counts.
    EXPECT_NE(ShopDecimal::Parse("29.9"), ShopDecimal::Parse("29.09"));
    EXPECT_DOUBLE_EQ(ShopDecimal::Parse("29.90").ToDouble(), 29.9);
}

TEST(ShopDecimalTest, RefusesWhatIsNotAnAmount) {
    // The last two rows have too many decimals and more digits than a signed 64-bit integer can
    // hold.
    for (const std::string_view text :
         {"", "-", ".", "1.", "1,50", " 1", "1e3", "1.2.3", "--1", "0.123456789", "99999999999999999999"})
        EXPECT_THROW((void)ShopDecimal::Parse(text), std::invalid_argument) << text;
}

TEST(ShopDecimalTest, OverflowThrowsInsteadOfWrapping) {
    const ShopDecimal large = ShopDecimal::Parse("990000000000000000");
    // 990000000000000000 * 11 is about 1.09e19, above the signed 64-bit limit of about 9.22e18.
    EXPECT_THROW((void)(large * 11), std::overflow_error);
    // The sum itself is small enough, but giving the large amount one decimal multiplies its
    // digits by 10, to 9.9e18.
    EXPECT_THROW((void)(large + ShopDecimal::Parse("0.5")), std::overflow_error);
}

} // namespace
} // namespace platform::hostedshop
