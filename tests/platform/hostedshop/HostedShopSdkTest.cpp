/*
 * Drives HostedShopSdk through product queries and web checkouts against a small generated
 * catalogue. The fixture installs three products and a photo base but leaves Initialize to the
 * tests, so they can also query without a valid setup. Query collects what the callback receives
 * into a struct that the tests can compare. A checkout stays open until FinishCheckout,
 * CancelCheckout or FailCheckout answers it, and the tests record callback names in a vector to
 * check which ones ran and in what order.
 */
#include "platform/hostedshop/HostedShopSdk.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform::hostedshop {
namespace {

// Has the form IsAccessToken accepts: 32 lowercase hex digits.
constexpr const char* TOKEN = "a73ed3be9cc86ef6bd022b03b968ed14";
constexpr const char* DOMAIN = "pimbo-merch.shop.test";

// What one products query answered.
struct QueryAnswer {
    std::optional<std::vector<ShopProduct>> m_products;
    std::optional<ShopError> m_error;
    // Empty when no further page follows.
    std::optional<std::string> m_nextCursor;
    // Counts callback runs, so an answer that never comes or comes twice can be told from a single
    // one.
    int m_calls{};
};

// Builds catalogue JSON with ids numbered from 0: a count of 2 gives p0 with variant v0 and p1
// with variant v1. A count of 0 gives an empty product list.
std::string CatalogueOf(int a_count) {
    std::string text = R"({"products": [)";
    for (int i = 0; i < a_count; ++i) {
        // The comma goes before each product but the first, since JSON allows none after the last.
        if (i > 0) text += ",";
        text += R"({"id": "p)" + std::to_string(i) + R"(", "title": "P", "descriptionHtml": "",
                    "images": ["photos/p.png"], "variants": [{"id": "v)" +
                std::to_string(i) + R"(", "title": "M", "price": "1.50"}]})";
    }
    return text + "]}";
}

class HostedShopSdkTest : public testing::Test {
protected:
    void SetUp() override {
        m_shop.UseCatalogue(ShopCatalogue::Parse(CatalogueOf(3)));
        // The base ends in a slash and the photo path is put right behind it.
        m_shop.SetPhotoBase("http://127.0.0.1:99/");
    }

    QueryAnswer Query(std::optional<std::size_t> a_pageSize = std::nullopt,
                      const std::optional<std::string>& a_cursor = std::nullopt) {
        QueryAnswer answer;
        // The callback writes to a local variable by reference, so it has to run before
        // QueryProducts returns. If it came later, m_calls would still be 0 and the reference
        // would dangle.
        m_shop.QueryProducts(
            [&answer](auto a_products, auto a_error, auto a_next) {
                answer.m_products = std::move(a_products);
                answer.m_error = std::move(a_error);
                answer.m_nextCursor = std::move(a_next);
                ++answer.m_calls;
            },
            a_pageSize, a_cursor);
        return answer;
    }

    HostedShopSdk m_shop;
};

TEST_F(HostedShopSdkTest, ValidSetUpAnswersTheFirstPageWithPhotoUrls) {
    m_shop.Initialize(TOKEN, DOMAIN);
    const QueryAnswer answer = Query();

    EXPECT_EQ(answer.m_calls, 1);
    EXPECT_FALSE(answer.m_error.has_value());
    ASSERT_TRUE(answer.m_products.has_value());
    ASSERT_EQ(answer.m_products->size(), 3u);
    EXPECT_EQ((*answer.m_products)[2].m_images[0].m_transformedSrc, "http://127.0.0.1:99/photos/p.png");
    EXPECT_FALSE(answer.m_nextCursor.has_value());
}

TEST_F(HostedShopSdkTest, PagesFollowTheCursor) {
    m_shop.Initialize(TOKEN, DOMAIN);
    const QueryAnswer first = Query(2);
    ASSERT_TRUE(first.m_products.has_value());
    EXPECT_EQ(first.m_products->size(), 2u);
    // The cursor is the position of the next product as text. A page of 2 out of 3 ends before
    // index 2, so the second page starts at p2 and holds one product.
    ASSERT_EQ(first.m_nextCursor, std::optional<std::string>("2"));

    const QueryAnswer second = Query(2, first.m_nextCursor);
    ASSERT_TRUE(second.m_products.has_value());
    ASSERT_EQ(second.m_products->size(), 1u);
    EXPECT_EQ((*second.m_products)[0].m_id, "p2");
    EXPECT_FALSE(second.m_nextCursor.has_value());

    // A cursor that is not a number and a page size of 0 are answered with an error and not with
    // an empty page.
    EXPECT_TRUE(Query(2, std::string("two")).m_error.has_value());
    EXPECT_TRUE(Query(0).m_error.has_value());
}

