// The arcade map over its shipped template: the backend's progress turned into playable and locked levels,
// medals, counters and the chest, the once-per-user reveal of a new level, and the panels the buttons open.
#include "arcade/map/ZVKArcadeMapView.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arcade/map/InfoArcadeMapAchievementViewPart.h"
#include "arcade/map/InfoArcadeMapBlockedLevelPanelUIComponent.h"
#include "arcade/map/ZVKInfoMiniGameViewPart.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "frame/audio/GenericAudioSources.h"
#include "frame/ui/InfoGenericViewPanelUIComponent.h"
#include "home/tutorial/AppTutorialEnviroment.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/arcade/map/ArcadeScreenScene.h"

namespace arcade {
namespace {

// Opens the map over its template, answers its profile request with JSON, and reads the result
// from the scene, the preferences, the navigator and the playing sounds. Records hold the results
// of single levels, and Profile wraps them in a world with thresholds and access medals. OpenWith
// is the usual way in: open, answer, run one step. Preferences last for the whole test, so a test
// of a second visit leaves the first map and opens another to see what the first one stored.
struct Record {
    int m_level;
    int m_medals;
    int m_score;
};

// The backend's answer for one world of five levels, 100/200/300 to win each medal, level k opened by k − 1
// bronze medals.
std::string Profile(int a_unlocked, const std::vector<Record>& a_records, int a_world = 1) {
    std::string levels;
    // The comma comes before the second and later records only, so no records give an empty array.
    // The last score is half the score, 75 for 150.
    for (const Record& record : a_records)
        levels += (levels.empty() ? "" : ",") + std::string(R"({"level":)") + std::to_string(record.m_level) +
                  R"(,"score":)" + std::to_string(record.m_score) + R"(,"medalAchieved":)" +
                  std::to_string(record.m_medals) + R"(,"lastScore":)" + std::to_string(record.m_score / 2) + "}";
    std::string thresholds;
    std::string access;
    // The index starts at 0, so level 1 asks for no medal and level 3, at index 2, asks for 2
    // bronze.
    for (int level = 0; level < 5; ++level) {
        thresholds += std::string(level == 0 ? "" : ",") + R"({"bronze":100,"silver":200,"gold":300})";
        access +=
            std::string(level == 0 ? "" : ",") + R"({"bronze":)" + std::to_string(level) + R"(,"silver":0,"gold":0})";
    }
    // The text ends by closing the levels, the world, the list of worlds and the root. The test
    // with two worlds relies on the last two characters being the list's and the root's.
    return R"({"worlds":[{"world":)" + std::to_string(a_world) + R"(,"levelUnlocked":)" + std::to_string(a_unlocked) +
           R"(,"tapsToMedal":[)" + thresholds + R"(],"medalsToAccess":[)" + access + R"(],"levels":[)" + levels +
           "]}]}";
}

// Each score is above the 300 needed for gold, in line with its medal number 3.
const std::vector<Record> ALL_GOLD{{1, 3, 310}, {2, 3, 320}, {3, 3, 330}, {4, 3, 340}, {5, 3, 350}};

class ZVKArcadeMapViewTest : public test::ArcadeScreenScene {
protected:
    // Without this flag the map opens with the info panel on it. The test of the first visit
    // deletes the key again.
    ZVKArcadeMapViewTest() { engine::Preferences::SetString(ZVKArcadeMapModel::INFO_ARCADE_WATCHED_KEY, "true"); }

    // The player manager exists only once the map is open, so the answer has to come after
    // OpenMap.
    ZVKArcadeMapView& OpenWith(const std::string& a_profile) {
        ZVKArcadeMapView& map = OpenMap();
        m_player->AnswerProfile(a_profile);
        m_runtime.Step();
        return map;
    }

