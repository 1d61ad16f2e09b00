/*
 * Drives the sword with scripted touches given as world points and reads the hits, the sounds and
 * the cut object that trails the finger. A press brings out a cut, moving over an object slashes
 * it, and a release lets the cut finish and go back to the pool, from which the next press takes
 * it again. Every touch helper plays one frame, so its effect can be checked right after it.
 * Hits() returns the hits since its previous call, while Heard() keeps counting from the start.
 */
#include "tapgame/powerups/PowerUpSword.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "tapgame/powerups/EndParticles.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tests/tapgame/powerups/PowerUpGameSupport.h"

namespace tapgame::test {
namespace {

// A looping trail whose particles live a quarter of a second.
constexpr std::string_view CUT = R"({"components": [
    {"type": "ParticleSystem", "fields": {"m_main": {"m_duration": 1, "m_loop": true, "m_startLifetime": 0.25},
                                          "m_emission": {"m_rateOverTime": 20}}},
    {"type": "EndParticles", "fields": {"ps_Particles": [{"path": "", "component": "ParticleSystem"}]}}]})";

// A game whose only weapon is the Sword, its bundles shipped, in play.
class PowerUpSwordTest : public PowerUpGameFixture {
protected:
    PowerUpSwordTest() {
        // Both bundles are needed: the first holds the cut, the second the six sounds. They are
        // written before the game loads.
        WriteBundleOf("geb_c2_s2_i1", {{"VFX_Espada", CUT}}, {});
        WriteBundle("ab_c2_s2_i1", {},
                    {"Espada_hits_ 1", "Espada_hits_ 2", "Espada_hits_ 3", "Espada_hits_ 4", "Espada_hits_ 5",
                     "Espada_hits_ 6"});
        m_game = LoadedGame(PowerUpGroup(PowerUps::PowerUpSword, PowerUps::None, PowerUps::None, PowerUps::None));
        m_game->GameState().SetValue(MainGameState::Game);
    }
    [[nodiscard]] PowerUpSword& Sword() const {
        return static_cast<PowerUpSword&>(*m_game->PowerUpManager()->PowerUps().PowerUp0());
    }
    void Press(engine::Vector3 a_world) {
        // The world point is turned into the screen point the game's camera sees it at, so tests
        // can aim at a ball by its own position.
        Script().Press(0, ScreenOf(*m_game, a_world));
        PlayGame(*m_game, GAME_FRAME);
    }
    void MoveTo(engine::Vector3 a_world) {
        Script().Move(0, ScreenOf(*m_game, a_world));
        PlayGame(*m_game, GAME_FRAME);
    }
    void Release() {
        Script().Release(0);
        PlayGame(*m_game, GAME_FRAME);
    }
    [[nodiscard]] int SlashSounds() const {
        // Counts the first three sounds; the sweep test checks that the other three stay silent.
        return Heard("Espada_hits_ 1") + Heard("Espada_hits_ 2") + Heard("Espada_hits_ 3");
    }

    std::unique_ptr<MainGameModel> m_game;
};

TEST_F(PowerUpSwordTest, AFingerHeldStillOnAnObjectSlashesItOnceWithoutASound) {
    ASSERT_NE(Sword().Container(), nullptr);
    EXPECT_EQ(Sword().Container()->Name(), "SwordCountainer");
    EXPECT_EQ(Sword().Container()->Parent(), &m_gameView);
    Ball(*m_game, "Front", {0.0f, 0.0f, 4.0f});
    Press({0.0f, 0.0f, 4.0f});
    // Many frames with the finger still on the object: one hit in all shows that staying on it
    // does not slash again.
    PlayGame(*m_game, 1.0);
    EXPECT_EQ(Hits(), std::vector<std::string>{"Front Slash"});
    EXPECT_EQ(SlashSounds(), 0) << "the finger did not move";
    ASSERT_NE(Sword().Cut(), nullptr);
    EXPECT_EQ(Sword().Cut()->Parent(), Sword().Container());
    // The press was aimed at z = 4, yet the cut lies at 5: its depth does not follow the object
    // touched.
    EXPECT_NEAR(Sword().Cut()->GetTransform().Position().z, 5.0f, 1e-3f);
}

