/*
 * Plays the frozen-time power-up through a whole main game and checks it against a timeline: a
 * thrown cube, its burst, the freeze of the timer, and the clearing up of frame and snow. The
 * fixture ships the bundles, loads the game and leaves it waiting, so each test chooses whether to
 * call StartGame before using the power-up. Time moves only through PlayGame, in frames of 0.05 s,
 * so each check sits a frame or more to one side of the moment it tests.
 */
#include "tapgame/powerups/PowerUpFrozenTime.h"

#include <memory>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tests/tapgame/powerups/PowerUpGameSupport.h"

namespace tapgame::test {
namespace {

constexpr std::string_view EMPTY = R"({"components": []})";
// The values are picked to be told apart from what the power-up sets: a duration of 9 must be
// overwritten, and with m_playOnAwake off the snow plays only if something starts it.
constexpr std::string_view SNOW = R"({"components": [{"type": "ParticleSystem", "fields": {
    "m_main": {"m_duration": 9, "m_startLifetime": [1, 1.5], "m_playOnAwake": false}}}]})";

// The frozen periods a timer announces.
struct FrozenPeriods {
    // A member function, since the timer's event is connected through a delegate bound to an
    // object and one of its methods.
    void Note(float a_seconds) { m_seen.push_back(a_seconds); }
    std::vector<float> m_seen;
};

// A game holding Frozen time, its bundles shipped, with the pauses of its music noted.
class PowerUpFrozenTimeTest : public PowerUpGameFixture {
protected:
    PowerUpFrozenTimeTest() {
        WriteBundleOf("geb_c2_s6_i1",
                      {{"PS_Cubito_Frozentime", EMPTY},
                       {"PS_Explosion_Ice", EMPTY},
                       {"PS_Copitos", SNOW},
                       {"Frozen_Frame", EMPTY}},
                      {"Freeze_Time_slow_down_V1", "Freeze_Time_slow_down_V2", "Freezing_Explosion_1",
                       "Freezing_Explosion_2", "Freezing_Explosion_3", "Freezing_Explosion_4"});
        WriteBundle("ab_c2_s6_i1", {}, {"Freezing 1", "Freezing 2", "Freezing 3"});
        // Built from ids, so the group makes the power-up itself and the tests reach it through
        // Frozen().
        m_game = LoadedGame(PowerUpGroup(PowerUps::PowerUpFrozenTime, PowerUps::None, PowerUps::None, PowerUps::None));
        m_game->PauseMusic().Bind(m_view, [this](float a_seconds) { m_musicPauses.push_back(a_seconds); });
        m_game->GameState().SetValue(MainGameState::WaitingForStart);
    }
    // The unchecked cast holds because the constructor fills slot 0 with the frozen-time id.
    // Changing the slots there means changing this too.
    [[nodiscard]] PowerUpFrozenTime& Frozen() const {
        return static_cast<PowerUpFrozenTime&>(*m_game->PowerUpManager()->PowerUps().PowerUp0());
    }

    std::unique_ptr<MainGameModel> m_game;
    std::vector<float> m_musicPauses;
};