    // Numbers start at 1 here, as in the names of the scene objects.
    [[nodiscard]] static engine::SceneObject& Level(ZVKArcadeMapView& a_map, int a_number) {
        return FindIn(a_map.Object(), "Levels/Level" + std::to_string(a_number));
    }
    // Whether a click opens the pre-game panel rather than the locked-level panel.
    [[nodiscard]] static bool IsPlayable(ZVKArcadeMapView& a_map, int a_number) {
        // Level numbers start at 1 and the vector at 0, so a_number must be 1 to 5; 0 would wrap
        // to a huge index.
        return !a_map.Worlds()[0].levels[static_cast<std::size_t>(a_number - 1)].blockedLevelButton;
    }
    [[nodiscard]] static bool InState(ZVKArcadeMapView& a_map, int a_number, const char* a_state) {
        return Level(a_map, a_number).GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(a_state);
    }
    // The clips of the map's sound sources that are playing.
    [[nodiscard]] static std::vector<std::string> PlayingSounds(ZVKArcadeMapView& a_map) {
        std::vector<std::string> names;
        auto* audio = a_map.Object().GetComponentInChildren<frame::GenericAudioSources>();
        // Empty entries and sources without a clip are passed over, so the result holds just what
        // can be heard, in the order of the sources.
        for (const auto& source : audio->AmbientSoundSources())
            if (source && source->IsPlaying() && source->Clip()) names.push_back(source->Clip()->name);
        return names;
    }
    // The panels are opened below the map's own object, so counting there tells whether a click
    // opened one or closed it.
    template <typename Panel> [[nodiscard]] static std::size_t Count(ZVKArcadeMapView& a_map) {
        return a_map.Object().GetComponentsInChildren<Panel>().size();
    }
    // The order is bronze, silver, gold, which the expected lists below follow.
    [[nodiscard]] std::vector<std::string> Counters(ZVKArcadeMapView& a_map) {
        return {TextAt(a_map.Object(), "Counters/Bronze"), TextAt(a_map.Object(), "Counters/Silver"),
                TextAt(a_map.Object(), "Counters/Gold")};
    }
    void ClickAt(ZVKArcadeMapView& a_map, std::string_view a_path) { Click(FindIn(a_map.Object(), a_path)); }
};

TEST_F(ZVKArcadeMapViewTest, ANewPlayerSeesTheFirstLevelOpenWithItsClipOnEveryVisit) {
    // The second visit has the same profile and user. The clip must play again, because a level
    // without a record leaves no seen flag behind.
    for (int visit = 0; visit < 2; ++visit) {
        ZVKArcadeMapView& map = OpenWith(Profile(1, {}));
        EXPECT_TRUE(IsPlayable(map, 1));
        EXPECT_FALSE(IsPlayable(map, 2));
        EXPECT_TRUE(InState(map, 1, "Unlocking")) << "visit " << visit;
        EXPECT_EQ(PlayingSounds(map), std::vector<std::string>{"LevelUnlockMap"}) << "visit " << visit;
        EXPECT_EQ(map.Worlds()[0].levels[0].scoreToSilver, 200);
        EXPECT_EQ(Counters(map), (std::vector<std::string>{"0/5", "0/5", "0/5"}));
        EXPECT_FALSE(map.ButtonsDelay()) << "no reveal without a record";
        Leave(map);
    }
}

TEST_F(ZVKArcadeMapViewTest, ALockedLevelOpensThePanelOfTheMedalsItNeeds) {
    ZVKArcadeMapView& map = OpenWith(Profile(1, {}));
    // Level 3 is index 2 in the profile, hence the 2 bronze expected in the panel.
    ClickAt(map, "Levels/Level3/Button");
    auto* panel = map.Object().GetComponentInChildren<InfoArcadeMapBlockedLevelPanelUIComponent>();
    ASSERT_NE(panel, nullptr);
    engine::SceneObject& shown = panel->Object();
    EXPECT_EQ(TextAt(shown, "Window/Title"), "Dirty Mix");
    EXPECT_EQ(TextAt(shown, "Window/Description"), "Win these medals in this world to open the level");
    EXPECT_TRUE(IsShown(shown, "Window/Bronze"));
    EXPECT_EQ(TextAt(shown, "Window/Bronze/Count"), "2");
    EXPECT_FALSE(IsShown(shown, "Window/Silver")) << "a medal needing 0 stays as the template has it";
    EXPECT_FALSE(IsShown(shown, "Window/Gold"));
    Click(FindIn(shown, "Window/LockedOk"));
    // No step runs after the click, so the panel has to be gone from the scene at once.
    EXPECT_EQ(Count<InfoArcadeMapBlockedLevelPanelUIComponent>(map), 0u);
}

TEST_F(ZVKArcadeMapViewTest, TheChestsPanelAsksForEveryMedalOfTheWorld) {
    ZVKArcadeMapView& map = OpenWith(Profile(1, {}));
    ClickAt(map, "Chest");
    auto* panel = map.Object().GetComponentInChildren<InfoArcadeMapBlockedLevelPanelUIComponent>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextAt(panel->Object(), "Window/Title"), "The chest");
    EXPECT_EQ(TextAt(panel->Object(), "Window/Description"), "Win every medal of this world to open the chest");
    // Five levels with one medal of each kind make 5 for each count, whatever the player has won.
    for (const char* medal : {"Window/Bronze/Count", "Window/Silver/Count", "Window/Gold/Count"})
        EXPECT_EQ(TextAt(panel->Object(), medal), "5") << medal;
}

TEST_F(ZVKArcadeMapViewTest, ANewlyUnlockedLevelIsRevealedOnceBehindATwoSecondBlock) {
    // Level 2 is open and level 1 has a record, which is the state right after winning the medal
    // that opens level 2.
    ZVKArcadeMapView& map = OpenWith(Profile(2, {{1, 1, 150}}));
    EXPECT_TRUE(map.ButtonsDelay());
    // The key names level 1, the level that was beaten, although level 2 is the one revealed. It
    // is already stored while the block still runs, so leaving early does not bring the reveal
    // back.
    EXPECT_TRUE(engine::Preferences::HasKey("World_1_Level_1_mika"));
    EXPECT_TRUE(IsPlayable(map, 1));
    EXPECT_TRUE(IsPlayable(map, 2));
    EXPECT_TRUE(InState(map, 1, "Open"));
    EXPECT_TRUE(InState(map, 2, "Unlocking"));
    EXPECT_TRUE(IsShown(Level(map, 1), "Bronze"));
    EXPECT_FALSE(IsShown(Level(map, 1), "Silver"));
    EXPECT_FALSE(IsShown(Level(map, 1), "Prize"));
    EXPECT_FALSE(IsShown(Level(map, 2), "Prize"));
    EXPECT_EQ(map.Worlds()[0].levels[0].maxScore, 150);
    EXPECT_EQ(Counters(map), (std::vector<std::string>{"1/5", "0/5", "0/5"}));
    EXPECT_EQ(PlayingSounds(map), std::vector<std::string>{"LevelUnlockMap"});

    // Blocked: the levels, the chest and info do nothing for two seconds.
    ClickAt(map, "Levels/Level1/Button");
    ClickAt(map, "Info");
    ClickAt(map, "Chest");
    EXPECT_EQ(Count<ZVKInfoMiniGameViewPart>(map), 0u);
    EXPECT_EQ(Count<frame::InfoGenericViewPanelUIComponent>(map), 0u);
    EXPECT_EQ(Count<InfoArcadeMapBlockedLevelPanelUIComponent>(map), 0u);
    // The end of the block does three things together: it frees the buttons, changes the sound
    // from LevelUnlockMap to LevelUnlock and opens the panel of the new level.
    m_runtime.AdvanceSeconds(2.0);
    EXPECT_FALSE(map.ButtonsDelay());
    EXPECT_EQ(PlayingSounds(map), std::vector<std::string>{"LevelUnlock"});
    ASSERT_EQ(Count<InfoArcadeMapAchievementViewPart>(map), 1u);
    EXPECT_EQ(map.Object().GetComponentInChildren<InfoArcadeMapAchievementViewPart>()->Object().Name(), "Level2(Clone)")
        << "the second level's panel";
    // The panel is a direct child of the map, so its path starts at the clone's name.
    ClickAt(map, "Level2(Clone)/Window/AchievementOk");
    EXPECT_EQ(Count<InfoArcadeMapAchievementViewPart>(map), 0u);
    ClickAt(map, "Levels/Level2/Button");
    EXPECT_EQ(Count<ZVKInfoMiniGameViewPart>(map), 1u) << "the revealed level opens the pre-game panel";
    Leave(map);

    ZVKArcadeMapView& again = OpenWith(Profile(2, {{1, 1, 150}}));
    EXPECT_FALSE(again.ButtonsDelay()) << "a later visit does not reveal it again";
    EXPECT_TRUE(InState(again, 2, "Open"));
    // This is longer than the two-second block, so a panel that was merely late would be caught
    // too.
    m_runtime.AdvanceSeconds(2.5);
    EXPECT_EQ(Count<InfoArcadeMapAchievementViewPart>(again), 0u);
}

TEST_F(ZVKArcadeMapViewTest, BackStillLeadsHomeWhileTheButtonsAreBlocked) {
    ZVKArcadeMapView& map = OpenWith(Profile(2, {{1, 1, 150}}));
    ClickAt(map, "Back");
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_EQ(m_navigator.LastFrom(), frame::NavigateFrom::Arcade);
}

TEST_F(ZVKArcadeMapViewTest, AnotherAccountOnTheDeviceSeesTheRevealAgain) {
    // The first visit is there only to store the flag for mika.
    Leave(OpenWith(Profile(2, {{1, 1, 150}})));
    // The user changes before the map opens again, and the same profile must now reveal the level,
    // because the flag's key ends in the user name.
    LogIn("noa");
    ZVKArcadeMapView& map = OpenWith(Profile(2, {{1, 1, 150}}));
    EXPECT_TRUE(map.ButtonsDelay());
    EXPECT_TRUE(engine::Preferences::HasKey("World_1_Level_1_noa"));
}

TEST_F(ZVKArcadeMapViewTest, WithEveryLevelOpenTheNewestIsTheFifthAndNothingIsRevealed) {
    // Six is one past the last level and means that all five are open. A better medal counts for
    // the lower ones too: four bronze and one silver give 5 bronze, 1 silver and 0 gold.
    ZVKArcadeMapView& map = OpenWith(Profile(6, {{1, 1, 150}, {2, 1, 150}, {3, 1, 150}, {4, 1, 150}, {5, 2, 250}}));
    EXPECT_FALSE(map.ButtonsDelay());
    for (int level = 1; level <= 5; ++level)
        EXPECT_TRUE(InState(map, level, "Open")) << level;
    EXPECT_EQ(map.Worlds()[0].levels[4].maxScore, 250);
    EXPECT_EQ(Counters(map), (std::vector<std::string>{"5/5", "1/5", "0/5"}));
    EXPECT_FALSE(IsShown(FindIn(map.Object(), "Chest"), "Open"));
}

TEST_F(ZVKArcadeMapViewTest, AllGoldOpensTheChestAndItsPanelOncePerUser) {
    ZVKArcadeMapView& map = OpenWith(Profile(6, ALL_GOLD));
    EXPECT_EQ(Counters(map), (std::vector<std::string>{"5/5", "5/5", "5/5"}));
    engine::SceneObject& chest = FindIn(map.Object(), "Chest");
    // The open chest no longer takes clicks, so the panel asking for medals cannot be opened from
    // it.
    EXPECT_FALSE(chest.GetComponent<engine::ui::Button>()->IsInteractable());
    EXPECT_FALSE(IsShown(chest, "Closed"));
    EXPECT_TRUE(IsShown(chest, "Open"));
    // No time has passed since the answer: the chest's panel opens right away, unlike a level's,
    // which waits for the block to end.
    EXPECT_EQ(Count<InfoArcadeMapAchievementViewPart>(map), 1u);
    EXPECT_EQ(PlayingSounds(map), std::vector<std::string>{"ChestAchieved"});
    EXPECT_TRUE(engine::Preferences::HasKey("WorldChest_1_mika"));
    Leave(map);

    ZVKArcadeMapView& again = OpenWith(Profile(6, ALL_GOLD));
    // The open chest follows from the medals on every visit; only its panel depends on the stored
    // flag.
    EXPECT_TRUE(IsShown(FindIn(again.Object(), "Chest"), "Open"));
    EXPECT_EQ(Count<InfoArcadeMapAchievementViewPart>(again), 0u);
}

TEST_F(ZVKArcadeMapViewTest, AWorldThatIsNotTheMapsAppliesNothing) {
    // Apart from the world number 2 this is the profile that reveals level 2 elsewhere, so nothing
    // but the number can keep the map unchanged.
    ZVKArcadeMapView& map = OpenWith(Profile(2, {{1, 1, 150}}, 2));
    // Levels start out locked, and without an answer for this world even the first one stays so.
    EXPECT_FALSE(IsPlayable(map, 1));
    EXPECT_FALSE(map.ButtonsDelay());
    EXPECT_FALSE(IsShown(Level(map, 1), "Bronze"));
    EXPECT_EQ(Counters(map), (std::vector<std::string>{"0/0", "0/0", "0/0"})) << "the template's counters";
    EXPECT_TRUE(map.Worlds()[0].medalsToAccess.empty());
}

TEST_F(ZVKArcadeMapViewTest, AFailedRequestLeavesOnlyBackAndInfo) {
    // OpenMap is used directly because OpenWith would answer with success.
    ZVKArcadeMapView& map = OpenMap();
    {
        engine::LogCapture expectedErrors;
        m_player->FailProfile("Arcade_GetMyArcadeProfile refused");
        EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "Arcade_GetMyArcadeProfile refused"));
    }
    ClickAt(map, "Chest");
    EXPECT_EQ(Count<InfoArcadeMapBlockedLevelPanelUIComponent>(map), 0u) << "no handler on the chest";
    EXPECT_EQ(Counters(map), (std::vector<std::string>{"0/0", "0/0", "0/0"}));
    ClickAt(map, "Levels/Level1/Button");
    // The sum is 0 only if neither the pre-game panel nor the locked-level panel opened.
    EXPECT_EQ(Count<ZVKInfoMiniGameViewPart>(map) + Count<InfoArcadeMapBlockedLevelPanelUIComponent>(map), 0u)
        << "no handler on the levels";
    ClickAt(map, "Back");
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    ClickAt(map, "Info");
    EXPECT_EQ(Count<frame::InfoGenericViewPanelUIComponent>(map), 1u);
}

