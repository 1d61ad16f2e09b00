// The arcade result screen over its shipped template: the report, the count-up of the scores, the medal
// circles from the old best to the new one, the medal pop-up and the two ways on.
#include "arcade/map/ZVKInfoMiniGameEndView.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arcade/map/InfoMedalAchievedViewPart.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "home/tutorial/AppTutorialEnviroment.h"
#include "tests/arcade/map/ArcadeScreenScene.h"

namespace arcade {
namespace {

using tapgame::ZVKMiniGames;

// The backend's answer: the thresholds are 100/200/300 on every level.
std::string Answer(int a_dudid, int a_oldBest, int a_best, int a_medal, int a_maxMedal) {
    std::string thresholds;
    // One entry for each of the five levels, so the thresholds are found whichever game is played.
    for (int level = 0; level < 5; ++level)
        thresholds += std::string(level == 0 ? "" : ",") + R"({"bronze":100,"silver":200,"gold":300})";
    // The pop-up depends on the two medal values: 1 against an earlier 0 pops bronze, while 1
    // against 1 pops nothing.
    return R"({"dudid":)" + std::to_string(a_dudid) + R"(,"oldMaxScore":)" + std::to_string(a_oldBest) +
           R"(,"maxScore":)" + std::to_string(a_best) + R"(,"medalType":)" + std::to_string(a_medal) +
           R"(,"maxMedalType":)" + std::to_string(a_maxMedal) + R"(,"tapsToMedal":[)" + thresholds + "]}";
}

// The helpers read through m_screen, so a screen must be opened before any of them is called. Fill
// and Text add the Content prefix themselves; Shown takes the whole path, because it is also asked
// about Content itself.
class ZVKInfoMiniGameEndViewTest : public test::ArcadeScreenScene {
protected:
    [[nodiscard]] float Fill(std::string_view a_circle) {
        return FindIn(m_screen->Object(), "Content/" + std::string(a_circle))
            .GetComponent<engine::ui::Image>()
            ->FillAmount();
    }
    [[nodiscard]] std::string Text(std::string_view a_label) {
        return TextAt(m_screen->Object(), "Content/" + std::string(a_label));
    }
    [[nodiscard]] bool Shown(std::string_view a_path) { return IsShown(m_screen->Object(), a_path); }
    // Null while no pop-up is open, which the tests use to check that it has not come yet or has
    // closed.
    [[nodiscard]] InfoMedalAchievedViewPart* PopUp() {
        return m_screen->Object().GetComponentInChildren<InfoMedalAchievedViewPart>();
    }
    // The answer follows the opening with no step between, so the times in the tests count from
    // the answer.
    void Open(ZVKMiniGames a_game, int a_score, const std::string& a_answer) {
        m_screen = &OpenResult(a_game, a_score);
        m_player->AnswerReport(a_answer);
    }

