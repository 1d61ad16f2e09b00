/*
 * Calls the store reports with fixed items and checks the action text that is composed for each.
 * That text joins a verb, in some cases a word for the pay mode, the item's Spanish name without
 * its spaces, and an ending for the kind of item or slot. The fixtures first load the localization
 * tables, then install the collecting analytics, then build the StoreAnalytic. Further tests cover
 * outfits with empty slots, and arguments that have no word and must throw before anything is
 * sent.
 */
#include "frame/analytics/StoreAnalytic.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/store/PimboAccessories.h"
#include "backend/dto/store/StoreItem.h"
#include "engine/core/Log.h"
#include "tests/platform/localization/ScopedLocalization.h"
#include "tests/frame/analytics/InstalledAnalytics.h"

namespace frame {
namespace {

using services::PayMode;
using store::StoreItemAccessoryState;

// These items live at namespace scope so that the lambdas in the table below can use them without
// a capture.
const backend::StoreItemLux DUDID_PACK(1, 1, 2, 199);
const backend::StoreItemPowerUp FREEZE(2, 3, 1, 50, 0);
// The second argument of the three accessories goes with the slot ending in the rows below: 1
// gives Mascota, 2 gives Top and 3 gives Bottom.
const backend::StoreItemAccessory DOG(3, 1, 7, 300, StoreItemAccessoryState::Available);
const backend::StoreItemAccessory CAP(3, 2, 4, 300, StoreItemAccessoryState::Available);
const backend::StoreItemAccessory JEANS(3, 3, 5, 300, StoreItemAccessoryState::Available);

// m_send makes the one call under test on the fixture's StoreAnalytic, so reports with different
// parameters fit into one table.
struct StoreCase {
    const char* m_name;
    std::function<void(StoreAnalytic&)> m_send;
    const char* m_action;
    int m_value;
};

// The item names come from a Spanish table while the app runs in English.
class StoreAnalyticTest : public testing::TestWithParam<StoreCase> {
protected:
    // Members are built in this order and destroyed in reverse, so the tables and the collecting
    // manager are there before m_store and outlast it.
    platform::ScopedLocalization m_localization{"tests/frame/analytics/fixtures", "English"};
    test::InstalledAnalytics m_analytics;
    StoreAnalytic m_store;
};

TEST_P(StoreAnalyticTest, ComposesTheActionFromTheSpanishNameWithoutWhiteSpace) {
    engine::LogCapture log;

    GetParam().m_send(m_store);

    // The whole list is compared, so a second event would fail the test too. A store event carries
    // an empty label, printed as label="", whereas an event sent without a label prints no label
    // part.
    EXPECT_EQ(
        m_analytics.Lines(),
        (std::vector<std::string>{std::string("analytics: event category=\"Store\" action=\"") + GetParam().m_action +
                                  "\" label=\"\" value=" + std::to_string(GetParam().m_value)}));
    // The action is also written to the log at the plain Log level, apart from the line the client
    // prints.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, std::string("Analytic Sent: ") + GetParam().m_action));
}

// DudidConfirmBuy with PayMode::Wallet gives BotonConfirmarCompra + Wallet + Packde100Dudid, while
// DudidBuyPressed takes no pay mode and has no such word. The amount of a power-up goes into the
// value and not into the text: confirming 3 sends value 3, and pressing buy, which takes no
// amount, sends 0.
INSTANTIATE_TEST_SUITE_P(
    Table, StoreAnalyticTest,
    testing::Values(StoreCase{"DudidBuyPressed", [](StoreAnalytic& a_store) { a_store.DudidBuyPressed(DUDID_PACK); },
                              "BotonComprarPackde100Dudid", 0},
                    StoreCase{"DudidConfirmBuyFromTheWallet",
                              [](StoreAnalytic& a_store) { a_store.DudidConfirmBuy(DUDID_PACK, PayMode::Wallet); },
                              "BotonConfirmarCompraWalletPackde100Dudid", 0},
                    StoreCase{"DudidOkBoughtInTheMarket",
                              [](StoreAnalytic& a_store) { a_store.DudidOkBought(DUDID_PACK, PayMode::Markets); },
                              "BotonOkCompraMarketsPackde100Dudid", 0},
                    StoreCase{"PowerUpsBuyPressed", [](StoreAnalytic& a_store) { a_store.PowerUpsBuyPressed(FREEZE); },
                              "BotonComprarCongelartiempoPowerUp", 0},
                    StoreCase{"PowerUpsConfirmBuyCarriesTheAmount",
                              [](StoreAnalytic& a_store) { a_store.PowerUpsConfirmBuy(FREEZE, 3); },
                              "BotonConfirmarCompraCongelartiempoPowerUp", 3},
                    StoreCase{"PowerUpsOkBoughtCarriesTheAmount",
                              [](StoreAnalytic& a_store) { a_store.PowerUpsOkBought(FREEZE, 5); },
                              "BotonOkCompraCongelartiempoPowerUp", 5},
                    StoreCase{"PetSlot", [](StoreAnalytic& a_store) { a_store.AccesoriesBuyPressed(DOG); },
                              "BotonComprarPerrofielMascota", 0},
                    StoreCase{"TopSlot", [](StoreAnalytic& a_store) { a_store.AccesoriesConfirmBuy(CAP); },
                              "BotonConfirmarCompraGorrarojaTop", 0},
                    StoreCase{"BottomSlot", [](StoreAnalytic& a_store) { a_store.AccesoriesOkBought(JEANS); },
                              "BotonOkCompraVaquerosazulesBottom", 0}),
    [](const testing::TestParamInfo<StoreCase>& a_info) { return std::string(a_info.param.m_name); });

class StoreAnalyticEquipTest : public testing::Test {
protected:
    // Builds the expected line for an equip event, whose label is empty and whose value is 0.
    static std::string Line(const std::string& a_action) {
        return "analytics: event category=\"Store\" action=\"" + a_action + "\" label=\"\" value=0";
    }