TEST_F(ZVKArcadeMapViewTest, TheInfoPanelOpensOnTheFirstVisitOfTheDeviceOnly) {
    // Takes back the flag set by the fixture's constructor, and must come before the map opens.
    engine::Preferences::DeleteKey(ZVKArcadeMapModel::INFO_ARCADE_WATCHED_KEY);
    ZVKArcadeMapView& first = OpenMap();
    // The profile has not been answered yet, so the info panel does not depend on the backend.
    ASSERT_EQ(Count<frame::InfoGenericViewPanelUIComponent>(first), 1u);
    EXPECT_TRUE(engine::Preferences::HasKey("InfoArcadeWatched"));
    Click(FindIn(first.Object(), "InfoArcadeMapViewPart(Clone)/Window/InfoOk"));
    EXPECT_EQ(Count<frame::InfoGenericViewPanelUIComponent>(first), 0u);
    Leave(first);

    LogIn("noa");
    EXPECT_EQ(Count<frame::InfoGenericViewPanelUIComponent>(OpenMap()), 0u) << "the flag is the device's";
}

TEST_F(ZVKArcadeMapViewTest, AnAnswerBeyondTheTemplateAppliesWhatFitsAndLogsTheRest) {
    // The capture starts before the map opens, since the errors are logged while OpenWith applies
    // the answer.
    engine::LogCapture expectedErrors;
    // Medal 4 is one above gold and level 7 is one above the 6 that means all open.
    std::string twoWorlds = Profile(7, {{1, 4, 400}, {2, 3, 350}});
    // Goes in before the last two characters, which close the list and the root, so the second
    // world becomes another entry of the list.
    twoWorlds.insert(twoWorlds.size() - 2, R"(,{"world":2,"levelUnlocked":1})");
    ZVKArcadeMapView& map = OpenWith(twoWorlds);
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "medal 4 of level 1"));
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "unlocked level 7"));
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "world 2"));
    // The medal 4 of level 1 still counts as gold: with the gold of level 2 that makes 2 of each
    // kind.
    EXPECT_EQ(Counters(map), (std::vector<std::string>{"2/5", "2/5", "2/5"}));
    EXPECT_TRUE(IsPlayable(map, 2));
}

TEST_F(ZVKArcadeMapViewTest, TheClassicTutorialBlocksTheMapUntilThePlayerGoesOn) {
    ZVKArcadeMapView& map = OpenWith(Profile(1, {}));
    map.TutorialMiniGameView();
    // Long enough for the overlay to fade in fully, so alpha can be compared with exactly 1.
    m_runtime.AdvanceSeconds(1.2);
    auto* overlay = map.Object().GetComponentInChildren<home::AppTutorialEnviroment>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->CanvasGroup()->BlocksRaycasts());
    EXPECT_EQ(overlay->CanvasGroup()->Alpha(), 1.0f);
    EXPECT_EQ(overlay->TextUp()->Text(), "Tap Pimbo as many times as you can in one minute");
    Click(overlay->TutorialButton()->Object());
    // The click only starts the fade out; the map is free again once it has ended.
    m_runtime.AdvanceSeconds(1.2);
    EXPECT_EQ(overlay->CanvasGroup()->Alpha(), 0.0f);
    EXPECT_FALSE(overlay->CanvasGroup()->BlocksRaycasts());
}

} // namespace
} // namespace arcade
