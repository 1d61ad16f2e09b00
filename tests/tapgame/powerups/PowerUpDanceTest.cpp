/*
 * Runs the dance power-up inside a whole main game and checks what its start and end do to the
 * characters, the defences, the music and the listeners. The fixture keeps pointers to the same
 * power-ups it puts in the game's slots, so a test calls Activate on them directly and then lets
 * PlayGame step engine and game together. Whether a dance runs is asked of the class, while song,
 * particles and dancers belong to one object, which matters once two dances overlap. Effects on
 * the characters are checked after at least one played frame, because Activate alone does not show
 * them.
 */
#include "tapgame/powerups/PowerUpDance.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "frame/reactive/IDisposable.h"
#include "tapgame/defences/DefenseManager.h"
#include "tapgame/defences/PauseConditions.h"
#include "tapgame/pimbo/OutfitPart.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/powerups/DanceBehaviour.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tapgame/powerups/PowerUpNuke.h"
#include "tests/tapgame/games/MainGameTestSupport.h"
#include "tests/tapgame/powerups/PowerUpGameSupport.h"

namespace tapgame::test {
namespace {

constexpr std::string_view EMPTY = R"({"components": []})";
constexpr std::string_view DANCING_TOP = R"({"components": [{"type": "OutfitTop"}]})";
constexpr std::string_view DANCING_BOTTOM = R"({"components": [{"type": "OutfitBottom"}]})";

// A game holding two Dances and a Nuke, with a defence, two characters and the music's changes noted.
class PowerUpDanceTest : public PowerUpGameFixture {
protected:
    // The bundles are written before LoadedGame, which steps the runtime until the game has left
    // Preloading. The music hook is bound before any power-up is used, so m_music holds every
    // change a test causes.
    PowerUpDanceTest() {
        WriteBundleOf("geb_c2_s5_i1",
                      {{"dancing_top", DANCING_TOP}, {"dancing_bottom", DANCING_BOTTOM}, {"dancing_particles", EMPTY}},
                      {"pimbo_bgm06_Bailon_Amin_120_seamlessLoop_Master"});
        WriteBundle("geb_c2_s3_i1", {"Nuke_Controller_Parent", "Nuke_Bomb", "Nuke_Explosion"},
                    {"Nuke_alarm_seamessLoop", "Nuke_dropBomb", "Nuke_explosion"});
        WriteBundle("ab_c2_s3_i1", {}, {"Nuke_button"});
        m_game = LoadedGame(
            PowerUpGroup(m_dance, m_secondDance, m_nuke, nullptr),
            std::make_unique<DefenseManager>(std::make_unique<RecordingDefense>(m_calls, "Defence"), nullptr, nullptr));
        // Each change becomes text cut to four characters, so a return to full volume over 0.35 s
        // reads "1.00 in 0.35". Comparing text avoids float comparisons.
        m_game->ChangeMusicVolume().Bind(m_view, [this](float a_volume, float a_seconds) {
            m_music.push_back(std::to_string(a_volume).substr(0, 4) + " in " + std::to_string(a_seconds).substr(0, 4));
        });
        // Both characters exist before the game enters Game, and the one frame played after that
        // gives them a step before the test body starts.
        m_first = Character(*m_game);
        m_second = Character(*m_game);
        m_game->GameState().SetValue(MainGameState::Game);
        PlayGame(*m_game, GAME_FRAME);
    }
    // Looks at the first defence alone, which is enough because the manager is built with a single
    // one. Dereferencing begin() relies on that slot being filled.
    [[nodiscard]] bool DefencePaused() const {
        return (*m_game->DefenseManager()->begin())->GetPauseConditions().Paused();
    }
    // A behaviour counts by its dynamic type, so this tells whether a dancer is in the stack and
    // nothing about the outfit.
    [[nodiscard]] static bool Dances(const MainGamePimboModel& a_pimbo) {
        for (const std::shared_ptr<IPimboBehaviour>& behaviour : a_pimbo.BehaviourManager().Behaviours())
            if (dynamic_cast<DanceBehaviour*>(behaviour.get()) != nullptr) return true;
        return false;
    }
    // Dancing as the player sees it: in the dance's outfit, with a dancer in its stack.
    [[nodiscard]] static bool DressedToDance(const MainGamePimboModel& a_pimbo) {
        // A character without a view, or without a top, counts as not dressed instead of crashing
        // the test. The prefix match accepts an instance whose name carries a suffix after the
        // prefab's.
        const Pimbo* pimbo = a_pimbo.BehaviourManager().GetPimbo();
        const OutfitTop* top = pimbo != nullptr ? pimbo->ActualTop() : nullptr;
        return Dances(a_pimbo) && top != nullptr && top->Object().Name().starts_with("dancing_top");
    }

