/*
 * Plays a loaded game with scripted touches and checks what the bazooka makes of them: which
 * objects the blast hits, whether the bang is heard and how explosion objects are pooled. TouchAt
 * turns a world point into a screen point, queues a press and a release, and plays enough frames
 * for both to be read. The blast goes off where the ray from that point meets something, or at a
 * fixed distance when it meets nothing. The bundles are written before the game is loaded, so the
 * assets exist by the time they are asked for.
 */
#include "tapgame/powerups/PowerUpBazooka.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tapgame/powerups/PowerUpSword.h"
#include "tests/tapgame/powerups/PowerUpGameSupport.h"

namespace tapgame::test {
namespace {

constexpr std::string_view EMPTY = R"({"components": []})";

// A game whose only weapon is the Bazooka, its bundles shipped, waiting for the first hit.
class PowerUpBazookaTest : public PowerUpGameFixture {
protected:
    PowerUpBazookaTest() {
        WriteBundleOf("geb_c2_s1_i1",
                      {{"Bazooka_Explosion_1", EMPTY},
                       {"Bazooka_Explosion_2", EMPTY},
                       {"Bazooka_Explosion_3", EMPTY},
                       {"Bazooka_Explosion_4", EMPTY},
                       {"Bazooka_Explosion_5", EMPTY}},
                      {});
        WriteBundle("ab_c2_s1_i1", {}, {"Bazooka1", "Bazooka2", "Bazooka3", "Bazooka4"});
        m_game = LoadedGame(PowerUpGroup(PowerUps::PowerUpBazooka, PowerUps::None, PowerUps::None, PowerUps::None));
        m_game->GameState().SetValue(MainGameState::WaitingForStart);
    }
    [[nodiscard]] PowerUpBazooka& Bazooka() const {
        // The cast is unchecked and holds only because the constructor puts the bazooka into the
        // first slot.
        return static_cast<PowerUpBazooka&>(*m_game->PowerUpManager()->PowerUps().PowerUp0());
    }
    // A touch at the screen point of a world point, held for a_heldFrames frames.
    void TouchAt(engine::Vector3 a_world, int a_heldFrames = 1) {
        Script().Press(0, ScreenOf(*m_game, a_world));
        Script().Release(0, a_heldFrames);
        // The two frames beyond the hold leave room for the press and the release to be read, so
        // the next touch starts with the finger up.
        PlayGame(*m_game, GAME_FRAME * (a_heldFrames + 2));
    }
    [[nodiscard]] int ActiveExplosions() const {
        int active = 0;
        // A pooled reference can be empty, so it is tested before the object is asked whether it
        // is active.
        for (const engine::Ref<engine::SceneObject>& explosion : Bazooka().ExplosionPool())
            active += explosion && explosion->ActiveSelf() ? 1 : 0;
        return active;
    }

