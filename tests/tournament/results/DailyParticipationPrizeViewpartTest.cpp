// The daily participation prize over its shipped template and the build's bundles.
#include "tournament/results/DailyParticipationPrizeViewpart.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/tournament/support/TournamentPartScene.h"

namespace tournament {
namespace {

using engine::SceneObject;

// Builds the answer through the JSON reader, so the nested prize and its power-up are filled by
// the same keys a reply would carry. The numbers go in as given, including zero and negative days.
backend::FinishedParticipationDTO AnswerFor(int a_day, int a_category, int a_subcategory, int a_item) {
    backend::FinishedParticipationDTO answer;
    engine::json::FromJson(
        engine::json::Json{
            {"dailyParticipationPrize",
             {{"daysInARowPlaying", a_day},
              {"powerUp", {{"categoryId", a_category}, {"subcategoryId", a_subcategory}, {"itemId", a_item}}}}}},
        answer);
    return answer;
}

class DailyParticipationPrizeViewpartTest : public test::TournamentPartScene {
protected:
    // Puts the pop-up in the scene and hands it its model before the first step, so that step
    // already runs on a constructed part. Only after the loading steps is it returned, which lets
    // a test read the icon at once. The default ids 2, 5 and 1 are the ones behind sa_c2_s5_i1 and
    // ta_c2_s5_i1_icon.
    SceneObject& Open(int a_day, int a_category = 2, int a_subcategory = 5, int a_item = 1) {
        m_prize = &InstantiatePopUp(DailyParticipationPrizeViewpart::TEMPLATE_PATH);
        // The handle is taken while the object lives. After a close the plain pointer m_prize may
        // no longer be used, while this one compares equal to nullptr.
        m_prizeHandle = *m_prize;
        m_prize->GetComponent<DailyParticipationPrizeViewpart>()->Construct(
            std::make_shared<DailyParticipationPrizeViewpartModel>(
                m_assets, AnswerFor(a_day, a_category, a_subcategory, a_item)));
        m_runtime.Step();
        StepUntilLoaded();
        return *m_prize;
    }
    [[nodiscard]] SceneObject& At(std::string_view a_path) { return FindIn(*m_prize, a_path); }
    [[nodiscard]] std::string Text(std::string_view a_path) {
        return At(a_path).GetComponent<engine::ui::Label>()->Text();
    }
    // Counts the dots whose image has a sprite; a dot without one is unmarked. Only Day1 to Day7
    // are looked at, so the result stays within 0 to 7.
    [[nodiscard]] int MarkedDots() {
        int marked = 0;
        for (int day = 1; day <= 7; ++day)
            if (At("Window/Progress/Dots/Day" + std::to_string(day)).GetComponent<engine::ui::Image>()->GetSprite())
                ++marked;
        return marked;
    }

    frame::test::InstalledAnalytics m_analytics;
    SceneObject* m_prize{};
    engine::Ref<SceneObject> m_prizeHandle{};
};

TEST_F(DailyParticipationPrizeViewpartTest, TheFirstDayShowsOnlyItsOwnContentAndClosesWithItsAction) {
    Open(1);
    EXPECT_TRUE(At("Window/FirstDay").ActiveSelf());
    EXPECT_FALSE(At("Window/Progress").ActiveSelf());
    Click(At("Window/Close"));
    // The whole list is compared, so a second event or another line from opening the pop-up would
    // fail here too.
    EXPECT_EQ(m_analytics.Lines(), std::vector<std::string>{"analytics: event category=\"Torneo\" "
                                                            "action=\"PopUpInfoDiasSeguidos\" value=0"});
    EXPECT_TRUE(m_prizeHandle == nullptr) << "closing destroys the pop-up";
}

TEST_F(DailyParticipationPrizeViewpartTest, ALaterDayShowsTheStreakThePrizesIconAndItsName) {
    Open(3);
    EXPECT_FALSE(At("Window/FirstDay").ActiveSelf());
    EXPECT_EQ(Text("Window/Progress/Days"), "3 days in a row!");
    EXPECT_EQ(Text("Window/Progress/PrizeName"), "Dance") << "the text whose key is sa_c2_s5_i1";
    const engine::ui::Image* icon = At("Window/Progress/Prize").GetComponent<engine::ui::Image>();
    ASSERT_TRUE(At("Window/Progress/Prize").ActiveSelf()) << "ta_c2_s5_i1_icon arrived from tb_c2_icons";
    ASSERT_NE(icon->GetSprite(), nullptr);
    // The pivot is in pixels: the middle of 8 x 8 is (4, 4), so a sprite cut from a part of the
    // texture would give another value.
    EXPECT_EQ(icon->GetSprite()->Pivot(), (engine::Vector2{4.0f, 4.0f})) << "a sprite of the whole 8 x 8 icon";
    EXPECT_FALSE(At("Window/Progress/Spinner").ActiveSelf());
    EXPECT_EQ(MarkedDots(), 3);
    Click(At("Window/Close"));
    EXPECT_EQ(m_analytics.Lines(),
              std::vector<std::string>{"analytics: event category=\"Torneo\" action=\"PopUp3DiasSeguidos\" value=0"});
}

TEST_F(DailyParticipationPrizeViewpartTest, AMissingIconLeavesTheSpinnerTurning) {
    // Must exist before Open, because the load runs and fails inside it. The error names
    // tb_c2_icons, the bundle that serves item 2/5/1 above; here only the subcategory, 42,
    // differs.
    engine::LogCapture expectedErrors;
    Open(2, 2, 42, 1);
    EXPECT_TRUE(At("Window/Progress/Spinner").ActiveSelf());
    EXPECT_FALSE(At("Window/Progress/Prize").ActiveSelf());
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "Could not load asset 'tb_c2_icons'"));
}

// One table row. The name becomes the test's suffix, so it must be unique and made of letters and
// digits, hence DayZero and NegativeDay instead of signs.
struct DotsCase {
    std::string m_name;
    int m_day{};
    int m_marked{};
    bool m_sendsAction{};
};

class DailyPrizeDotsTest : public DailyParticipationPrizeViewpartTest, public testing::WithParamInterface<DotsCase> {};

TEST_P(DailyPrizeDotsTest, MarksTheReachedDaysOfTheRowAndSendsOnlyForTheFirstWeek) {
    const DotsCase& row = GetParam();
    Open(row.m_day);
    // The dots follow the day held within 0 and 7: day 8 marks 7 and day -3 marks none. The event
    // goes out for days 2 and 7 but not for 8, 0 or -3.
    EXPECT_EQ(MarkedDots(), row.m_marked);
    Click(At("Window/Close"));
    EXPECT_EQ(m_analytics.Lines().size(), row.m_sendsAction ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, DailyPrizeDotsTest,
                         testing::Values(DotsCase{"Day2", 2, 2, true}, DotsCase{"Day7", 7, 7, true},
                                         DotsCase{"Day8", 8, 7, false}, DotsCase{"DayZero", 0, 0, false},
                                         DotsCase{"NegativeDay", -3, 0, false}),
                         [](const auto& a_info) { return a_info.param.m_name; });

} // namespace
} // namespace tournament
