// End-to-end: the lives panel walked on its own controls over the local backend: its details, arrows, a pack
// paid from the prize wallet and close; a pack bought in the app store and credited once, also when the
// backend was down at the confirmation and the app restarted.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

const std::vector<std::string> LIVES_SCENE{"--scene", "tests/e2e/scenes/Lives", "--language", "English"};
constexpr std::string_view CREDITED{"log: Purchaser: the backend credited the purchase of 'livespack2'"};

TEST(PlayerLivesTest, TheSecondPackBoughtInTheAppStoreIsCreditedAndCounted) {
    const PlayerRun run = PlayerProcess::RunScript("lives.pimbo", LIVES_SCENE);

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_FALSE(run.Contains("expect: FAILED")) << run.Text();
    EXPECT_TRUE(
        run.MissingInOrder({"log: Purchasing product asychronously: 'livespack2'",
                            "log: ProcessPurchase: PASS. Product: 'livespack2'", std::string(CREDITED),
                            "expect: ok text LivesCanvas/BuyLivesViewpart(Clone)/ItemBought/Window/Amount \"6\"",
                            "log: lives panel: new free life",
                            "expect: ok text LivesCanvas/LivesViewpart(Clone)/Window/Lives \"6\""})
            .empty())
        << run.Text();
}

TEST(PlayerLivesTest, TheDetailsArrowsWalletAndCloseWorkOnThePanelsOwnControls) {
    const PlayerRun run = PlayerProcess::RunScript("lives_panel.pimbo", LIVES_SCENE);

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_FALSE(run.Contains("expect: FAILED")) << run.Text();
    EXPECT_TRUE(
        run.MissingInOrder(
               {"analytics: event category=\"Corazón Vidas Home\" action=\"BotonVerDetallesVidas\" value=0",
                "expect: ok text LivesCanvas/InfoLivesUIComponent(Clone)/Window/Free/Count \"2/3\"",
                "analytics: event category=\"Corazón Vidas Home\" action=\"BotonInvitarVidas\" value=0",
                "expect: ok text LivesCanvas/BuyLivesViewpart(Clone)/Window/Name \"10 lives\"",
                "expect: ok text LivesCanvas/BuyLivesViewpart(Clone)/Window/Name \"1 life\"",
                "analytics: event category=\"Corazón Vidas Home\" action=\"BotonWalletcomprarVidas\" value=0",
                "expect: ok text LivesCanvas/LivesViewpart(Clone)/Window/Money \"4.01€\"", "log: lives panel: closed"})
            .empty())
        << run.Text();
    // The invitation is shared with the player's code.
    EXPECT_NE(run.Text().find("Sign up with the code liver"), std::string::npos) << run.Text();
    // The wallet pays without the app store.
    EXPECT_EQ(run.Text().find("log: Purchasing product asychronously"), std::string::npos) << run.Text();
}

TEST(PlayerLivesTest, ACreditLostWhileTheBackendWasDownIsGivenOnceAfterARestart) {
    const TemporaryFolder data;
    const PlayerRun down = PlayerProcess::RunScriptIn(data.Path(), "lives_backend_down.pimbo", LIVES_SCENE);
    ASSERT_TRUE(down.Contains("log: ProcessPurchase: PASS. Product: 'livespack2'")) << down.Text();
    EXPECT_FALSE(down.Contains(CREDITED)) << down.Text();

    // The store hands the payment over again at the set-up; it is credited once the stored player is
    // signed in again, and the not-yet-signed-in start is never sent to the welcome screen for it.
    const PlayerRun restart = PlayerProcess::RunScriptIn(data.Path(), "lives_restart.pimbo", LIVES_SCENE);
    EXPECT_EQ(restart.m_exitCode, 0) << restart.Text();
    EXPECT_TRUE(restart.Contains(CREDITED)) << restart.Text();
    EXPECT_FALSE(restart.Contains("screen: Welcome")) << restart.Text();
    EXPECT_TRUE(restart.Contains("expect: ok text LivesCanvas/LivesViewpart(Clone)/Window/Lives \"6\""))
        << restart.Text();

    const PlayerRun again = PlayerProcess::RunScriptIn(data.Path(), "lives_restart.pimbo", LIVES_SCENE);
    EXPECT_EQ(again.m_exitCode, 0) << again.Text();
    EXPECT_FALSE(again.Contains("log: ProcessPurchase: PASS. Product: 'livespack2'")) << "the store is done with it";
    EXPECT_FALSE(again.Contains(CREDITED)) << again.Text();
}

} // namespace
} // namespace tests
