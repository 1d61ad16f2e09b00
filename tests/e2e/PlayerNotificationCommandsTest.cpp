// End-to-end: `message` and `push` deliver what the server sends, and the logged player's notification
// manager turns it into the screens and notices it stands for.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

TEST(PlayerNotificationCommandsTest, ScriptMessagesAndOpenedPushesReachTheNotificationManager) {
    const PlayerRun run = PlayerProcess::RunScript("notifications.pimbo");

    ASSERT_EQ(run.m_exitCode, 0) << run.Text();
    for (const char* line : {"screen: Home", "screen: ResultGame",
                             "log: ---------------- ZVKFinishedTapperNotificationData FromEventServer : "
                             "FinishedTapperEventData_t2_t1_False",
                             "log: PnManager_OnClickedFromFinishTapper FinishedTapperEventData_t3_t2_True",
                             "expect: ok log ZVKPopUpInvitationModel",
                             R"(log: a_extCode: TransferMoney a_dataWithQuotes: {"moneyTransferId":"m1"})"})
        EXPECT_TRUE(run.Contains(line)) << line << "\n" << run.Text();
    // The player-return push opens Home before anything else is asked of the manager; the message is read
    // before its notification runs; the opened push is queued before it opens the results.
    EXPECT_LT(run.IndexOf("screen: Home"), run.IndexOf("log: <<<<<<<<< OnServerNotificationArrival: FinishedTapper"));
    EXPECT_LT(run.IndexOf("log: <<<<<<<<< OnServerNotificationArrival: FinishedTapper"),
              run.IndexOf("log: ---------------- ZVKFinishedTapperNotificationData FromEventServer : "
                          "FinishedTapperEventData_t2_t1_False"));
    EXPECT_LT(run.IndexOf("log: PnManager_OnClickedFromFinishTapper FinishedTapperEventData_t3_t2_True"),
              run.IndexOf("screen: ResultGame"));
}

TEST(PlayerNotificationCommandsTest, AMessageWithAnUnknownCodeOrUnreadableDataIsDroppedAndTheRunGoesOn) {
    const PlayerRun run = PlayerProcess::RunScript("notifications.pimbo");

    ASSERT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("error: ServerNotification -> UsuariosDormidos")) << run.Text();
    EXPECT_FALSE(run.Contains("log: <<<<<<<<< OnServerNotificationArrival: UsuariosDormidos")) << run.Text();
    EXPECT_FALSE(run.Contains("log: <<<<<<<<< OnServerNotificationArrival: TransferMoney")) << run.Text();
    for (const std::string& line : run.m_lines)
        EXPECT_EQ(line.find("ZVKTransferMoneyNotificationData"), std::string::npos) << line;
}

TEST(PlayerNotificationCommandsTest, AFinishedTournamentMessageWithPendingResultsOpensThemWhileTheyAreAwaited) {
    const PlayerRun run = PlayerProcess::RunScript("notifications_results.pimbo");

    ASSERT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("screen: ResultGame")) << run.Text();
    EXPECT_LT(run.IndexOf("calendar: 2026-12-27T22:01:00.000Z"), run.IndexOf("screen: ResultGame")) << run.Text();
    // The player took no part: the screen finds no result for them and leads home.
    EXPECT_TRUE(run.Contains("expect: ok screen Home")) << run.Text();
}

TEST(PlayerNotificationCommandsTest, TheCommandsNeedACodeAndData) {
    const PlayerRun run =
        PlayerProcess::Run({"--scene", "tests/e2e/scenes/Clock", "shell"}, "push FinishedTapper\nmessage\n");

    EXPECT_TRUE(run.Contains("error: line 1: give the data after the code: EXTCODE DATA (usage: push EXTCODE DATA)"))
        << run.Text();
    EXPECT_TRUE(run.Contains("error: line 2: missing EXTCODE DATA (usage: message EXTCODE DATA)")) << run.Text();
}

} // namespace
} // namespace tests
