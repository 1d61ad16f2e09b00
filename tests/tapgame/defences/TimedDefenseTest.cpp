/*
 * Checks a defence that switches itself on and off by one running count, which serves first as the
 * wait and then as the active period. Each test initialises the defence, plays frames that only
 * call its update, and compares the recorded activation and deactivation times. Pause conditions,
 * the engine's time scale and the world's speed factor are varied to show what holds or slows the
 * count.
 */
#include "tapgame/defences/TimedDefense.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

using Times = std::vector<float>;

// The zombie's timer (first activation 8 s, every 32 s, for 8 s) in a game of frames of 0.25 s.
class TimedDefenseTest : public DefenseFixture {
protected:
    // The time scale is static and would outlive the test, so it is put back to normal here for
    // whatever runs next.
    ~TimedDefenseTest() override { engine::Time::SetTimeScale(1.0f); }

    void Play(float a_seconds) {
        DefenseFixture::Play(a_seconds, [this] { m_defense.Update(); });
    }
    void Start() { m_defense.Initialize(AccessoryType::Pet, *m_game); }

    std::unique_ptr<MainGameModel> m_game{NewMainGame()};
    RecordingTimedDefense m_defense{m_clock, 8.0f, 32.0f, 8.0f};
    bool m_paused{};
};

TEST_F(TimedDefenseTest, StartsItsCountAtThePeriodLessTheFirstActivation) {
    EXPECT_FLOAT_EQ(m_defense.AccumulatedTime(), 24.0f);
    EXPECT_FLOAT_EQ(m_defense.TimeBetweenActivations(), 32.0f);
    EXPECT_FLOAT_EQ(m_defense.Duration(), 8.0f);
    EXPECT_FALSE(m_defense.Active());
    EXPECT_FALSE(m_defense.Initialized());
}

TEST_F(TimedDefenseTest, DoesNothingBeforeTheGameInitialisesIt) {
    Play(20.0f);
    EXPECT_FLOAT_EQ(m_defense.AccumulatedTime(), 24.0f);
    EXPECT_TRUE(m_defense.Seen().m_activations.empty());
    EXPECT_EQ(m_defense.OwnSteps(), 0);
}

TEST_F(TimedDefenseTest, IsActiveForItsDurationOncePerPeriodOverAWholeGame) {
    Start();
    EXPECT_EQ(m_defense.Type(), AccessoryType::Pet);
    // The count restarts at zero on both changes, so the wait of 32 s runs from the end of the
    // active period: on at 8, off at 16, on at 16 + 32 = 48, off at 56, on at 88. Ninety seconds
    // at four frames a second make the 360 own steps.
    Play(90.0f);
    EXPECT_EQ(m_defense.Seen().m_activations, (Times{8.0f, 48.0f, 88.0f}));
    EXPECT_EQ(m_defense.Seen().m_deactivations, (Times{16.0f, 56.0f}));
    EXPECT_TRUE(m_defense.Active());
    EXPECT_EQ(m_defense.OwnSteps(), 360) << "its own step runs every frame, after the timed one";
}

TEST_F(TimedDefenseTest, AnInactiveDefenceNeitherCountsNorActivatesWhilePaused) {
    m_defense.GetPauseConditions().AddCondition([this] { return m_paused; });
    Start();
    Play(2.0f);
    m_paused = true;
    Play(30.0f);
    EXPECT_FLOAT_EQ(m_defense.AccumulatedTime(), 26.0f);
    EXPECT_TRUE(m_defense.Seen().m_activations.empty());
    m_paused = false;
    // The count resumes at 26 of 32, so the activation comes at 2 + 30 + 6 = 38 s. The four
    // seconds played after it are shorter than the active period.
    Play(10.0f);
    EXPECT_EQ(m_defense.Seen().m_activations, Times{38.0f}) << "the six seconds left, after the pause";
}

TEST_F(TimedDefenseTest, AnActivePeriodThatEndsWhilePausedCountsOnAndEndsOnTheFirstUnpausedFrame) {
    m_defense.GetPauseConditions().AddCondition([this] { return m_paused; });
    Start();
    Play(12.0f);
    m_paused = true;
    // The defence went active at 8 s with its count at zero, so it stands at 4 when the pause
    // begins and at 12 after it. That is past the duration of 8, yet the pause holds back the
    // deactivation.
    Play(8.0f);
    EXPECT_TRUE(m_defense.Active());
    EXPECT_FLOAT_EQ(m_defense.AccumulatedTime(), 12.0f);
    EXPECT_TRUE(m_defense.Seen().m_deactivations.empty());
    m_paused = false;
    Play(0.25f);
    EXPECT_EQ(m_defense.Seen().m_deactivations, Times{20.25f});
    EXPECT_FLOAT_EQ(m_defense.AccumulatedTime(), 0.0f) << "the overshoot is dropped";
}

// How fast a defence's time runs: the engine's scaled time, slowed by the world's speed factor.
struct SpeedCase {
    std::string_view m_name;
    float m_timeScale{1.0f};
    float m_slowdown{1.0f};
    Times m_activations;
};

class TimedDefenseSpeedTest : public TimedDefenseTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(TimedDefenseSpeedTest, CountsScaledSlowedGameTime) {
    const SpeedCase& row = GetParam();
    engine::Time::SetTimeScale(row.m_timeScale);
    MainGameModel::SetSlowdownSpeed(row.m_slowdown);
    Start();
    // Forty seconds leave room for one activation per row. At half speed the missing 8 s of count
    // take 16 s of play, and a speed of zero on either side never gets there.
    Play(40.0f);
    EXPECT_EQ(m_defense.Seen().m_activations, row.m_activations);
}

INSTANTIATE_TEST_SUITE_P(Table, TimedDefenseSpeedTest,
                         testing::Values(SpeedCase{"Normal", 1.0f, 1.0f, {8.0f}},
                                         SpeedCase{"HalfTimeScale", 0.5f, 1.0f, {16.0f}},
                                         SpeedCase{"HalfWorldSpeed", 1.0f, 0.5f, {16.0f}},
                                         SpeedCase{"FrozenWorld", 1.0f, 0.0f, {}},
                                         SpeedCase{"FrozenTime", 0.0f, 1.0f, {}}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace tapgame::test
