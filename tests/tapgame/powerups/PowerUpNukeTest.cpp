/*
 * Plays a nuke launch against its timetable: controller at once, bomb at 4/3 s, explosion at 2 s
 * and strike at 4.5 s. PlayGame advances the clock in steps that end on either side of these
 * moments, so the comments' times are sums of the steps before them. A recording defence and a
 * recording power-up write into the shared m_calls, from which the order of the strike's restarts
 * is read. Two further tests break the launch off, by a kill and by the end of the game, and play
 * past 4.5 s to show that no strike follows.
 */
#include "tapgame/powerups/PowerUpNuke.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tapgame/defences/DefenseManager.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tests/tapgame/games/MainGameTestSupport.h"
#include "tests/tapgame/powerups/PowerUpGameSupport.h"
#include "tests/tapgame/powerups/PowerUpTestSupport.h"

namespace tapgame::test {
namespace {

constexpr std::string_view EMPTY = R"({"components": []})";

// A game with two characters, holding a Nuke and a power-up and a defence that note their restarts.
class PowerUpNukeTest : public PowerUpGameFixture {
protected:
    PowerUpNukeTest() {
        WriteBundleOf("geb_c2_s3_i1",
                      {{"Nuke_Controller_Parent", EMPTY}, {"Nuke_Bomb", EMPTY}, {"Nuke_Explosion", EMPTY}},
                      {"Nuke_alarm_seamessLoop", "Nuke_dropBomb", "Nuke_explosion"});
        WriteBundle("ab_c2_s3_i1", {}, {"Nuke_button"});
        m_game = LoadedGame(
            PowerUpGroup(m_nuke, nullptr, m_other, nullptr),
            std::make_unique<DefenseManager>(std::make_unique<RecordingDefense>(m_calls, "Defence"), nullptr, nullptr));
        m_first = Character(*m_game);
        m_second = Character(*m_game);
        // The launch is tested while the game still waits for its start; setting the state may
        // itself call the recorders, so the record is cleared after it.
        m_game->GameState().SetValue(MainGameState::WaitingForStart);
        m_calls.clear();
    }
    // The restarts noted so far, in order.
    [[nodiscard]] Calls Restarts() const {
        // The record also holds other calls, such as Initialize and the updates of each frame, so
        // they are filtered out by the ending.
        Calls restarts;
        for (const std::string& call : m_calls)
            if (call.ends_with(".KillAndRestart")) restarts.push_back(call);
        return restarts;
    }
    [[nodiscard]] engine::SceneObject* UnderCamera(std::string_view a_name) const {
        return m_game->ARManager().GetCamera()->Object().FindChild(a_name);
    }

    // Declared before the recorders and the game, and so destroyed after them: the recorders keep
    // a reference to it.
    Calls m_calls;
    std::shared_ptr<PowerUpNuke> m_nuke{std::make_shared<PowerUpNuke>()};
    std::shared_ptr<RecordingCooldown> m_other{
        std::make_shared<RecordingCooldown>(m_calls, "Mines", PowerUps::PowerUpMines, 12.0f)};
    std::unique_ptr<MainGameModel> m_game;
    // Holding both characters keeps their addresses taken, so a replacement made by the strike
    // can't compare equal to one of them by chance.
    std::shared_ptr<MainGamePimboModel> m_first;
    std::shared_ptr<MainGamePimboModel> m_second;
};

TEST_F(PowerUpNukeTest, ControllerBombExplosionAndStrikeComeAtTheirTimesAndTheStrikeReplacesEveryone) {
    m_nuke->Activate();
    EXPECT_EQ(m_nuke->GetCooldown().Value(), 0.0f);
    EXPECT_EQ(Heard("Nuke_alarm_seamessLoop"), 1);

    PlayGame(*m_game, 0.05);
    engine::SceneObject* controller = UnderCamera("Nuke_Controller_Parent(Clone)");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetTransform().LocalPosition(), (engine::Vector3{0.0f, -3.0f, 5.0f}));
    // 1.30 s in total, just short of 4/3; the next step reaches 1.35.
    PlayGame(*m_game, 1.25);
    EXPECT_EQ(UnderView("Nuke_Bomb(Clone)"), 0) << "not before 4/3 s";
    PlayGame(*m_game, 0.05);
    EXPECT_EQ(UnderView("Nuke_Bomb(Clone)"), 1);
    EXPECT_EQ(Heard("Nuke_button"), 1);
    EXPECT_EQ(Heard("Nuke_dropBomb"), 1);
    // 1.95 s in total, then 2.05 after the next step, which spans both the explosion and the end
    // of the controller.
    PlayGame(*m_game, 0.6);
    EXPECT_EQ(Heard("Nuke_explosion"), 0) << "not before 2 s";
    PlayGame(*m_game, 0.1);
    EXPECT_EQ(Heard("Nuke_explosion"), 1);
    EXPECT_EQ(UnderView("Nuke_Explosion(Clone)"), 1);
    EXPECT_EQ(UnderCamera("Nuke_Controller_Parent(Clone)"), nullptr) << "the controller lives 2 s";

    // 4.45 s in total, then 4.55 after the next step.
    PlayGame(*m_game, 2.4);
    EXPECT_EQ(m_game->PimboList().GetList().Count(), 2u) << "the strike waits until 4.5 s";
    EXPECT_TRUE(Restarts().empty());
    PlayGame(*m_game, 0.1);
    // Two characters become one, and it is neither of the old ones: the strike removes both and
    // makes a single new one.
    ASSERT_EQ(m_game->PimboList().GetList().Count(), 1u);
    EXPECT_NE(*m_game->PimboList().GetList().begin(), m_first);
    EXPECT_NE(*m_game->PimboList().GetList().begin(), m_second);
    EXPECT_EQ(Restarts(), (Calls{"Defence.KillAndRestart", "Mines.KillAndRestart"}))
        << "the defences, then every other power-up";
    EXPECT_FALSE(m_nuke->Launching());
    EXPECT_EQ(m_game->Score().Value(), 0);
}

TEST_F(PowerUpNukeTest, AKillDuringTheLaunchCancelsTheStrikeButNotTheEffectsAlreadyMade) {
    m_nuke->Activate();
    // Between the bomb at 4/3 s and the explosion at 2 s, so the kill falls in the middle of the
    // sequence.
    PlayGame(*m_game, 1.4);
    m_nuke->KillAndRestart();
    EXPECT_FALSE(m_nuke->Launching());
    // 5.4 s in total, past both the explosion and the strike had they still been due.
    PlayGame(*m_game, 4.0);
    EXPECT_EQ(m_game->PimboList().GetList().Count(), 2u);
    EXPECT_TRUE(Restarts().empty());
    EXPECT_EQ(Heard("Nuke_explosion"), 0);
    EXPECT_EQ(m_nuke->GetCooldown().Value(), 0.0f) << "spent for the rest of the game";
}

TEST_F(PowerUpNukeTest, TheEndOfTheGameDuringTheLaunchMeansNoStrike) {
    m_nuke->Activate();
    PlayGame(*m_game, 3.0);
    m_game->GameState().SetValue(MainGameState::End);
    // Cleared after the state change, since ending the game may restart things by itself; what is
    // noted from here on could come only from a strike.
    m_calls.clear();
    PlayGame(*m_game, 3.0);
    EXPECT_TRUE(Restarts().empty());
    // A strike would have left one new character here, so 0 shows that none took place.
    EXPECT_EQ(m_game->PimboList().GetList().Count(), 0u) << "the end took the characters and made none";
}

} // namespace
} // namespace tapgame::test
