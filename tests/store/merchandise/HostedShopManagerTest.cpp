/*
 * Checks the cart and catalogue logic of the hosted shop without any screen, with the SDK object
 * deciding how each query or checkout ends. A test first loads the products and starts the cart,
 * then changes lines by variant and reads back quantities, prices or callbacks. Both steps matter:
 * variants are taken from the loaded products, and the cart refuses work before it is started.
 */
#include "store/merchandise/HostedShopManager.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/hostedshop/HostedShopSdk.h"
#include "tests/store/merchandise/ShopCatalogueSamples.h"

namespace store {
namespace {

using platform::hostedshop::HostedShopSdk;
using platform::hostedshop::ShopVariant;

class HostedShopManagerTest : public testing::Test {
protected:
    // The sample catalogue is in place before any test body runs, so the first query already finds
    // it.
    HostedShopManagerTest() { m_sdk.UseCatalogue(test::SampleCatalogue()); }

    // Loads the catalogue and starts a cart, as the shop screen does.
    void StartShop() {
        m_shop.GetProducts([this](const HostedShopManager::Products& a_products) { m_loaded = a_products.size(); });
        m_shop.InitializeCart();
    }
    // Needs a loaded catalogue, because the optional is dereferenced unchecked; call StartShop()
    // first. Indexes beyond the catalogue throw.
    [[nodiscard]] const ShopVariant& Variant(std::size_t a_product, std::size_t a_variant) const {
        return m_shop.LoadedProducts()->at(a_product).m_variants.at(a_variant);
    }
    // One number per cart line, in cart order, so a comparison checks the number of lines along
    // with their amounts.
    [[nodiscard]] std::vector<std::int64_t> Quantities() const {
        std::vector<std::int64_t> quantities;
        for (const auto& line : m_shop.GetCartList())
            quantities.push_back(line.m_quantity);
        return quantities;
    }

    // Declared before the manager, which is built from it and must be destroyed first.
    HostedShopSdk m_sdk;
    HostedShopManager m_shop{m_sdk};
    // Stays empty until the products callback runs, which tells no answer apart from an answer
    // with no products.
    std::optional<std::size_t> m_loaded;
};

TEST_F(HostedShopManagerTest, SetsTheClientUpWithTheAppsSettingsAndLoadsTheFirstPage) {
    EXPECT_TRUE(m_sdk.IsInitialized());
    EXPECT_EQ(HostedShopManager::ACCESS_TOKEN, test::SHOP_TOKEN);
    EXPECT_FALSE(HostedShopManager::STORE_DOMAIN.empty());
    StartShop();
    EXPECT_EQ(m_loaded, 3u);
    EXPECT_EQ(m_sdk.QueryCount(), 1);
}

TEST_F(HostedShopManagerTest, AFailedCatalogueIsLoggedAndNotAnswered) {
    engine::LogCapture expectedErrors;
    // Must come before StartShop(), which sends the query that is to fail.
    m_sdk.FailNextQuery();
    StartShop();
    EXPECT_FALSE(m_loaded.has_value());
    EXPECT_FALSE(m_shop.LoadedProducts().has_value());
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "Encountered an SDK Error"));
}

// The amount goes 1, 2 and back to 1: adding a variant that already has a line resets that line
// and neither adds to it nor makes a second one.
TEST_F(HostedShopManagerTest, AddingAVariantTwiceLeavesOneLineAtOne) {
    StartShop();
    m_shop.AddProduct(Variant(0, 1));
    m_shop.IncreaseProduct(Variant(0, 1));
    m_shop.AddProduct(Variant(0, 1));
    EXPECT_EQ(Quantities(), std::vector<std::int64_t>{1});
}

// The amount starts at 1 and a decrease leaves it there. Two increases make 3, and one decrease
// then gives 2.
TEST_F(HostedShopManagerTest, DecreasingNeverGoesBelowOne) {
    StartShop();
    m_shop.AddProduct(Variant(0, 0));
    m_shop.DecreaseProduct(Variant(0, 0));
    EXPECT_EQ(Quantities(), std::vector<std::int64_t>{1});
    m_shop.IncreaseProduct(Variant(0, 0));
    m_shop.IncreaseProduct(Variant(0, 0));
    m_shop.DecreaseProduct(Variant(0, 0));
    EXPECT_EQ(Quantities(), std::vector<std::int64_t>{2});
    // A variant without a line gets none.
    m_shop.IncreaseProduct(Variant(1, 0));
    EXPECT_EQ(Quantities(), std::vector<std::int64_t>{2});
}

