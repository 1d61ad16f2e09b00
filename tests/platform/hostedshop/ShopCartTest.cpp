/*
 * Tests the cart's lines and its subtotal with two variants whose prices have different numbers of
 * decimals. A line is identified by its variant id, and adding, deleting and summing all work on
 * that one ordered list.
 */
#include "platform/hostedshop/ShopCart.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace platform::hostedshop {
namespace {

const ShopVariant SHIRT_M{"shirt-m", "M", ShopDecimal::Parse("29.90")};
const ShopVariant CAP{"cap", "Única", ShopDecimal::Parse("15")};

TEST(ShopCartTest, AddOrUpdateKeepsOneLinePerVariantInFirstAddedOrder) {
    ShopCart cart;
    // The quantity is set, not added: 2 and then 3 leaves 3, not 5, and the line keeps its first
    // place.
    cart.AddOrUpdate(SHIRT_M, 2);
    cart.AddOrUpdate(CAP, 1);
    cart.AddOrUpdate(SHIRT_M, 3);

    ASSERT_EQ(cart.All().size(), 2u);
    EXPECT_EQ(cart.All()[0].m_variantId, "shirt-m");
    EXPECT_EQ(cart.All()[0].m_quantity, 3);
    EXPECT_EQ(cart.All()[1].m_variantId, "cap");
    ASSERT_NE(cart.Get("cap"), nullptr);
    EXPECT_EQ(cart.Get("cap")->m_unitPrice.ToString(), "15");
    EXPECT_EQ(cart.Get("shirt-l"), nullptr);
}

TEST(ShopCartTest, SubtotalIsExactDecimal) {
    ShopCart cart;
    EXPECT_EQ(cart.Subtotal().ToString(), "0");
    cart.AddOrUpdate(SHIRT_M, 2);
    EXPECT_EQ(cart.Subtotal().ToString(), "59.80");
    // 2 * 29.90 + 15 = 74.80; the whole-number price does not cost the sum its two decimals.
    cart.AddOrUpdate(CAP, 1);
    EXPECT_EQ(cart.Subtotal().ToString(), "74.80");
}

TEST(ShopCartTest, DeleteAndResetRemoveLines) {
    ShopCart cart;
    cart.AddOrUpdate(SHIRT_M, 1);
    cart.AddOrUpdate(CAP, 1);
    cart.Delete("shirt-m");
    // Deleting an id that is not in the cart does nothing.
    cart.Delete("unknown");
    ASSERT_EQ(cart.All().size(), 1u);
    EXPECT_EQ(cart.All()[0].m_variantId, "cap");
    cart.Reset();
    EXPECT_TRUE(cart.All().empty());
}

TEST(ShopCartTest, QuantityBelowOneIsRefusedAndChangesNothing) {
    ShopCart cart;
    cart.AddOrUpdate(SHIRT_M, 2);
    // Refusal is checked for a line that exists and for one that would be new.
    EXPECT_THROW(cart.AddOrUpdate(SHIRT_M, 0), std::invalid_argument);
    EXPECT_THROW(cart.AddOrUpdate(CAP, -1), std::invalid_argument);
    ASSERT_EQ(cart.All().size(), 1u);
    EXPECT_EQ(cart.All()[0].m_quantity, 2);
}

} // namespace
} // namespace platform::hostedshop
