/*
 * Plays the summary screen from its opening to the daily prize and reads labels, buttons and the
 * pop-up at chosen moments. The answer is built from JSON, handed to the view through its model,
 * and the view is then shown. From there progress comes from stepping the runtime frame by frame,
 * so each check depends on the seconds stepped before it. The streak cases also share a stored
 * preference with the view, which must be set before the screen opens and is read back at the end.
 */
#include "tournament/results/FinishedParticipationView.h"

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/json/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "tapgame/GameScreens.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/tournament/support/TournamentPartScene.h"
#include "tournament/TournamentScreens.h"

namespace tournament {
namespace {

// One frame at 30 per second. The sequence is stepped in such small pieces, not in one long jump,
// so its phases follow each other as in play.
constexpr double FRAME{1.0 / 30.0};

// A bronze player's answer: 3 tickets won, skill 40 of 1000 (a fifth of its band), the streak in days.
backend::FinishedParticipationDTO Answer(int a_days) {
    backend::FinishedParticipationDTO answer;
    engine::json::FromJson(
        engine::json::Json{
            {"ticketsNumberWin", 3},
            {"maxSkill", 1000},
            {"skill", 40},
            {"league", 0},
            {"dailyParticipationPrize",
             {{"daysInARowPlaying", a_days}, {"powerUp", {{"categoryId", 2}, {"subcategoryId", 3}, {"itemId", 1}}}}}},
        answer);
    return answer;
}

// The summary opened as the navigator opens it, over the shipped template; the clock is stepped by frames.
class FinishedParticipationViewTest : public test::TournamentPartScene {
protected:
    // Runs before the test body, so both sets of screens are registered by the time Open loads the
    // template.
    FinishedParticipationViewTest() {
        RegisterTournamentScreens();
        tapgame::RegisterGameScreens();
    }

    engine::SceneObject& Open(const backend::FinishedParticipationDTO& a_answer) {
        engine::SceneObject& screen =
            engine::Instantiate(*LoadTemplate("Presentation/Views/Game-FinishedParticipationUIView"));
        auto* view = screen.GetComponent<FinishedParticipationView>();
        // The score, 17, differs from the 3 tickets in the answer on purpose of the check:
        // Canvas/Tickets shows both in turn, and the number tells which phase the screen is in.
        view->Construct(std::make_unique<FinishedParticipationModel>(std::make_unique<services::AssetBundleManager>(),
                                                                     a_answer, 17, m_navigator));
        view->Show();
        return screen;
    }
    // Rounds up to whole frames: 0.25 s is 7.5 frames, so 8 are stepped. The overshoot stays
    // around one frame at most, so checks should keep more distance than that from a phase's end.
    void StepSeconds(double a_seconds) {
        for (double passed = 0.0; passed < a_seconds; passed += FRAME)
            m_runtime.Step(FRAME);
    }
    [[nodiscard]] static std::string TextOf(engine::SceneObject& a_screen, std::string_view a_path) {
        return FindIn(a_screen, a_path).GetComponent<engine::ui::Label>()->Text();
    }
    [[nodiscard]] static bool Interactable(engine::SceneObject& a_screen, std::string_view a_path) {
        return FindIn(a_screen, a_path).GetComponent<engine::ui::Button>()->Interactable();
    }
    // Looks for the clone by name directly under Canvas. FindChild gives null when it is absent,
    // which here is a valid answer and not a failed lookup.
    [[nodiscard]] static bool PrizeShown(engine::SceneObject& a_screen) {
        return FindIn(a_screen, "Canvas").FindChild("DailyParticipationPrizeViewpart(Clone)") != nullptr;
    }

    frame::test::NavigatorStub m_navigator;
};

TEST_F(FinishedParticipationViewTest, TheScoreComesFirstThenTheTicketsWonAndTheButtonsOnlyOnceTheWhirlwindHasEnded) {
    engine::SceneObject& screen = Open(Answer(1));
    StepSeconds(0.2);
    EXPECT_EQ(TextOf(screen, "Canvas/Tickets"), "17");
    EXPECT_EQ(TextOf(screen, "Canvas/LeagueLevel"), "20%");
    EXPECT_FALSE(Interactable(screen, "Canvas/Exit"));
    EXPECT_FALSE(Interactable(screen, "Canvas/Retry"));
    EXPECT_TRUE(Interactable(screen, "Canvas/Invite")) << "invite works from the start";
    // Doors 0.5 s, face 1 s, delay 1 s, whirlwind out 2 s: the tickets won show, the buttons still wait.
    StepSeconds(4.6);
    EXPECT_EQ(TextOf(screen, "Canvas/Tickets"), "3");
    EXPECT_FALSE(Interactable(screen, "Canvas/Retry"));
    // The clock was at 4.8 s, just past the 4.5 s the phases above add up to. This brings it to
    // about 7 s, by which time the buttons must be open.
    StepSeconds(2.2);
    EXPECT_TRUE(Interactable(screen, "Canvas/Exit"));
    EXPECT_TRUE(Interactable(screen, "Canvas/Retry"));
}

// A stored streak count, the count in the new answer, and whether the prize should open for that
// pair.
struct StreakCase {
    std::string_view m_name;
    int m_stored;
    int m_days;
    bool m_prizeShown;
};

class FinishedParticipationStreakTest : public FinishedParticipationViewTest,
                                        public testing::WithParamInterface<StreakCase> {};

TEST_P(FinishedParticipationStreakTest, TheDailyPrizeOpensOnlyForAStreakCountNotShownBefore) {
    const StreakCase& row = GetParam();
    // Written before Open so that the view meets the earlier count; setting it later would test a
    // different start.
    engine::Preferences::SetInt(FinishedParticipationView::DAILY_PARTICIPATION_KEY, row.m_stored);
    engine::SceneObject& screen = Open(Answer(row.m_days));
    StepSeconds(6.0);
    EXPECT_FALSE(PrizeShown(screen)) << "not before the buttons";
    // Brackets the opening: no prize at 6 s, and the row's result at 7 s, the moment the buttons
    // are checked in the test above.
    StepSeconds(1.0);
    EXPECT_EQ(PrizeShown(screen), row.m_prizeShown);
    // The new count is stored in every row, even where no prize opens: for 2 and 2 it simply stays
    // 2.
    EXPECT_EQ(engine::Preferences::GetInt(FinishedParticipationView::DAILY_PARTICIPATION_KEY, 0), row.m_days);
}

// Equal counts are the one case without a prize. A stored 0 opens it for day 2 just as for day 1,
// so the decision rests on the two counts differing and not on the first day. The view's name is
// copied to a std::string, which the name generator has to return.
INSTANTIATE_TEST_SUITE_P(Table, FinishedParticipationStreakTest,
                         testing::Values(StreakCase{"FirstDay", 0, 1, true}, StreakCase{"SameDayAgain", 2, 2, false},
                                         StreakCase{"NextDay", 2, 3, true},
                                         StreakCase{"AfterTheDefenceReset", 0, 2, true}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace tournament