    // Handed to the defence inside m_game. Being declared before the game, it is destroyed after
    // it, as are the three power-ups below.
    Calls m_calls;
    std::shared_ptr<PowerUpDance> m_dance{std::make_shared<PowerUpDance>()};
    std::shared_ptr<PowerUpDance> m_secondDance{std::make_shared<PowerUpDance>()};
    std::shared_ptr<PowerUpNuke> m_nuke{std::make_shared<PowerUpNuke>()};
    std::unique_ptr<MainGameModel> m_game;
    std::shared_ptr<MainGamePimboModel> m_first;
    std::shared_ptr<MainGamePimboModel> m_second;
    std::vector<std::string> m_music;
};

TEST_F(PowerUpDanceTest, EveryCharacterDancesUntilTheTimeDancedIsOverEightSecondsWhileTheDefencesPause) {
    std::vector<std::string> followed;
    const std::shared_ptr<frame::IDisposable> listening = PowerUpDance::GenerateListener(
        nullptr, [&followed] { followed.emplace_back("dance"); }, [&followed] { followed.emplace_back("end"); });
    ASSERT_NE(listening, nullptr);
    EXPECT_FALSE(DefencePaused());

    // Nothing is stepped between this call and the next PlayGame, so the used-up cooldown, the
    // listener call, the silenced music and the started song are all effects of Activate itself.
    m_dance->Activate();
    EXPECT_EQ(m_dance->GetCooldown().Value(), 0.0f);
    EXPECT_TRUE(PowerUpDance::IsDancing());
    EXPECT_EQ(followed, std::vector<std::string>{"dance"});
    EXPECT_EQ(m_music, std::vector<std::string>{"0.00 in 0.00"}) << "the game music is silenced at once";
    EXPECT_EQ(Heard("pimbo_bgm06_Bailon_Amin_120_seamlessLoop_Master"), 1);
    PlayGame(*m_game, GAME_FRAME);
    EXPECT_TRUE(Dances(*m_first));
    EXPECT_TRUE(Dances(*m_second));
    EXPECT_EQ(m_dance->Dancers().Count(), 2u);
    EXPECT_TRUE(DefencePaused());
    engine::SceneObject* particles = m_dance->DancingParticles();
    ASSERT_NE(particles, nullptr);
    // The particles are a child of the camera, so the offset checked next is in the camera's space
    // and they move along with it.
    EXPECT_EQ(particles->Parent(), &m_game->ARManager().GetCamera()->Object());
    EXPECT_EQ(particles->GetTransform().LocalPosition(), (engine::Vector3{0.0f, -0.5f, 9.0f}));

    // One frame has been played since Activate. With 8 s and frames of 0.05 s this adds 158 more,
    // and the dance must still run after these 159 and be over after the next one.
    PlayGame(*m_game, PowerUpDance::DANCE_TIME - 2 * GAME_FRAME);
    EXPECT_TRUE(PowerUpDance::IsDancing()) << "exactly 8 s is not over 8 s";
    EXPECT_TRUE(DefencePaused());
    PlayGame(*m_game, GAME_FRAME);
    EXPECT_FALSE(PowerUpDance::IsDancing());
    EXPECT_FALSE(DefencePaused());
    EXPECT_EQ(followed, (std::vector<std::string>{"dance", "end"}));
    EXPECT_EQ(m_music, (std::vector<std::string>{"0.00 in 0.00", "1.00 in 0.35"})) << "back over 0.35 s";
    EXPECT_EQ(m_dance->Song(), nullptr);
    // The end is announced in one frame, and the characters and particles are checked a frame
    // later, once they have had a step to clear up.
    PlayGame(*m_game, GAME_FRAME);
    EXPECT_FALSE(Dances(*m_first));
    EXPECT_FALSE(Dances(*m_second));
    EXPECT_EQ(m_dance->DancingParticles(), nullptr);
}

TEST_F(PowerUpDanceTest, ADancerStillScoresWhenTapped) {
    m_dance->Activate();
    PlayGame(*m_game, GAME_FRAME);
    // One character is put in front of the camera and the other behind it, so the tap can reach
    // only the first and a score of 1 is unambiguous. The frame that follows lets the new
    // positions take effect before the tap is aimed.
    m_first->Transform()->SetPosition({0.0f, 0.0f, 5.0f});
    m_second->Transform()->SetPosition({0.0f, 0.0f, -5.0f});
    PlayGame(*m_game, GAME_FRAME);
    Script().Tap(0, ScreenOf(*m_game, {0.0f, 0.0f, 5.0f}));
    PlayGame(*m_game, 3 * GAME_FRAME);
    EXPECT_EQ(m_game->Score().Value(), 1);
}

TEST_F(PowerUpDanceTest, ANukeStrikeDuringTheDanceEndsItAtOnceInsteadOfLeavingTheDefencesPausedWithNoDancers) {
    m_dance->Activate();
    // The strike is called half a second in and given 4.6 s, so the checks come at 5.1 s. That is
    // well short of 8 s, so the dance cannot have ended on its own time.
    PlayGame(*m_game, 0.5);
    m_nuke->Activate();
    PlayGame(*m_game, 4.6);
    // Two characters danced, and one is left in the list. This is an ASSERT because the check of
    // the new character dereferences begin().
    ASSERT_EQ(m_game->PimboList().GetList().Count(), 1u) << "the strike replaced the dancers";
    EXPECT_FALSE(PowerUpDance::IsDancing());
    EXPECT_FALSE(DefencePaused());
    EXPECT_EQ(m_music, (std::vector<std::string>{"0.00 in 0.00", "1.00 in 0.35"}));
    EXPECT_FALSE(Dances(**m_game->PimboList().GetList().begin())) << "the new character does not dance";
    EXPECT_EQ(m_dance->DancingParticles(), nullptr);
    EXPECT_EQ(m_dance->Song(), nullptr);
}

TEST_F(PowerUpDanceTest, ASecondDanceKeepsTheCharactersDancingAndTheDefencesPausedUntilItsOwnEnd) {
    std::vector<std::string> followed;
    const std::shared_ptr<frame::IDisposable> listening = PowerUpDance::GenerateListener(
        nullptr, [&followed] { followed.emplace_back("dance"); }, [&followed] { followed.emplace_back("end"); });
    // The first dance starts at 0 s and the second at 4 s. The checks at 8.2 s fall after the
    // first one's 8 s but only 4.2 s into the second, and those at 12.2 s fall after both.
    m_dance->Activate();
    PlayGame(*m_game, 4.0);
    m_secondDance->Activate();
    EXPECT_EQ(followed, std::vector<std::string>{"dance"}) << "the listeners go on with the dance that runs";
    PlayGame(*m_game, 4.2);
    // OwnDanceRuns speaks for this object alone, whereas IsDancing stays true as long as either
    // dance runs.
    ASSERT_FALSE(m_dance->OwnDanceRuns());
    EXPECT_TRUE(PowerUpDance::IsDancing());
    EXPECT_TRUE(DefencePaused());
    EXPECT_TRUE(DressedToDance(*m_first));
    EXPECT_TRUE(DressedToDance(*m_second));
    EXPECT_EQ(followed, std::vector<std::string>{"dance"});
    // Each start silences the music once. No "1.00 in 0.35" stands between or after them, so the
    // end of the first dance must not bring the game music back under the second song.
    EXPECT_EQ(m_music, (std::vector<std::string>{"0.00 in 0.00", "0.00 in 0.00"})) << "the second song plays alone";
    EXPECT_EQ(m_dance->Song(), nullptr);
    EXPECT_EQ(m_dance->DancingParticles(), nullptr);
    EXPECT_NE(m_secondDance->Song(), nullptr);
    EXPECT_NE(m_secondDance->DancingParticles(), nullptr);
    EXPECT_EQ(m_secondDance->Dancers().Count(), 2u);

    PlayGame(*m_game, 4.0);
    EXPECT_FALSE(PowerUpDance::IsDancing()) << "the second dance ends on its own time";
    EXPECT_FALSE(DefencePaused());
    // Two overlapping dances give the listeners one start and one end, not two of each.
    EXPECT_EQ(followed, (std::vector<std::string>{"dance", "end"}));
    EXPECT_EQ(m_music, (std::vector<std::string>{"0.00 in 0.00", "0.00 in 0.00", "1.00 in 0.35"}));
    PlayGame(*m_game, GAME_FRAME);
    EXPECT_FALSE(Dances(*m_first));
    EXPECT_FALSE(Dances(*m_second));
    EXPECT_EQ(m_secondDance->DancingParticles(), nullptr);
}

TEST_F(PowerUpDanceTest, ADanceStartedAgainReplacesItsDancersAndEndsThemAllOnItsNewTime) {
    m_dance->Activate();
    PlayGame(*m_game, 3.0);
    // Restarted at 3 s, so the old start would have run out at 8 s. The check for a running dance
    // comes 7.05 s after the restart, 10.05 s after the first start, and the check for its end at
    // 8.05 s.
    m_dance->Activate();
    PlayGame(*m_game, GAME_FRAME);
    // Two dancers, not four: the restart replaces the earlier ones instead of adding to them.
    EXPECT_EQ(m_dance->Dancers().Count(), 2u);
    EXPECT_TRUE(DressedToDance(*m_first)) << "the old dancer gives way without undressing its character";
    PlayGame(*m_game, PowerUpDance::DANCE_TIME - 1.0);
    EXPECT_TRUE(PowerUpDance::IsDancing()) << "the time danced starts again";
    PlayGame(*m_game, 1.0);
    EXPECT_FALSE(PowerUpDance::IsDancing());
    PlayGame(*m_game, GAME_FRAME);
    EXPECT_FALSE(Dances(*m_first)) << "no dancer of the first start is left behind";
    EXPECT_FALSE(Dances(*m_second));
}

TEST_F(PowerUpDanceTest, AGameThatEndsWithTheDanceUnusedFindsNothingToStop) {
    // Ending a dance would note "1.00 in 0.35", so an empty list shows that the end of the game
    // leaves the volume alone when no dance was started.
    m_game->GameState().SetValue(MainGameState::End);
    EXPECT_TRUE(m_music.empty());
    EXPECT_FALSE(PowerUpDance::IsDancing());
}

} // namespace
} // namespace tapgame::test