    std::unique_ptr<MainGameModel> m_game;
};

TEST_F(PowerUpBazookaTest, ATouchOnACharacterScoresAndStartsTheGame) {
    const std::shared_ptr<MainGamePimboModel> pimbo = Character(*m_game);
    pimbo->Transform()->SetPosition({0.0f, 0.0f, 5.0f});
    PlayGame(*m_game, GAME_FRAME);
    ASSERT_EQ(m_game->PowerUpManager()->DefaultWeapon(), nullptr) << "the bazooka reads the touches alone";

    TouchAt(pimbo->Transform()->Position());
    EXPECT_EQ(m_game->Score().Value(), 1);
    EXPECT_EQ(m_game->GameState().Value(), MainGameState::Game);
}

TEST_F(PowerUpBazookaTest, TheBlastAtTheRayHitReachesEveryObjectWithinItsRadiusOnceAndPlaysUnderTheFinger) {
    // This ball has a radius of 0.5, so the ray meets it at z = 2.5. From that point the surface
    // of Beside is about 1.5 away, that of Near about 0.8 and that of Behind 2.
    Ball(*m_game, "Front", {0.0f, 0.0f, 3.0f});
    Ball(*m_game, "Beside", {1.5f, 0.0f, 3.5f}, 0.3f); // beyond the blast around (0, 0, 2.5)...
    Ball(*m_game, "Near", {1.0f, 0.0f, 3.0f}, 0.3f);   // ...this one is inside it
    Ball(*m_game, "Behind", {0.0f, 0.0f, 5.0f});

    TouchAt({0.0f, 0.0f, 3.0f}, 4);
    std::vector<std::string> hits = Hits();
    // The order in which the blast finds its objects is not under test, so the names are sorted
    // before they are compared.
    std::sort(hits.begin(), hits.end());
    EXPECT_EQ(hits, (std::vector<std::string>{"Front Explosive", "Near Explosive"}))
        << "one shot for a held touch, centred where the ray meets the front ball";
    EXPECT_EQ(Heard("Bazooka"), 1);
    ASSERT_EQ(ActiveExplosions(), 1);
    const engine::SceneObject& explosion = *Bazooka().ExplosionPool().front();
    EXPECT_EQ(explosion.Parent(), &m_gameView);
    EXPECT_NEAR(explosion.GetTransform().Position().z, 5.0f, 1e-3f) << "five units ahead under the finger";
}

TEST_F(PowerUpBazookaTest, ATouchAtEmptyAirBlastsSixUnitsAlongTheRay) {
    // The two balls bracket the blast radius. Around (0, 0, 6) the surface of this one starts at
    // 1.3 - 0.1 = 1.2 and that of the other at 1.5 - 0.1 = 1.4.
    Ball(*m_game, "InReach", {0.0f, 1.3f, 6.0f}, 0.1f);
    Ball(*m_game, "OutOfReach", {0.0f, -1.5f, 6.0f}, 0.1f);
    TouchAt({0.0f, 0.0f, 6.0f});
    EXPECT_EQ(Hits(), std::vector<std::string>{"InReach Explosive"});
    EXPECT_EQ(Heard("Bazooka"), 1) << "the bang plays whether or not something was hit";
    EXPECT_EQ(ActiveExplosions(), 1);
}

TEST_F(PowerUpBazookaTest, ExplosionsGoBackToThePoolAfterASecondAndAPausedBazookaIgnoresTouches) {
    TouchAt({0.0f, 0.0f, 6.0f});
    TouchAt({0.0f, 0.0f, 6.0f});
    EXPECT_EQ(Bazooka().ExplosionPool().size(), 2u) << "all busy: the pool grows";
    // A full second after the last touch has been played out, both explosions have outlived their
    // time and are inactive again.
    PlayGame(*m_game, 1.0);
    EXPECT_EQ(ActiveExplosions(), 0);
    TouchAt({0.0f, 0.0f, 6.0f});
    EXPECT_EQ(Bazooka().ExplosionPool().size(), 2u) << "a free one is reused";

    Bazooka().Pause(true);
    Ball(*m_game, "Front", {0.0f, 0.0f, 3.0f});
    TouchAt({0.0f, 0.0f, 3.0f});
    EXPECT_TRUE(Hits().empty());
    // Three touches came before the pause, so a count of three shows that the fourth made no
    // sound.
    EXPECT_EQ(Heard("Bazooka"), 3);
}

// Both weapons chosen: a touch fires the bazooka and starts a stroke of the sword.
class BazookaAndSwordTest : public PowerUpGameFixture {};

TEST_F(BazookaAndSwordTest, BothActOnOneTouch) {
    WriteBundle("geb_c2_s1_i1",
                {"Bazooka_Explosion_1", "Bazooka_Explosion_2", "Bazooka_Explosion_3", "Bazooka_Explosion_4",
                 "Bazooka_Explosion_5"},
                {});
    WriteBundle("ab_c2_s1_i1", {}, {"Bazooka1", "Bazooka2", "Bazooka3", "Bazooka4"});
    // The sword's bundle holds no templates, so its cut effect cannot be found. The stroke must
    // still hit, with only an error in the log.
    WriteBundle("geb_c2_s2_i1", {}, {});
    WriteBundle(
        "ab_c2_s2_i1", {},
        {"Espada_hits_ 1", "Espada_hits_ 2", "Espada_hits_ 3", "Espada_hits_ 4", "Espada_hits_ 5", "Espada_hits_ 6"});
    // Opened before the game is loaded, so that the error about the cut is caught whether it is
    // logged on loading or on the stroke.
    const engine::LogCapture noCut;
    std::unique_ptr<MainGameModel> game =
        LoadedGame(PowerUpGroup(PowerUps::PowerUpSword, PowerUps::PowerUpBazooka, PowerUps::None, PowerUps::None));
    game->GameState().SetValue(MainGameState::Game);
    Ball(*game, "Front", {0.0f, 0.0f, 3.0f});
    // The finger is never lifted: a single frame with the press is enough for both weapons to
    // strike.
    Script().Press(0, ScreenOf(*game, {0.0f, 0.0f, 3.0f}));
    PlayGame(*game, GAME_FRAME);
    std::vector<std::string> hits = Hits();
    std::sort(hits.begin(), hits.end());
    EXPECT_EQ(hits, (std::vector<std::string>{"Front Explosive", "Front Slash"}));
    EXPECT_TRUE(noCut.Contains(engine::LogLevel::Error, "VFX_Espada")) << "the sword slashes without its cut";
}

} // namespace
} // namespace tapgame::test