TEST_F(PowerUpSwordTest, ASweepThatLeavesAndComesBackSlashesAgainWithSoundsWhileItMovesOverSomething) {
    Ball(*m_game, "Front", {0.0f, 0.0f, 4.0f});
    Press({-0.1f, 0.0f, 4.0f});
    MoveTo({0.1f, 0.0f, 4.0f});
    // The press and the move both lie on the ball and give one hit between them.
    EXPECT_EQ(Hits(), std::vector<std::string>{"Front Slash"});
    EXPECT_EQ(SlashSounds(), 1);
    // Leaving the ball is what allows the next hit; without it, the move back would count as the
    // same contact.
    MoveTo({3.0f, 0.0f, 4.0f});
    EXPECT_EQ(SlashSounds(), 1) << "no sound over nothing";
    MoveTo({0.0f, 0.0f, 4.0f});
    EXPECT_EQ(Hits(), std::vector<std::string>{"Front Slash"}) << "back under the blade";
    EXPECT_EQ(Heard("Espada_hits_ 4") + Heard("Espada_hits_ 5") + Heard("Espada_hits_ 6"), 0);
}

TEST_F(PowerUpSwordTest, AReleasedCutFadesAwayAndIsReusedPlayingForTheWholeNextStroke) {
    Press({0.0f, 0.0f, 6.0f});
    // Kept across the release, which clears Cut(). The pointer stays usable because the object
    // goes to the pool and is not destroyed.
    engine::SceneObject* first = Sword().Cut();
    ASSERT_NE(first, nullptr);
    Release();
    EXPECT_EQ(Sword().Cut(), nullptr);
    EXPECT_EQ(first->GetComponent<EndParticles>()->State(), e_state::FINISH);
    EXPECT_TRUE(first->ActiveSelf()) << "its last particles still fly";
    // The cycle lasts 1 s and the last particle 0.25 s more, so the cut is gone after 1.25 s at
    // the latest.
    PlayGame(*m_game, 1.5);
    EXPECT_FALSE(first->ActiveSelf()) << "back in the pool once the cycle and its last particles are over";

    Press({0.0f, 0.0f, 6.0f});
    ASSERT_EQ(Sword().Cut(), first) << "taken from the pool";
    EXPECT_EQ(first->GetComponent<EndParticles>()->State(), e_state::STANDBY);
    // A finished cut must get its looping back when it is reused, or it would run out while the
    // finger is still down.
    EXPECT_TRUE(first->GetComponent<engine::ParticleSystem>()->Main().m_loop);
    // Longer than the 1.25 s in which a cut that no longer loops would have ended.
    PlayGame(*m_game, 2.0);
    EXPECT_TRUE(first->ActiveSelf()) << "a reused cut stays while the finger is down";
    EXPECT_EQ(Sword().Cut(), first);
}

TEST_F(PowerUpSwordTest, APausedSwordStopsSlashingButItsReleaseStillFinishesTheCut) {
    Ball(*m_game, "Front", {0.0f, 0.0f, 4.0f});
    // Pressed beside the ball and paused afterwards, so a cut already exists but nothing has been
    // hit yet.
    Press({3.0f, 0.0f, 4.0f});
    Sword().Pause(true);
    MoveTo({0.0f, 0.0f, 4.0f});
    EXPECT_TRUE(Hits().empty());
    engine::SceneObject* cut = Sword().Cut();
    ASSERT_NE(cut, nullptr);
    // The pause holds back the slashing but not the handling of the release; otherwise the cut
    // would trail on with no finger to end it.
    Release();
    EXPECT_EQ(Sword().Cut(), nullptr);
    EXPECT_EQ(cut->GetComponent<EndParticles>()->State(), e_state::FINISH);
}

} // namespace
} // namespace tapgame::test
