// End-to-end: the merchandise shop walked on its own controls over the hosted shop's stand-in, reached from
// the home's merchandise item: a product's page, a size, the cart with one more of it and a paid checkout.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

// The expected texts are in English, so the language is set rather than left to the default.
const std::vector<std::string> ENGLISH{"--language", "English"};

TEST(PlayerMerchandiseTest, APlayerBuysAShirtThroughTheCartAndTheWebCheckout) {
    const TemporaryFolder data;
    // The shop script runs on the player this one leaves in the shared folder, so nothing after it
    // is meaningful if it fails.
    const PlayerRun registration = PlayerProcess::RunScriptIn(data.Path(), "store_player.pimbo", ENGLISH);
    ASSERT_EQ(registration.m_exitCode, 0) << registration.Text();

    const PlayerRun run = PlayerProcess::RunScriptIn(data.Path(), "merchandise.pimbo", ENGLISH);

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_FALSE(run.Contains("expect: FAILED")) << run.Text();
    // The order follows the purchase: one shirt at 29.90, the amount raised to 2, a total of 2 x
    // 29.90 = 59.80, then the finished checkout. The empty cart must come after that log, which
    // shows that paying cleared it.
    EXPECT_TRUE(run.MissingInOrder({"screen: Merchandising",
                                    "expect: ok text MerchandisingUIView(Clone)/Detail/Content/Body/Price \"29.90 €\"",
                                    "expect: ok text MerchandisingUIView(Clone)/Cart/Rows/Row/Amount \"2\"",
                                    "expect: ok text MerchandisingUIView(Clone)/Cart/Total \"Total: 59.80€\"",
                                    "log: User finished purchase/checkout!",
                                    "expect: ok text MerchandisingUIView(Clone)/Cart/Empty \"Your cart is empty\""})
                    .empty())
        << run.Text();
}

TEST(PlayerMerchandiseTest, AFailedCatalogueWaitsAndACheckoutAnswerNeedsAnOpenCheckout) {
    const TemporaryFolder data;
    const PlayerRun run = PlayerProcess::RunScriptIn(data.Path(), "merchandise_commands.pimbo", ENGLISH);
    // The refused line makes the run fail on purpose, so the status must not be 0, and the
    // messages below tell this failure from another.
    EXPECT_NE(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("expect: ok log Encountered an SDK Error")) << run.Text();
    EXPECT_TRUE(run.Contains("error: line 9: no checkout is open in the hosted shop; the cart's buy button opens one "
                             "(usage: shop checkout success|cancel|fail [ERROR])"))
        << run.Text();
}

} // namespace
} // namespace tests