TEST_F(HostedShopSdkTest, QueriesFailWithoutAValidSetUp) {
    EXPECT_TRUE(Query().m_error.has_value());
    // The rows are a token in uppercase, a token that is too short, and a valid token with an
    // empty domain.
    for (const auto& [token, domain] : std::vector<std::pair<std::string, std::string>>{
             {"A7C3B09E2F6D4A81C5E0B7F93D2A6C14", DOMAIN}, {"a7c3", DOMAIN}, {TOKEN, ""}}) {
        m_shop.Initialize(token, domain);
        const QueryAnswer answer = Query();
        EXPECT_TRUE(answer.m_error.has_value()) << token << " " << domain;
        EXPECT_FALSE(answer.m_products.has_value());
    }
    // One query before the loop and three inside it: failed queries count as well.
    EXPECT_EQ(m_shop.QueryCount(), 4);
}

TEST_F(HostedShopSdkTest, AFailedQueryFailsOnlyTheNextOne) {
    m_shop.Initialize(TOKEN, DOMAIN);
    m_shop.FailNextQuery();
    EXPECT_TRUE(Query().m_error.has_value());
    // The failure is used up by one query, so the next succeeds without another Initialize.
    EXPECT_TRUE(Query().m_products.has_value());
}

TEST_F(HostedShopSdkTest, CheckoutRecordsTheCartAndWaitsForItsAnswer) {
    m_shop.Initialize(TOKEN, DOMAIN);
    m_shop.DefaultCart().AddOrUpdate({"v1", "M", ShopDecimal::Parse("1.50")}, 2);
    std::vector<std::string> calls;
    m_shop.CheckoutWithWebView(
        m_shop.DefaultCart(), [&] { calls.push_back("done"); }, [&] { calls.push_back("cancelled"); },
        [&](const ShopError& a_error) { calls.push_back("failed " + a_error.m_message); });

    EXPECT_TRUE(m_shop.IsCheckoutOpen());
    ASSERT_EQ(m_shop.CheckoutLines().size(), 1u);
    EXPECT_EQ(m_shop.CheckoutLines()[0].m_quantity, 2);
    // Opening a checkout runs no callback; the answer comes later through one of the three calls.
    EXPECT_TRUE(calls.empty());

    // A second checkout while the first is open fails by itself and leaves the first waiting.
    m_shop.CheckoutWithWebView(m_shop.DefaultCart(), {}, {}, [&](const ShopError&) { calls.push_back("second"); });
    EXPECT_EQ(calls, std::vector<std::string>{"second"});

    EXPECT_TRUE(m_shop.FailCheckout("card declined"));
    EXPECT_FALSE(m_shop.IsCheckoutOpen());
    // Once answered, the checkout is closed. Further answers return false and run no callback,
    // which the unchanged list below confirms.
    EXPECT_FALSE(m_shop.FinishCheckout());
    EXPECT_FALSE(m_shop.CancelCheckout());
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "failed card declined"}));
}

TEST_F(HostedShopSdkTest, EachAnswerCallsItsOwnCallback) {
    m_shop.Initialize(TOKEN, DOMAIN);
    std::vector<std::string> calls;
    const auto open = [&] {
        m_shop.CheckoutWithWebView(
            m_shop.DefaultCart(), [&] { calls.push_back("done"); }, [&] { calls.push_back("cancelled"); },
            [&](const ShopError&) { calls.push_back("failed"); });
    };
    open();
    EXPECT_TRUE(m_shop.FinishCheckout());
    // Opening again works because the answer before it closed the first checkout. The cart is
    // never filled in this test, so an empty one can be checked out too.
    open();
    EXPECT_TRUE(m_shop.CancelCheckout());
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "cancelled"}));
}

// The refused values are empty, one digit short at 31, one too long at 33, and of the right length
// but with a letter outside a to f.
TEST(HostedShopTokenTest, OnlyThirtyTwoLowercaseHexDigitsMakeAToken) {
    EXPECT_TRUE(IsAccessToken(TOKEN));
    EXPECT_FALSE(IsAccessToken(""));
    EXPECT_FALSE(IsAccessToken("a73ed3be9cc86ef6bd022b03b968ed1"));
    EXPECT_FALSE(IsAccessToken("a7e3ffbb0d54490c615c1905263f936ee"));
    EXPECT_FALSE(IsAccessToken("g7b3a70da36413bad2fd68a1d94e8f6a"));
}

} // namespace
} // namespace platform::hostedshop
