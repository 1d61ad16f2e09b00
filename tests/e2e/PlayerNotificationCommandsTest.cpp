// End-to-end: `message` and `push` deliver what the server sends, and the player's managers read it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

const std::vector<std::string> CLOCK_SCENE{"--scene", "tests/e2e/scenes/Clock"};

TEST(PlayerNotificationCommandsTest, ScriptMessagesAndOpenedPushesBecomeTypedEvents) {
    const PlayerRun run = PlayerProcess::RunScript("notifications.pimbo", CLOCK_SCENE);

    ASSERT_EQ(run.m_exitCode, 0) << run.Text();
    for (const char* line : {"event: server FinishedTapper FinishedTapperEventData_t2_t1_True",
                             "event: server InvitationValidated RetryInvitationCodeData3_K7_R9",
                             "event: push FinishedTapper FinishedTapperEventData_t3_t2_False", "event: push UsuariosDormidos",
                             R"(log: a_extCode: TransferMoney a_dataWithQuotes: {"moneyTransferId":"m1"})"})
        EXPECT_TRUE(run.Contains(line)) << line << "\n" << run.Text();
    EXPECT_LT(run.IndexOf("event: server FinishedTapper FinishedTapperEventData_t2_t1_True"),
              run.IndexOf("log: <<<<<<<<< OnServerNotificationArrival: FinishedTapper"));
}

TEST(PlayerNotificationCommandsTest, AMessageWithAnUnknownCodeOrUnreadableDataIsDroppedAndTheRunGoesOn) {
    const PlayerRun run = PlayerProcess::RunScript("notifications.pimbo", CLOCK_SCENE);

    ASSERT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Contains("error: ServerNotification -> UsuariosDormidos")) << run.Text();
    EXPECT_FALSE(run.Contains("log: <<<<<<<<< OnServerNotificationArrival: UsuariosDormidos")) << run.Text();
    EXPECT_FALSE(run.Contains("log: <<<<<<<<< OnServerNotificationArrival: TransferMoney")) << run.Text();
    for (const std::string& line : run.m_lines)
        EXPECT_NE(line.rfind("event: server TransferMoney", 0), 0u) << line;
}

TEST(PlayerNotificationCommandsTest, TheCommandsNeedACodeAndData) {
    const PlayerRun run = PlayerProcess::Run({"--scene", "tests/e2e/scenes/Clock", "shell"}, "push FinishedTapper\nmessage\n");

    EXPECT_TRUE(run.Contains("error: line 1: give the data after the code: EXTCODE DATA (usage: push EXTCODE DATA)")) << run.Text();
    EXPECT_TRUE(run.Contains("error: line 2: missing EXTCODE DATA (usage: message EXTCODE DATA)")) << run.Text();
}

} // namespace
} // namespace tests