// Two shirts at 29.90 make 59.80, and the 15 of the second product brings 74.80. Removing the
// shirt takes its whole line, both pieces, and leaves 15. Comparing text would expose any binary
// rounding, such as 59.799999.
TEST_F(HostedShopManagerTest, TheSubtotalIsExact) {
    StartShop();
    m_shop.AddProduct(Variant(0, 1));
    m_shop.IncreaseProduct(Variant(0, 1));
    EXPECT_EQ(m_shop.GetCartPrice().ToString(), "59.80");
    m_shop.AddProduct(Variant(1, 0));
    EXPECT_EQ(m_shop.GetCartPrice().ToString(), "74.80");
    m_shop.RemoveProduct(Variant(0, 1));
    EXPECT_EQ(m_shop.GetCartPrice().ToString(), "15");
}

TEST_F(HostedShopManagerTest, FindsTheProductOfALineOrNone) {
    StartShop();
    m_shop.AddProduct(Variant(0, 2));
    const std::optional<ShopProductVariant> info = m_shop.GetInfoFromId(m_shop.GetCartList()[0]);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->m_product.m_title, "Camiseta");
    EXPECT_EQ(info->m_variant.m_title, "L");
    // An id that no loaded product carries yields an empty result instead of an error.
    EXPECT_FALSE(m_shop.GetInfoFromId({"gone", 1, {}}).has_value());
}

TEST_F(HostedShopManagerTest, StartingTheShopAgainEmptiesTheCart) {
    StartShop();
    m_shop.AddProduct(Variant(0, 0));
    StartShop();
    EXPECT_TRUE(m_shop.GetCartList().empty());
}

// A fresh manager is used because its cart was never initialised; reading the cart throws just as
// changing it does.
TEST_F(HostedShopManagerTest, TheCartNeedsItsStart) {
    HostedShopManager fresh(m_sdk);
    EXPECT_THROW(fresh.AddProduct({"v", "M", {}}), std::logic_error);
    EXPECT_THROW((void)fresh.GetCartList(), std::logic_error);
}

TEST_F(HostedShopManagerTest, AFinishedCheckoutEmptiesTheCartBeforeTheCallerHears) {
    StartShop();
    m_shop.AddProduct(Variant(0, 0));
    std::vector<std::string> calls;
    // The callback reads the cart at the moment it is called, so "done with 0" proves that the
    // emptying came first.
    m_shop.CheckoutWithNativeWebView(
        [&] { calls.push_back("done with " + std::to_string(m_shop.GetCartList().size())); },
        [&] { calls.push_back("cancelled"); },
        [&](const std::string& a_error) { calls.push_back("failed " + a_error); });
    ASSERT_EQ(m_sdk.CheckoutLines().size(), 1u);
    EXPECT_EQ(m_sdk.CheckoutLines()[0].m_variantId, "shirt-s");
    ASSERT_TRUE(m_sdk.FinishCheckout());
    EXPECT_EQ(calls, std::vector<std::string>{"done with 0"});
}

TEST_F(HostedShopManagerTest, ACancelledOrFailedCheckoutKeepsTheCart) {
    StartShop();
    m_shop.AddProduct(Variant(0, 0));
    std::vector<std::string> calls;
    const auto checkout = [&] {
        m_shop.CheckoutWithNativeWebView([&] { calls.push_back("done"); }, [&] { calls.push_back("cancelled"); },
                                         [&](const std::string& a_error) { calls.push_back("failed " + a_error); });
    };
    // The same checkout is opened twice with one cart: the cancelled attempt must leave the
    // manager able to start another, and the failed one must still leave the line at 1.
    checkout();
    ASSERT_TRUE(m_sdk.CancelCheckout());
    checkout();
    ASSERT_TRUE(m_sdk.FailCheckout("card declined"));
    EXPECT_EQ(calls, (std::vector<std::string>{"cancelled", "failed card declined"}));
    EXPECT_EQ(Quantities(), std::vector<std::int64_t>{1});
}

TEST_F(HostedShopManagerTest, AnswersAfterTheManagerIsGoneAreSkipped) {
    bool called = false;
    {
        // The manager dies with this block while its checkout is still open in the SDK, which
        // outlives it. Finishing then succeeds on the SDK's side, but the caller's callback must
        // not run.
        HostedShopManager shortLived(m_sdk);
        shortLived.InitializeCart();
        shortLived.CheckoutWithNativeWebView([&] { called = true; }, {}, {});
    }
    EXPECT_TRUE(m_sdk.FinishCheckout());
    EXPECT_FALSE(called);
}

} // namespace
} // namespace store
