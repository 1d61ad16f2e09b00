// The pre-game panel over its shipped template: the comic first, then the scores, thresholds and medal
// circles of the level, and the start and back buttons.
#include "arcade/map/ZVKInfoMiniGameViewPart.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arcade/map/ArcadeMapRecords.h"
#include "engine/ui/Image.h"
#include "tests/arcade/map/ArcadeScreenScene.h"

namespace arcade {
namespace {

using tapgame::ZVKMiniGames;

// Puts a level's best score and thresholds into a model, shows the pre-game panel for it, and
// reads back texts, circle fills and medals from the scene. The tests start from Open, which
// builds the level, hands the model to the part and steps one frame. The circles stay at zero
// until the comic is clicked away, so a test that reads final fills or medals has to click
// CloseComic first. Tests subscribe to events through the fixture's model, which the part also
// receives, and they do so before the click that raises the event.
constexpr const char* PANEL{"Presentation/Components/ZVKInfoMiniGameViewPart"};

class ZVKInfoMiniGameViewPartTest : public test::ArcadeScreenScene {
protected:
    // The panel over a level of the given best score and thresholds, its comic showing.
    ZVKInfoMiniGameViewPart& Open(ZVKMiniGames a_game, int a_best, int a_last, int a_bronze, int a_silver, int a_gold) {
        ArcadeLevel level;
        level.maxScore = a_best;
        level.lastScore = a_last;
        level.scoreToBronze = a_bronze;
        level.scoreToSilver = a_silver;
        // The level record keeps the gold threshold in scoreToOre.
        level.scoreToOre = a_gold;
        engine::SceneObject& panel = InstantiatePopUp(PANEL);
        auto& part = *panel.GetComponent<ZVKInfoMiniGameViewPart>();
        m_model = std::make_shared<ZVKInfoMiniGameViewPartModel>(a_game, level);
        part.Construct(m_model);
        // One frame runs after the model is handed over, so callers look at a panel that already
        // has its data.
        m_runtime.Step();
        return part;
    }
    // The named circle must exist and carry an Image, because the component pointer is used
    // unchecked. The result is a fraction: 0 is empty, 1 is full.
    [[nodiscard]] float Fill(ZVKInfoMiniGameViewPart& a_panel, std::string_view a_circle) {
        return FindIn(a_panel.Object(), a_circle).GetComponent<engine::ui::Image>()->FillAmount();
    }

