// End-to-end: the store walked on its own controls over the local backend, reached from the home's store
// item: a Dudid pack bought in the app store, a power-up, an accessory from its detail panel and the try-on
// game, which brings the player back to the store on the tried item.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

const std::vector<std::string> ENGLISH{"--language", "English"};

TEST(PlayerStoreTest, APlayerBuysEachKindOfGoodsAndTriesAnAccessoryOn) {
    const TemporaryFolder data;
    const PlayerRun registration = PlayerProcess::RunScriptIn(data.Path(), "store_player.pimbo", ENGLISH);
    ASSERT_EQ(registration.m_exitCode, 0) << registration.Text();

    const PlayerRun run = PlayerProcess::RunScriptIn(data.Path(), "store.pimbo", ENGLISH);

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_FALSE(run.Contains("expect: FAILED")) << run.Text();
    EXPECT_FALSE(run.Contains("has no viewer bounds")) << "the shown character is framed by its own bounds";
    EXPECT_TRUE(run.MissingInOrder({"screen: Store", "log: Analytic Sent: BotonComprar500Dudid",
                                    "log: Analytic Sent: BotonConfirmarCompraMarkets500Dudid",
                                    "log: ProcessPurchase: PASS. Product: 'luxespack1'",
                                    "expect: ok text StoreUIView(Clone)/ItemBought/Window/Quantity/Amount \"500\"",
                                    "log: Analytic Sent: BotonOkCompraMarkets500Dudid",
                                    "log: Analytic Sent: BotonConfirmarCompraBazucaPowerUp",
                                    "expect: ok text StoreUIView(Clone)/Viewer/Content/Quantity \"You have 4\"",
                                    "log: Analytic Sent: BotonOkCompraMascotamenguanteMascota", "screen: Game-Main",
                                    "screen: Store", "screen: Home"})
                    .empty())
        << run.Text();
}

} // namespace
} // namespace tests