TEST_F(PowerUpFrozenTimeTest, TheCubeFliesBurstsAtTheTargetAndTheClockFreezesFiveSecondsAtOnePointFifteen) {
    m_game->StartGame();
    // Declared before the connection so that it is destroyed after it, because the delegate refers
    // to this object.
    FrozenPeriods periods;
    const engine::Connection listening =
        m_game->Timer().OnFreezedTime().Connect(engine::Delegate<float>::Bind<&FrozenPeriods::Note>(periods));
    const std::vector<float>& frozen = periods.m_seen;
    // The checks below fall at 0.1, 0.7, 1.1, 1.2, 5.2 and 6.2 s after this call. The freeze at
    // 1.15 s thus lies between the third and the fourth, and its end at 6.15 s just before the
    // last.
    Frozen().Activate();
    EXPECT_EQ(Frozen().GetCooldown().Value(), 0.0f);

    PlayGame(*m_game, 0.1);
    ASSERT_NE(Frozen().IceCube(), nullptr) << "thrown at once";
    EXPECT_LT(Frozen().IceCube()->GetTransform().Position().y, -1.0f) << "it rises from below the target";
    PlayGame(*m_game, 0.6);
    EXPECT_EQ(Frozen().IceCube(), nullptr) << "gone at 0.65 s";
    EXPECT_EQ(UnderView("PS_Explosion_Ice(Clone)"), 1);
    // The name is a common beginning of four shipped sounds, so a count of 1 means that one of
    // them was played, whichever it was.
    EXPECT_EQ(Heard("Freezing_Explosion_"), 1);
    EXPECT_TRUE(frozen.empty());

    PlayGame(*m_game, 0.4);
    EXPECT_TRUE(frozen.empty()) << "not before 1.15 s";
    PlayGame(*m_game, 0.1);
    EXPECT_EQ(frozen, std::vector<float>{5.0f});
    EXPECT_EQ(m_game->Timer().ExtraTimeSeconds(), 5.0f);
    EXPECT_EQ(m_musicPauses, std::vector<float>{5.0f});
    EXPECT_EQ(Heard("Freeze_Time_slow_down_V"), 1);
    // The space after "Freezing" matters: it keeps the Freezing_Explosion_ sounds out of the
    // count.
    EXPECT_EQ(Heard("Freezing "), 1);
    EXPECT_EQ(UnderView("PS_Explosion_Ice(Clone)"), 1) << "the burst lasts a second";
    EXPECT_EQ(UnderView("Frozen_Frame(Clone)"), 1);

    engine::Transform& camera = m_game->ARManager().GetCamera()->GetTransform();
    engine::SceneObject* snow = camera.Object().FindChild("PS_Copitos(Clone)");
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->GetTransform().LocalPosition(), (engine::Vector3{0.0f, 0.0f, 3.0f}));
    const engine::ParticleSystem& flakes = *snow->GetComponent<engine::ParticleSystem>();
    // A freeze of 5 s less the longest flake lifetime of 1.5 s gives 3.5 s of emission, so a flake
    // born last is gone when the freeze ends.
    EXPECT_FLOAT_EQ(flakes.Main().m_duration, 3.5f) << "its last flakes end with the freeze";
    EXPECT_TRUE(flakes.IsPlaying());

    PlayGame(*m_game, 4.0);
    EXPECT_EQ(Heard("Freezing "), 2) << "the closing sound at 5.15 s";
    EXPECT_EQ(UnderView("Frozen_Frame(Clone)"), 1);
    PlayGame(*m_game, 1.0);
    EXPECT_EQ(UnderView("Frozen_Frame(Clone)"), 0) << "the frame and the snow go five seconds after the freeze";
    EXPECT_EQ(camera.Object().FindChild("PS_Copitos(Clone)"), nullptr);
}

TEST_F(PowerUpFrozenTimeTest, TheGameEndsFiveSecondsLaterAndASecondUseAfterTheRechargeAddsFiveMore) {
    m_game->StartGame();
    Frozen().Activate();
    PlayGame(*m_game, PowerUpFrozenTime::COOLDOWN_TIME);
    EXPECT_EQ(Frozen().GetCooldown().Value(), 1.0f) << "recharged after 28.75 s";
    Frozen().Activate();
    // The recharge time cancels out against the frames already played, so this stops at 99.9 s.
    // The game's 90 s plus two freezes of 5 s end at 100 s, between this check and the one at
    // 100.1 s.
    PlayGame(*m_game, 90.0 - PowerUpFrozenTime::COOLDOWN_TIME + 9.9);
    EXPECT_EQ(m_game->GameState().Value(), MainGameState::Game) << "still on just before 100 s";
    PlayGame(*m_game, 0.2);
    EXPECT_EQ(m_game->GameState().Value(), MainGameState::End);
}

TEST_F(PowerUpFrozenTimeTest, UsedBeforeTheFirstHitItsSecondsWaitForTheClockAndAnEndDoesNotStopIt) {
    // StartGame has not been called, so the timer stands still. The extra seconds must be kept all
    // the same, without starting the clock.
    Frozen().Activate();
    PlayGame(*m_game, 1.2);
    EXPECT_EQ(m_game->Timer().ExtraTimeSeconds(), 5.0f);
    EXPECT_FALSE(m_game->Timer().Started());

    m_game->GameState().SetValue(MainGameState::End);
    // Only 1.2 s after the first use, far inside the recharge of 28.75 s, and with the game
    // already ended. The seconds still add up, 5 + 5 = 10.
    Frozen().Activate();
    PlayGame(*m_game, 1.2);
    EXPECT_EQ(m_game->Timer().ExtraTimeSeconds(), 10.0f) << "KillAndRestart leaves a freeze to play out";
}

} // namespace
} // namespace tapgame::test
