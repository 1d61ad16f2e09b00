// The history cell and the retries panel over their shipped templates.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/tournament/support/TournamentPartScene.h"
#include "tournament/rankings/InfoRetriesSubview.h"
#include "tournament/rankings/RankingComponents.h"
#include "tournament/rankings/ZVKFinishedTapElement.h"

namespace tournament {
namespace {

using engine::SceneObject;

class HistoryPartsTest : public test::TournamentPartScene {
protected:
    // The components have to be registered before a template is instantiated, otherwise
    // GetComponent would not find them on the new object.
    HistoryPartsTest() { RegisterRankingComponents(); }

    SceneObject& OpenCell(const ZVKFinishedTapModel& a_tournament) {
        SceneObject& cell = InstantiatePopUp("Presentation/Components/ZVKFinishedTapElement");
        // The template arrives without data, so Construct binds the model first and the step then
        // lets the scene run a frame before the test reads labels.
        cell.GetComponent<ZVKFinishedTapElement>()->Construct(
            std::make_shared<ZVKFinishedTapElementModel>(m_navigator, a_tournament));
        m_runtime.Step();
        return cell;
    }
    SceneObject& OpenRetries(int a_day, int a_invitation) {
        SceneObject& panel = InstantiatePopUp("Presentation/Components/InfoRetriesSubview");
        // Kept as a Ref and not as a plain pointer, because a test checks it after the panel has
        // been destroyed.
        m_panel = panel;
        // The 3 and the 2 are the most tries for the day and for invitations, and the last two
        // arguments are what is left of each, so OpenRetries(2, 1) reads "2/3" and "1/2".
        panel.GetComponent<InfoRetriesSubview>()->Construct(
            std::make_shared<ZVKInfoRetryModel>("anna", 3, 2, a_day, a_invitation));
        m_runtime.Step();
        return panel;
    }
    // Both the path and its Label must exist in the template, since the component is dereferenced
    // unchecked.
    [[nodiscard]] static const engine::ui::Label& LabelAt(SceneObject& a_root, std::string_view a_path) {
        return *FindIn(a_root, a_path).GetComponent<engine::ui::Label>();
    }

    frame::test::NavigatorStub m_navigator;
    engine::Ref<SceneObject> m_panel{};
};

// The status line of a past tournament, by whether it runs and how the player took part.
struct StatusCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must be unique in the table.
    std::string_view m_name;
    TapperPlayerStatus m_status;
    bool m_active;
    std::string_view m_text;
    engine::Color m_color;
};

class HistoryCellStatusTest : public HistoryPartsTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(HistoryCellStatusTest, ShowsTheStatusInItsColour) {
    const StatusCase& row = GetParam();
    // Of the fixed figures, 12 returns as the number of players and 50 as the prize. Only the
    // status and the running flag change between rows.
    SceneObject& cell = OpenCell({"tapper-3", 0, 12, 50, 4, row.m_status, row.m_active});
    const engine::ui::Label& status = LabelAt(cell, "Status");
    EXPECT_EQ(status.Text(), row.m_text);
    EXPECT_EQ(status.GetColor(), row.m_color);
    EXPECT_EQ(LabelAt(cell, "Players").Text(), "12");
    EXPECT_EQ(LabelAt(cell, "Price").Text(), "Prize: 50€");
}

// The first row pairs a running tournament with Won to show that running takes precedence: the
// same status reads "Won" in gold once the tournament is over.
INSTANTIATE_TEST_SUITE_P(Table, HistoryCellStatusTest,
                         testing::Values(StatusCase{"Running", TapperPlayerStatus::Won, true, "Running",
                                                    engine::Color{0.2f, 0.8f, 0.3f, 1.0f}},
                                         StatusCase{"NotPlayed", TapperPlayerStatus::NotPlayed, false, "Not played",
                                                    engine::Color{0.6f, 0.6f, 0.6f, 1.0f}},
                                         StatusCase{"Played", TapperPlayerStatus::Played, false, "Played",
                                                    engine::Color{0.3f, 0.6f, 1.0f, 1.0f}},
                                         StatusCase{"Won", TapperPlayerStatus::Won, false, "Won",
                                                    engine::Color{1.0f, 0.84f, 0.0f, 1.0f}}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(HistoryPartsTest, AHistoryCellOpensTheRankingsFromHome) {
    SceneObject& cell = OpenCell({"tapper-3", 0, 12, 50, 4, TapperPlayerStatus::Played, false});
    Click(cell);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Ranking"});
}

TEST_F(HistoryPartsTest, TheRetriesPanelCountsTheTriesLeftAgainstTheirMost) {
    // The title adds both kinds of tries, 2 for the day and 1 by invitation, which makes 3.
    SceneObject& panel = OpenRetries(2, 1);
    EXPECT_EQ(LabelAt(panel, "Window/Day/Value").Text(), "2/3");
    EXPECT_EQ(LabelAt(panel, "Window/Invitation/Value").Text(), "1/2");
    EXPECT_EQ(LabelAt(panel, "Window/Title").Text(), "You have 3 tries left");
    EXPECT_EQ(FindIn(panel, "Window/Retries").GetComponent<engine::ui::Image>()->GetSprite()->Name(), "Retrail");
}

TEST_F(HistoryPartsTest, TheRetriesPanelMarksNoTriesLeftAndItsBackDestroysIt) {
    // With both counts at zero the picture changes from "Retrail" to "NoLives".
    SceneObject& panel = OpenRetries(0, 0);
    EXPECT_EQ(FindIn(panel, "Window/Retries").GetComponent<engine::ui::Image>()->GetSprite()->Name(), "NoLives");
    Click(FindIn(panel, "Window/Back"));
    // The reference turns null once its object is destroyed, so this proves that back removes the
    // panel and does not merely hide it.
    EXPECT_TRUE(m_panel == nullptr);
}

TEST_F(HistoryPartsTest, TheRetryModelKeepsTheNameWithACapital) {
    // One kind of try is enough for HaveRetries: none are left for the day, but one invitation
    // remains. The name is given in lower case to show that the model raises its first letter.
    const ZVKInfoRetryModel model("anna", 3, 2, 0, 1);
    EXPECT_EQ(model.UserName(), "Anna");
    EXPECT_TRUE(model.HaveRetries());
}

} // namespace
} // namespace tournament