    ZVKInfoMiniGameEndView* m_screen{};
};

TEST_F(ZVKInfoMiniGameEndViewTest, AFirstBronzeCountsUpFillsAndPopsItsMedal) {
    // Opened without the helper, because the report, the title and the game's picture are checked
    // before the answer arrives.
    m_screen = &OpenResult(ZVKMiniGames::Classic, 120);
    EXPECT_EQ(m_player->Reports(), (std::vector<test::ArcadePlayerManager::Report>{{1, 1, 120}}));
    EXPECT_EQ(Text("Title"), "Classic");
    EXPECT_EQ(FindIn(m_screen->Object(), "Content").GetChild(0).Name(), "Classic(Clone)");
    m_player->AnswerReport(Answer(10, 0, 120, 1, 0));
    EXPECT_EQ(Text("BronzeScore"), "100");
    EXPECT_EQ(Text("GoldScore"), "300");
    EXPECT_EQ(Text("PrizeBox/PrizeCount"), "10");
    // The label starts at the old best, 0, and reaches 120 only after the count-up.
    EXPECT_EQ(Text("BestScore"), "Best score: 0");

    // The circles fill one after the other: bronze is full by 0.6 seconds and silver stands still
    // by 1.6.
    m_runtime.AdvanceSeconds(0.6);
    EXPECT_EQ(Fill("BronzeCircle"), 1.0f);
    EXPECT_TRUE(Shown("Content/BronzeMedal")) << "the bronze medal pops once its circle is full";
    m_runtime.AdvanceSeconds(1.0);
    // Silver runs from 100 to 200, so 120 fills (120 - 100) / 100 = 0.2 of it.
    EXPECT_NEAR(Fill("SilverCircle"), 0.2f, 1e-5f);
    EXPECT_FALSE(Shown("Content/SilverMedal"));
    EXPECT_EQ(Fill("GoldCircle"), 0.0f) << "gold is not animated";
    m_runtime.AdvanceSeconds(1.0);
    EXPECT_EQ(Text("BestScore"), "Best score: 120");
    EXPECT_EQ(Text("LastScore"), "Score: 120");
    EXPECT_EQ(PopUp(), nullptr) << "the pop-up waits for the prize box";
    // This makes 3.4 seconds since the answer.
    m_runtime.AdvanceSeconds(0.8);
    ASSERT_NE(PopUp(), nullptr);
    EXPECT_EQ(PopUp()->Object().GetComponent<engine::Animator>()->GetInteger("MedalIndex"), 1);
    // The content is hidden while the pop-up is open and comes back when it is closed.
    EXPECT_FALSE(Shown("Content"));
    Click(FindIn(PopUp()->Object(), "Window/MedalOk"));
    EXPECT_EQ(PopUp(), nullptr);
    EXPECT_TRUE(Shown("Content"));
    // The button grows in after the pop-up has closed, and must end at exactly its full size.
    m_runtime.AdvanceSeconds(2.0);
    EXPECT_EQ(FindIn(m_screen->Object(), "Content/PlayAgain").GetTransform().LocalScale(),
              (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(ZVKInfoMiniGameEndViewTest, AGameBelowTheOldBestShowsItAtOnceAndPopsNoMedal) {
    // The old best of 150 gives a full bronze circle and (150 - 100) / 100 = 0.5 of silver. All of
    // it is checked before any time passes.
    Open(ZVKMiniGames::Recycle, 90, Answer(0, 150, 150, 1, 1));
    EXPECT_EQ(Text("BestScore"), "Best score: 150");
    EXPECT_EQ(Fill("BronzeCircle"), 1.0f) << "the old state is shown at once";
    EXPECT_TRUE(Shown("Content/BronzeMedal"));
    EXPECT_EQ(Fill("SilverCircle"), 0.5f);
    // Well past the 3.4 seconds in which a first bronze gets its pop-up, so a missing one is not
    // just late.
    m_runtime.AdvanceSeconds(5.0);
    EXPECT_EQ(Text("BestScore"), "Best score: 150");
    EXPECT_EQ(Text("LastScore"), "Score: 90");
    EXPECT_EQ(Fill("SilverCircle"), 0.5f);
    EXPECT_EQ(PopUp(), nullptr) << "no better medal than before";
}

TEST_F(ZVKInfoMiniGameEndViewTest, ABestExactlyOnAThresholdShowsThatMedalAndLeavesTheNextEmpty) {
    // With 200 the silver circle is full, and gold, running from 200 to 300, gets (200 - 200) /
    // 100 = 0.
    Open(ZVKMiniGames::Booster, 200, Answer(30, 0, 200, 2, 0));
    m_runtime.AdvanceSeconds(2.0);
    EXPECT_EQ(Fill("SilverCircle"), 1.0f);
    EXPECT_TRUE(Shown("Content/SilverMedal")) << "the silver just won shows and punches";
    EXPECT_EQ(Fill("GoldCircle"), 0.0f);
    EXPECT_FALSE(Shown("Content/GoldMedal"));
    m_runtime.AdvanceSeconds(2.0);
    ASSERT_NE(PopUp(), nullptr);
    EXPECT_EQ(PopUp()->Object().GetComponent<engine::Animator>()->GetInteger("MedalIndex"), 2);
}

TEST_F(ZVKInfoMiniGameEndViewTest, PlayAgainOpensTheSameGameThenSendsItsEvent) {
    Open(ZVKMiniGames::Protector, 40, Answer(0, 50, 50, 0, 0));
    m_runtime.AdvanceSeconds(4.0);
    Click(FindIn(m_screen->Object(), "Content/PlayAgain"));
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"MinigameProtector"});
    // The number at the end is the game's, as in the map's start events, but the action has
    // another name, so starts and replays can be told apart.
    EXPECT_EQ(m_analytics.Lines(), std::vector<std::string>{AnalyticsHit("Arcade", "BotonVolveraJugarJuego2")});
}

TEST_F(ZVKInfoMiniGameEndViewTest, AFailedReportKeepsTheTemplateAndBothButtonsWork) {
    m_screen = &OpenResult(ZVKMiniGames::Shooter, 70);
    {
        engine::LogCapture expectedErrors;
        m_player->FailReport("Arcade_LevelCompleted refused");
        EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "Arcade_LevelCompleted refused"));
    }
    // Time passes so that a count-up started in spite of the failure would show in the labels.
    m_runtime.AdvanceSeconds(3.0);
    EXPECT_EQ(Text("BestScore"), "Best score: *");
    EXPECT_EQ(Text("LastScore"), "Score: *");
    EXPECT_EQ(Text("PrizeBox/PrizeCount"), "-");
    // The navigator stub only records the request, so the screen stays and the second button can
    // be clicked as well.
    Click(FindIn(m_screen->Object(), "Content/BackToMap"));
    Click(FindIn(m_screen->Object(), "Content/PlayAgain"));
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"ArcadeMap", "MinigameShooter"}));
}

TEST_F(ZVKInfoMiniGameEndViewTest, AGameThatIsNoArcadeGameShowsTheTemplateAndPlaysNothingAgain) {
    // Starts before the screen opens, because the error is logged during the opening and not by an
    // answer.
    engine::LogCapture expectedErrors;
    m_screen = &OpenResult(ZVKMiniGames::Main, 70);
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "is no arcade game"));
    Click(FindIn(m_screen->Object(), "Content/PlayAgain"));
    EXPECT_TRUE(m_navigator.Opened().empty());
    EXPECT_TRUE(m_analytics.Lines().empty());
}

TEST_F(ZVKInfoMiniGameEndViewTest, TheMedalTutorialExplainsTheMedalsOffScreen) {
    Open(ZVKMiniGames::Classic, 10, Answer(0, 10, 10, 0, 0));
    // The tutorial is called directly; nothing in the answer starts it.
    m_screen->MedalAchievedTutorial();
    m_runtime.AdvanceSeconds(1.0);
    auto* overlay = m_screen->Object().GetComponentInChildren<home::AppTutorialEnviroment>();
    ASSERT_NE(overlay, nullptr);
    // The overlay is moved far to the side, yet its text is still filled in.
    EXPECT_EQ(overlay->GetTransform().LocalPosition(), (engine::Vector3{99999.0f, 0.0f, 0.0f}));
    EXPECT_EQ(overlay->TextUp()->Text(),
              "Each level gives a bronze, a silver and a gold medal: beat its scores to win them");
    EXPECT_TRUE(m_navigator.Opened().empty()) << "home waits for the player to go on";
}

} // namespace
} // namespace arcade