    // Replaced by each call of Open, so subscriptions belong to the panel opened last.
    std::shared_ptr<ZVKInfoMiniGameViewPartModel> m_model;
};

TEST_F(ZVKInfoMiniGameViewPartTest, TheComicCoversTheLevelUntilTappedAway) {
    ZVKInfoMiniGameViewPart& panel = Open(ZVKMiniGames::Recycle, 250, 120, 100, 200, 300);
    engine::SceneObject& root = panel.Object();
    EXPECT_EQ(TextAt(root, "Window/Title"), "Dirty Mix");
    EXPECT_NE(root.Find("CloseComic/Recycle(Clone)"), nullptr) << "the game's comic lies in the close button";
    // Stops the test here if the content is empty, since the next line takes its first child.
    ASSERT_GT(FindIn(root, "Window/Content").ChildCount(), 0u);
    EXPECT_EQ(FindIn(root, "Window/Content").GetChild(0).Name(), "Recycle(Clone)") << "the content comes first";
    // Before the comic closes the object's own flag is off; afterwards the check is
    // ActiveInHierarchy, which also needs its parents to be active.
    EXPECT_FALSE(panel.AnimContent()->ActiveSelf());
    EXPECT_EQ(TextAt(root, "Window/BestScore"), "Best score: 250");
    EXPECT_EQ(TextAt(root, "Window/LastScore"), "Last score: 120");
    EXPECT_EQ(TextAt(root, "Window/SilverScore"), "200");
    EXPECT_EQ(Fill(panel, "Window/BronzeCircle"), 0.0f) << "the circles wait for the comic";

    int closed = 0;
    struct Counter {
        int* m_count;
        void Closed() { ++*m_count; }
    } counter{&closed};
    // Added before the click that raises the event. The counter writes through a pointer to the
    // local, so a final value of 1 proves one call and no repeat.
    m_model->OnComicClosed().Add(engine::Delegate<>::Bind<&Counter::Closed>(counter));
    Click(FindIn(root, "CloseComic"));
    EXPECT_FALSE(IsShown(root, "CloseComic"));
    EXPECT_TRUE(panel.AnimContent()->ActiveInHierarchy());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Fill(panel, "Window/BronzeCircle"), 1.0f);
    EXPECT_EQ(Fill(panel, "Window/SilverCircle"), 1.0f);
    // The gold circle runs from silver to gold: (250 - 200) / (300 - 200) = 0.5. The best score
    // has passed 100 and 200, so the other two are full.
    EXPECT_EQ(Fill(panel, "Window/GoldCircle"), 0.5f);
    EXPECT_TRUE(IsShown(root, "Window/SilverMedal"));
    EXPECT_FALSE(IsShown(root, "Window/GoldMedal"));
}

TEST_F(ZVKInfoMiniGameViewPartTest, StartHandsTheGameToItsOwnersAndBackClosesThePanel) {
    ZVKInfoMiniGameViewPart& panel = Open(ZVKMiniGames::Booster, 0, 0, 100, 200, 300);
    std::vector<ZVKMiniGames> started;
    struct Owner {
        std::vector<ZVKMiniGames>* m_started;
        void Start(ZVKMiniGames a_game) { m_started->push_back(a_game); }
    } owner{&started};
    m_model->OnStart().Add(engine::Delegate<ZVKMiniGames>::Bind<&Owner::Start>(owner));
    Click(FindIn(panel.Object(), "CloseComic"));
    Click(FindIn(panel.Object(), "Window/StartGame"));
    // Comparing whole vectors checks both the game passed on and that the event came once.
    EXPECT_EQ(started, std::vector<ZVKMiniGames>{ZVKMiniGames::Booster});
    // Taken before the click because the panel reference can't be used once its object is gone;
    // the Ref can still be asked and then turns false.
    const engine::Ref<engine::SceneObject> shown(&panel.Object());
    Click(FindIn(panel.Object(), "Window/BackPanel"));
    EXPECT_FALSE(shown);
}

// One row of the table: a best score, three ascending or equal thresholds, and the expected fills
// and medals in the order bronze, silver, gold.
struct FillCase {
    const char* m_name;
    int m_best;
    int m_bronze;
    int m_silver;
    int m_gold;
    std::vector<float> m_fills;
    std::vector<bool> m_medals;
};

class MedalFillTest : public ZVKInfoMiniGameViewPartTest, public testing::WithParamInterface<FillCase> {};

TEST_P(MedalFillTest, FillsEachCircleFromTheLastThresholdToItsOwn) {
    const FillCase& row = GetParam();
    ZVKInfoMiniGameViewPart& panel = Open(ZVKMiniGames::Classic, row.m_best, 0, row.m_bronze, row.m_silver, row.m_gold);
    Click(FindIn(panel.Object(), "CloseComic"));
    const std::vector<float> fills{Fill(panel, "Window/BronzeCircle"), Fill(panel, "Window/SilverCircle"),
                                   Fill(panel, "Window/GoldCircle")};
    EXPECT_EQ(fills, row.m_fills);
    const std::vector<bool> medals{IsShown(panel.Object(), "Window/BronzeMedal"),
                                   IsShown(panel.Object(), "Window/SilverMedal"),
                                   IsShown(panel.Object(), "Window/GoldMedal")};
    EXPECT_EQ(medals, row.m_medals);
}

// A score equal to a threshold counts as reached: at 100 bronze is full with its medal, while
// silver is (100 - 100) / (200 - 100) = 0. When silver and gold are both 200 the gold range has no
// width, so its circle stays at 0 and its medal hidden even at a best score of 900.
INSTANTIATE_TEST_SUITE_P(
    Table, MedalFillTest,
    testing::Values(FillCase{"NeverPlayed", 0, 100, 200, 300, {0.0f, 0.0f, 0.0f}, {false, false, false}},
                    FillCase{"BestOnBronze", 100, 100, 200, 300, {1.0f, 0.0f, 0.0f}, {true, false, false}},
                    FillCase{"AboveGold", 900, 100, 200, 300, {1.0f, 1.0f, 1.0f}, {true, true, true}},
                    FillCase{"EqualThresholdsStayEmpty", 900, 100, 200, 200, {1.0f, 1.0f, 0.0f}, {true, true, false}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKInfoMiniGameViewPartTest, ANeverPlayedLevelShowsZeroForItsScores) {
    ZVKInfoMiniGameViewPart& panel = Open(ZVKMiniGames::Shooter, 0, 0, 100, 200, 300);
    // The labels are read with the comic still up, because the texts, unlike the circles, don't
    // wait for it to close.
    EXPECT_EQ(TextAt(panel.Object(), "Window/BestScore"), "Best score: 0");
    EXPECT_EQ(TextAt(panel.Object(), "Window/LastScore"), "Last score: 0");
    EXPECT_EQ(TextAt(panel.Object(), "Window/Title"), "Mad Hunter");
}

} // namespace
} // namespace arcade
