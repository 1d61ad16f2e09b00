// End-to-end: the home walked on its own controls by a stored player, over the local backend.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace tests {
namespace {

// The second run passes only if the home brings the terms up once, records their acceptance and
// finds them up to date on the way back from the store.
TEST(PlayerHomeTest, AStoredPlayerAcceptsTheTermsAndWalksTheCarouselTheLivesAndDudidPanelsAndTheMoney) {
    const TemporaryFolder data;
    // Both runs use one data folder: the player registered here is what the home script starts
    // with, so a failed registration ends the test at once.
    const PlayerRun registered = PlayerProcess::RunScriptIn(data.Path(), "session_register.pimbo");
    ASSERT_EQ(registered.m_exitCode, 0) << registered.Text();

    const PlayerRun run = PlayerProcess::RunScriptIn(data.Path(), "home.pimbo", {"--language", "English"});

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    // Comparing with an empty list makes a failure print the entries that were not found. Order
    // matters: "screen: Home" and the terms log each appear twice, False before the store visit
    // and True after it.
    EXPECT_EQ(run.MissingInOrder({"screen: Home", "log: Up to date in terms: False",
                                  "analytics: event category=\"Home\" action=\"CheckTCmarcadoPopupActualiz\" value=0",
                                  "analytics: event category=\"Home\" action=\"BotonStoreHome\" value=0",
                                  "screen: Store", "screen: Home", "log: Up to date in terms: True",
                                  "analytics: event category=\"Home\" action=\"CorazonVidasHome\" value=0",
                                  "screen: Wallet"}),
              std::vector<std::string>{})
        << run.Text();
}

} // namespace
} // namespace tests