    platform::ScopedLocalization m_localization{"tests/frame/analytics/fixtures", "English"};
    test::InstalledAnalytics m_analytics;
    StoreAnalytic m_store;
};

TEST_F(StoreAnalyticEquipTest, SendsOneEventPerFilledSlotTopBottomThenPet) {
    // The arguments are top, bottom and pet. The empty bottom slot is skipped without a
    // placeholder, so two lines come out and the pet still follows the top.
    m_store.AccesoriesEquipped(
        backend::PimboAccessories(backend::StoreItemIdentifier(CAP), std::nullopt, backend::StoreItemIdentifier(DOG)));
    EXPECT_EQ(m_analytics.Lines(),
              (std::vector<std::string>{Line("BotonEquiparGorrarojaTop"), Line("BotonEquiparPerrofielMascota")}));
}

TEST_F(StoreAnalyticEquipTest, AnOutfitOfOnlyAPetSendsOneEventAndNothingSendsNothing) {
    m_store.AccesoriesEquipped(backend::PimboAccessories());
    // Checked before the second call because lines pile up from installation on. The final list of
    // one line again shows that the empty outfit added nothing.
    EXPECT_TRUE(m_analytics.Lines().empty());
    m_store.AccesoriesEquipped(
        backend::PimboAccessories(std::nullopt, std::nullopt, backend::StoreItemIdentifier(DOG)));
    EXPECT_EQ(m_analytics.Lines(), std::vector<std::string>{Line("BotonEquiparPerrofielMascota")});
}

class StoreAnalyticRefusalTest : public testing::Test {
protected:
    platform::ScopedLocalization m_localization{"tests/frame/analytics/fixtures", "English"};
    test::InstalledAnalytics m_analytics;
    StoreAnalytic m_store;
};

TEST_F(StoreAnalyticRefusalTest, APayModeOfNoPurchaseThrowsBeforeSending) {
    // A try block in place of EXPECT_THROW, because the message is examined too. FAIL is reached
    // when nothing is thrown; an exception of another type passes the handler by and GoogleTest
    // reports it as a failure.
    try {
        m_store.DudidConfirmBuy(DUDID_PACK, PayMode::None);
        FAIL() << "PayMode::None has no word";
    } catch (const std::out_of_range& a_error) {
        // The message has to name the parameter that was refused.
        EXPECT_NE(std::string(a_error.what()).find("a_payMode"), std::string::npos);
    }
    EXPECT_TRUE(m_analytics.Lines().empty());
}

TEST_F(StoreAnalyticRefusalTest, AnAccessoryOutsideTheSlotsThrowsBeforeSending) {
    // Second argument 4, one past the 3 that gives Bottom, so there is no ending to compose.
    const backend::StoreItemAccessory noSlot(3, 4, 1, 300, StoreItemAccessoryState::Available);

    EXPECT_THROW(m_store.AccesoriesBuyPressed(noSlot), std::out_of_range);

    EXPECT_TRUE(m_analytics.Lines().empty());
}

} // namespace
} // namespace frame
