// End-to-end: `pimbo demo` plays the whole game through its own screens against the local backend, and
// the same road still completes when every answer of the backend comes late.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TemporaryFolder.h"

namespace tests {
namespace {

// The road, one line per screen as it opens.
const std::vector<std::string> ROAD{
    "screen: Welcome",
    "screen: RegisterName",
    "screen: RegisterPasswordConfirm",
    "screen: RegisterEmail",
    "screen: RegisterTermsAndConditions",
    "screen: CodeInvitation",
    "screen: Congratulations",
    "screen: Home",
    "screen: TournamentDefense",
    "screen: TournamentIntro",
    "screen: TournamentAttack",
    "screen: Game-Main",
    "screen: Game-FinishedParticipation",
    "screen: Home",
    "screen: ResultGame",
    "screen: Wallet",
    "screen: FiscalData",
    "screen: Wallet",
    "screen: Home",
    "screen: Wallet",
    // The confirmed claim shows the wallet again with the transfer under way.
    "screen: Wallet",
    "screen: Home",
    "screen: Store",
    "screen: Home",
    "screen: ProfileSettings",
    "screen: Home",
    "screen: ProfileEdit",
    "screen: Home",
    "screen: Ranking",
    "screen: Home",
    "screen: Welcome",
    "screen: Login",
    "screen: Home",
    "screen: ArcadeMap",
    "screen: Game-Classic",
    "screen: InfoMinigameEnd",
    "screen: ArcadeMap",
    "screen: Game-Protector",
    "screen: InfoMinigameEnd",
    "screen: ArcadeMap",
    "screen: Game-Recycle",
    "screen: InfoMinigameEnd",
    "screen: ArcadeMap",
    "screen: Game-Booster",
    "screen: InfoMinigameEnd",
    "screen: ArcadeMap",
    "screen: Game-Shooter",
    "screen: InfoMinigameEnd",
    "screen: ArcadeMap",
    "screen: Home",
    // The new tournament asks for its defence, which wears the pet bought in the store.
    "screen: TournamentDefense",
    "screen: TournamentIntro",
    // Three games spend the day's lives; the lobby then sells one.
    "screen: TournamentAttack",
    "screen: Game-Main",
    "screen: Game-FinishedParticipation",
    "screen: TournamentIntro",
    "screen: TournamentAttack",
    "screen: Game-Main",
    "screen: Game-FinishedParticipation",
    "screen: TournamentIntro",
    "screen: TournamentAttack",
    "screen: Game-Main",
    "screen: Game-FinishedParticipation",
    "screen: TournamentIntro",
    "screen: Home",
};

std::vector<std::string> ScreenLines(const PlayerRun& a_run) {
    std::vector<std::string> screens;
    for (const std::string& line : a_run.m_lines)
        if (line.starts_with("screen: ")) screens.push_back(line);
    return screens;
}

std::string DemoScript() {
    std::ifstream file(std::filesystem::path(PIMBO_SOURCE_DIR) / "app/scripts/demo.pimbo", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void ExpectTheWholeRoad(const PlayerRun& a_run) {
    EXPECT_EQ(ScreenLines(a_run), ROAD) << a_run.Text();
    EXPECT_EQ(a_run.Text().find("expect: FAILED"), std::string::npos) << a_run.Text();
    EXPECT_EQ(a_run.m_exitCode, 0) << a_run.Text();
}

TEST(PlayerDemoTest, TheDemoWalksTheRoadThroughItsScreensInOrder) {
    const PlayerRun run = PlayerProcess::Run({"demo"});

    ExpectTheWholeRoad(run);
    // The prize reached the wallet and left it with the confirmed claim, once it was paid.
    const std::vector<std::string> wallet{"expect: ok text WalletUIView(Clone)/Main/Balance \"50€\"",
                                          "backend: pimbofan's transfer paid",
                                          "expect: ok text WalletUIView(Clone)/Main/Balance \"0€\""};
    EXPECT_TRUE(run.MissingInOrder(wallet).empty()) << run.Text();
    // The app-store pack was credited once; the settings stored the vibration switched off.
    std::size_t credits = 0;
    for (const std::string& line : run.m_lines)
        credits += line == "log: Purchaser: the backend credited the purchase of 'luxespack1'" ? 1 : 0;
    EXPECT_EQ(credits, 1u) << run.Text();
    EXPECT_TRUE(run.Contains("pref: VibrationState = false")) << run.Text();
    EXPECT_TRUE(run.Contains("log: Purchaser: the backend credited the purchase of 'livespack1'")) << run.Text();
    // Each arcade level's game reached the backend once, and each medal opened the next level.
    const std::vector<std::string> arcade{"log: LocalBackend: arcade level 1 of world 1 scored 12, medal 1, 10 Dudid",
                                          "log: LocalBackend: arcade level 2 of world 1 scored 540, medal 3, 70 Dudid",
                                          "log: LocalBackend: arcade level 3 of world 1 scored 83, medal 3, 70 Dudid",
                                          "log: LocalBackend: arcade level 4 of world 1 scored 20, medal 1, 10 Dudid",
                                          "expect: ok text ArcadeMapUIView(Clone)/Level5(Clone)/Window/Text \"Mad "
                                          "Hunter is open!\"",
                                          // The Shooter's heavy shot destroyed the enemy the phone was turned to.
                                          "expect: ok text ScoreText \"1\"",
                                          "log: LocalBackend: arcade level 5 of world 1 scored 1, medal 0, 0 Dudid"};
    EXPECT_TRUE(run.MissingInOrder(arcade).empty()) << run.Text();
    // The store's shrinking pet, sent as the second tournament's defence, is worn in its lobby.
    EXPECT_TRUE(run.Contains("expect: ok shown TournamentIntroUIView(Clone)/PimboCharacter(Clone)/PetAnchor/"
                             "sa_c3_s1_i2(Clone)"))
        << run.Text();
}

TEST(PlayerDemoTest, TheSameRoadCompletesWhenEveryBackendAnswerComesLate) {
    const TemporaryFolder folder;
    const std::filesystem::path script = folder.Path() / "slow_demo.pimbo";
    std::ofstream(script, std::ios::binary) << "backend slow 300\n" << DemoScript();

    // The demo's own seed, so that the road differs from the demo's only by the backend's delays.
    const PlayerRun run = PlayerProcess::Run({"--seed", "1", "run", script.string()});

    ExpectTheWholeRoad(run);
}

} // namespace
} // namespace tests
