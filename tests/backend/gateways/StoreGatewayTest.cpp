/*
 * Checks the store operations of StoreGateway against a scripted backend: what each call sends,
 * and what its callbacks receive. A table of rows drives three parameterised tests, for the normal
 * answer, the not-authorised answer and the time-out; a second table covers answers that lack
 * their value. Each row holds a lambda that makes one gateway call and hands it callbacks from
 * Outcomes, which records what arrives as text such as "ok 60". The single tests at the end script
 * the backend themselves. There, a call sends at once, but its callbacks run only when the harness
 * dispatches.
 */
#include "backend/gateways/StoreGateway.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/store/StoreCategoryDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/dto/store/StorePayment.h"
#include "backend/dto/tapper/TournamentPowerUp.h"
#include "tests/backend/gateways/GatewayTestSupport.h"

namespace backend {
namespace {

using Row = OperationCase<StoreGateway>;
using MissingValue = MissingValueCase<StoreGateway>;

class StoreGatewayTest : public GatewayTest<StoreGateway> {
protected:
    // GoogleTest builds a new fixture for each test, so the gateway, its harness and the recorded
    // outcomes start afresh and no test sees the requests of another. The gateway is made from the
    // harness's context, which is why its requests show up in Sent() and its callbacks wait for
    // Dispatch().
    StoreGatewayTest() { m_gateway = std::make_unique<StoreGateway>(m_harness.Context()); }
};

// Adds the row parameter to the shared fixture. The suite is kept apart from StoreGatewayTest
// because GoogleTest does not let TEST_F and TEST_P tests share one suite.
class StoreGatewayOperationTest : public StoreGatewayTest, public testing::WithParamInterface<Row> {};

TEST_P(StoreGatewayOperationTest, SendsItsEventAndHandsOverTheRecord) {
    ExpectSentAndRead(GetParam());
}

TEST_P(StoreGatewayOperationTest, ReportsTheNotAuthorisedAnswerInItsForm) {
    ExpectNotAuthorisedInItsForm(GetParam());
}

TEST_P(StoreGatewayOperationTest, ReportsATimeOutInItsForm) {
    ExpectTimeOutInItsForm(GetParam());
}

// Each row gives, in order, the test's name, the call, the event, the expected attributes, the
// deadline, the backend's answer and the text expected in the outcome. Every row runs through all
// three tests above, so a new operation needs one row and no new test. For a record the last text
// is just a telling fragment, such as one field; for a plain value it is the outcome in full.
INSTANTIATE_TEST_SUITE_P(
    Table, StoreGatewayOperationTest,
    testing::Values(
        Row{"GetCategoryOfPowerUps",
            [](StoreGateway& a_gateway, Outcomes& a_seen) {
                // The template argument picks the type the items are read into, while the category
                // number is passed separately. The two must be kept in step by the caller: here 2
                // goes out as "categoryId":2 and the items are read as power-ups with an amount.
                a_gateway.GetCategory<StoreItemPowerUp>(2, a_seen.Ok<StoreCategoryDTO<StoreItemPowerUp>>(),
                                                        a_seen.Error());
            },
            "Store_GetCategory", With("Store_GetCategory", R"("categoryId":2)"), s_tenSeconds,
            R"({"category":{"items":[{"itemId":4,"amount":3}]}})", R"("amount":3)"},
        // The same event for another item kind: only the reading of the items differs.
        Row{"GetCategoryOfAccessories",
            [](StoreGateway& a_gateway, Outcomes& a_seen) {
                // The expected fragment is "state":2, a field that the power-up rows do not have
                // in their answers, so this row shows that the items were read as accessories.
                a_gateway.GetCategory<StoreItemAccessory>(3, a_seen.Ok<StoreCategoryDTO<StoreItemAccessory>>(),
                                                          a_seen.Error());
            },
            "Store_GetCategory", With("Store_GetCategory", R"("categoryId":3)"), s_tenSeconds,
            R"({"category":{"items":[{"itemId":4,"amount":3,"state":2}]}})", R"("state":2)"},
        Row{"GetCategoryOfDudidPacks",
            [](StoreGateway& a_gateway, Outcomes& a_seen) {
                // This item kind is recognised by its price. The value is written as 5.0 on both
                // sides because the comparison is made on text, where 5 and 5.0 differ.
                a_gateway.GetCategory<StoreItemLux>(1, a_seen.Ok<StoreCategoryDTO<StoreItemLux>>(), a_seen.Error());
            },
            "Store_GetCategory", With("Store_GetCategory", R"("categoryId":1)"), s_tenSeconds,
            R"({"category":{"items":[{"itemId":1,"price":5.0}]}})", R"("price":5.0)"},
        Row{"GetSubcategoryOfPowerUps",
            [](StoreGateway& a_gateway, Outcomes& a_seen) {
                // Category first, subcategory second. The numbers differ on purpose of the check:
                // swapping 2 and 4 would change the attributes text and fail the row.
                a_gateway.GetSubcategory<StoreItemPowerUp>(2, 4, a_seen.Ok<StoreSubcategoryDTO<StoreItemPowerUp>>(),
                                                           a_seen.Error());
            },
            "Store_GetSubcategory", With("Store_GetSubcategory", R"("categoryId":2,"subcategoryId":4)"), s_tenSeconds,
            R"({"subcategory":{"items":[{"itemId":1,"amount":6}]}})", R"("amount":6)"},
        Row{"GetSubcategoryOfAccessories",
            [](StoreGateway& a_gateway, Outcomes& a_seen) {
                // The answer sits under "subcategory" here and under "category" in the rows above,
                // so the two operations read different keys even though their items have the same
                // types.
                a_gateway.GetSubcategory<StoreItemAccessory>(3, 1, a_seen.Ok<StoreSubcategoryDTO<StoreItemAccessory>>(),
                                                             a_seen.Error());
            },
            "Store_GetSubcategory", With("Store_GetSubcategory", R"("categoryId":3,"subcategoryId":1)"), s_tenSeconds,
            R"({"subcategory":{"items":[{"itemId":2,"state":3}]}})", R"("state":3)"},
        Row{"GetSubcategoryOfDudidPacks",
            [](StoreGateway& a_gateway, Outcomes& a_seen) {
                // The ids 1 and 2 differ from the answered item's id 3, so a value echoed from the
                // request could not pass for one read from the answer.
                a_gateway.GetSubcategory<StoreItemLux>(1, 2, a_seen.Ok<StoreSubcategoryDTO<StoreItemLux>>(),
                                                       a_seen.Error());
            },
            "Store_GetSubcategory", With("Store_GetSubcategory", R"("categoryId":1,"subcategoryId":2)"), s_tenSeconds,
            R"({"subcategory":{"items":[{"itemId":3,"price":10.0}]}})", R"("price":10.0)"},
        Row{"BuyDudid",
            [](StoreGateway& a_gateway, Outcomes& a_seen) {
                // A market payment adds three attributes after the item: payMode 1, then the
                // transaction id and the receipt, in the order they were given to InMarket. The
                // result is the number under "dudid", so the answer of 140 arrives as "ok 140".
                a_gateway.BuyDudid(2, 7, StorePayment::InMarket("GPA.31", "signed-31"), a_seen.Ok<std::int32_t>(),
                                   a_seen.Error());
            },
            "Store_BuyDudid",
            With("Store_BuyDudid",
                 R"("subcategoryId":2,"itemId":7,"payMode":1,"transactionId":"GPA.31","receipt":"signed-31")"),
            s_tenSeconds, R"({"dudid":140})", "ok 140"},
        // Paid from the wallet, a purchase carries no proof of payment.
        Row{"BuyDudidFromTheWallet",
            [](StoreGateway& a_gateway, Outcomes& a_seen) {
                // With payMode 0 the expected text ends there. The transactionId and receipt keys
                // must be left out altogether, since empty strings in their place would change the
                // text.
                a_gateway.BuyDudid(1, 3, StorePayment::FromWallet(), a_seen.Ok<std::int32_t>(), a_seen.Error());
            },
            "Store_BuyDudid", With("Store_BuyDudid", R"("subcategoryId":1,"itemId":3,"payMode":0)"), s_tenSeconds,
            R"({"dudid":20})", "ok 20"},
        Row{"BuyPowerUp",
            [](StoreGateway& a_gateway, Outcomes& a_seen) {
                // Three plain integers in a row are easy to mix up: 4 is the subcategory, 1 the
                // item and 3 the amount. All differ, so a wrong order shows in the attributes.
                a_gateway.BuyPowerUp(4, 1, 3, a_seen.Ok<std::int32_t>(), a_seen.Error());
            },
            "Store_BuyPowerUp", With("Store_BuyPowerUp", R"("subcategoryId":4,"itemId":1,"amount":3)"), s_tenSeconds,
            R"({"dudid":60})", "ok 60"},
        Row{"BuyAccessory",
            [](StoreGateway& a_gateway, Outcomes& a_seen) {
                // No amount and no payment travel with an accessory, only the subcategory and the
                // item.
                a_gateway.BuyAccessory(2, 5, a_seen.Ok<std::int32_t>(), a_seen.Error());
            },
            "Store_BuyAccessory", With("Store_BuyAccessory", R"("subcategoryId":2,"itemId":5)"), s_tenSeconds,
            R"({"dudid":30})", "ok 30"},
        Row{"BuyLives",
            [](StoreGateway& a_gateway, Outcomes& a_seen) {
                // Lives are bought by subcategory alone, without an item id. The result is read
                // from "extraLives", unlike the other purchases, which read "dudid".
                a_gateway.BuyLives(1, StorePayment::FromWallet(), a_seen.Ok<std::int32_t>(), a_seen.Error());
            },
            "Store_BuyLives", With("Store_BuyLives", R"("subcategoryId":1,"payMode":0)"), s_tenSeconds,
            R"({"extraLives":3})", "ok 3"},
        Row{"BuyLivesInTheMarket",
            [](StoreGateway& a_gateway, Outcomes& a_seen) {
                // The payment adds the same three attributes here as for BuyDudid, so both
                // operations must write a StorePayment in the same way.
                a_gateway.BuyLives(3, StorePayment::InMarket("GPA.7", "signed-7"), a_seen.Ok<std::int32_t>(),
                                   a_seen.Error());
            },
            "Store_BuyLives",
            With("Store_BuyLives", R"("subcategoryId":3,"payMode":1,"transactionId":"GPA.7","receipt":"signed-7")"),
            s_tenSeconds, R"({"extraLives":10})", "ok 10"},
        Row{"DressAccessories",
            [](StoreGateway& a_gateway, Outcomes& a_seen) {
                // The identifiers take category, subcategory and item in that order, so (3, 2, 8)
                // becomes categoryId 3, subcategoryId 2, itemId 8. The list must keep the caller's
                // order: item 8 is sent before item 4. The expected text is two adjacent literals
                // that the compiler joins into one.
                a_gateway.DressAccessories(
                    StoreItemIdentifierList({StoreItemIdentifier(3, 2, 8), StoreItemIdentifier(3, 1, 4)}),
                    a_seen.Ok<bool>(), a_seen.Error());
            },
            "Store_DressAccessories",
            With("Store_DressAccessories", R"("accessories":{"items":[{"categoryId":3,"subcategoryId":2,"itemId":8},)"
                                           R"({"categoryId":3,"subcategoryId":1,"itemId":4}]})"),
            s_tenSeconds, R"({"ok":true})", "ok true"},
        Row{"GetCurrentPowerUps",
            [](StoreGateway& a_gateway, Outcomes& a_seen) {
                // No arguments, hence Bare instead of With. The expected fragment is the whole
                // array, so this row checks all four fields of the power-up and their order.
                a_gateway.GetCurrentPowerUps(a_seen.Ok<std::vector<TournamentPowerUp>>(), a_seen.Error());
            },
            "Store_GetCurrentPowerUps", Bare("Store_GetCurrentPowerUps"), s_tenSeconds,
            R"({"powerUps":[{"categoryId":2,"subcategoryId":4,"itemId":1,"amount":2}]})",
            R"([{"categoryId":2,"subcategoryId":4,"itemId":1,"amount":2}])"}),
    OperationName());

// A suite of its own, since its parameter is a different row type from the operation table's.
class StoreGatewayMissingValueTest : public StoreGatewayTest, public testing::WithParamInterface<MissingValue> {};

TEST_P(StoreGatewayMissingValueTest, GivesTheFallback) {
    ExpectReadWithoutItsValue(GetParam());
}

// These rows pin what the caller gets when the answer arrives without the expected value: the
// success callback still runs, with zero or false. A change that turned such an answer into a
// failure would break callers that wait for a number.
INSTANTIATE_TEST_SUITE_P(Table, StoreGatewayMissingValueTest,
                         testing::Values(MissingValue{"ExtraLivesAreZero",
                                                      [](StoreGateway& a_gateway, Outcomes& a_seen) {
                                                          // A missing "extraLives" reads as 0, so the caller
                                                          // sees "ok 0" and not an error.
                                                          a_gateway.BuyLives(1, StorePayment::FromWallet(),
                                                                             a_seen.Ok<std::int32_t>(), a_seen.Error());
                                                      },
                                                      "Store_BuyLives", "ok 0"},
                                         MissingValue{"PowerUpDudidIsZero",
                                                      [](StoreGateway& a_gateway, Outcomes& a_seen) {
                                                          // The same rule for "dudid". A caller cannot tell
                                                          // this 0 from a balance of 0 that the server really
                                                          // sent.
                                                          a_gateway.BuyPowerUp(4, 1, 1, a_seen.Ok<std::int32_t>(),
                                                                               a_seen.Error());
                                                      },
                                                      "Store_BuyPowerUp", "ok 0"},
                                         MissingValue{"DressingIsNotOk",
                                                      [](StoreGateway& a_gateway, Outcomes& a_seen) {
                                                          // For a yes or no answer the fallback is false, so
                                                          // an outfit counts as put on only when the server
                                                          // says so.
                                                          a_gateway.DressAccessories(StoreItemIdentifierList(),
                                                                                     a_seen.Ok<bool>(), a_seen.Error());
                                                      },
                                                      "Store_DressAccessories", "ok false"}),
                         OperationName());

TEST_F(StoreGatewayTest, AnEmptyOutfitTravelsAsAnEmptyItemList) {
    Answer("Store_DressAccessories", R"({"ok":true})");
    // The empty braces pass no failure callback, which the gateway must accept.
    m_gateway->DressAccessories(StoreItemIdentifierList(), m_outcomes.Ok<bool>(), {});
    // ASSERT ends the test here if nothing was sent, so the index [0] below is never used on an
    // empty list. The check stands before Dispatch: sending does not wait for it.
    ASSERT_EQ(Sent("Store_DressAccessories").size(), 1u);
    // An empty outfit still has to carry the "accessories" object with an empty "items" array.
    // Leaving the key out would be a different message.
    EXPECT_EQ(Sent("Store_DressAccessories")[0].AttributesText(),
              With("Store_DressAccessories", R"("accessories":{"items":[]})"));
    // The scripted answer reaches the callback only now; before this line Seen() has nothing to
    // show.
    m_harness.Dispatch();
    EXPECT_EQ(m_outcomes.Seen(), std::vector<std::string>{"ok true"});
}

TEST_F(StoreGatewayTest, TheReceiptOfAMarketPaymentIsMaskedWhereTrafficIsPrinted) {
    // No answer is scripted and nothing is dispatched, because the test looks only at the request
    // as it was sent.
    m_gateway->BuyLives(2, StorePayment::InMarket("GPA.8", "signed-8"), m_outcomes.Ok<std::int32_t>(), {});
    ASSERT_EQ(Sent("Store_BuyLives").size(), 1u);
    const nlohmann::ordered_json printed = Sent("Store_BuyLives")[0].RedactedAttributes();
    // Masking keeps the key and replaces its value, so a printed request still shows that a
    // receipt was present. The transaction id stays readable, which lets a log line be matched to
    // its purchase.
    EXPECT_EQ(printed["receipt"], "***");
    EXPECT_EQ(printed["transactionId"], "GPA.8");
}

TEST_F(StoreGatewayTest, ARefusedPurchaseReachesTheCallerAsTheErrorsText) {
    // Scripts an answer that carries errors in place of data, which is a refusal by the server and
    // neither a time-out nor an unreadable answer.
    Backend().QueueAnswer("Store_BuyPowerUp",
                          platform::backendsdk::ScriptedAnswer::WithErrors({{"error", {{"code", "NotEnoughDudid"}}}}));
    // Both callbacks are given so that the check below can show that the failure callback alone
    // ran, and ran once.
    m_gateway->BuyPowerUp(4, 1, 1, m_outcomes.Ok<std::int32_t>(), m_outcomes.Error());
    m_harness.Dispatch();
    // The caller receives the errors as JSON text, unchanged and with the outer "error" key. Code
    // that looks for NotEnoughDudid must therefore parse or search that text.
    EXPECT_EQ(m_outcomes.Seen(), std::vector<std::string>{R"(error {"error":{"code":"NotEnoughDudid"}})"});
}

} // namespace
} // namespace backend
