/*
 * Drives a defence that counts game time up to its interval, activates, and then waits for an
 * outside call to end it. The tests play frames through the shared fixture and compare the clock
 * times the recording defence noted at each activation. Start has to come before Play has any
 * effect, because an uninitialised defence ignores its updates.
 */
#include "tapgame/defences/TimedConditionedDefense.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

using Times = std::vector<float>;

// The bite's timer (first activation 9 s, then 30 s after each end) in a game of frames of 0.25 s.
class TimedConditionedDefenseTest : public DefenseFixture {
protected:
    void Play(float a_seconds) {
        DefenseFixture::Play(a_seconds, [this] { m_defense.Update(); });
    }
    void Start() { m_defense.Initialize(AccessoryType::Pet, *m_game); }

    std::unique_ptr<MainGameModel> m_game{NewMainGame()};
    RecordingConditionedDefense m_defense{m_clock, 9.0f, 30.0f};
    bool m_paused{};
};

TEST_F(TimedConditionedDefenseTest, StartsItsCountAtTheIntervalLessTheFirstActivation) {
    EXPECT_FLOAT_EQ(m_defense.TimeToActivate(), 30.0f);
    EXPECT_FLOAT_EQ(m_defense.AccumulatedTime(), 21.0f);
    EXPECT_FALSE(m_defense.Active());
    Play(15.0f);
    EXPECT_FLOAT_EQ(m_defense.AccumulatedTime(), 21.0f) << "nothing counts before the game initialises it";
}

TEST_F(TimedConditionedDefenseTest, StaysActiveUntilItEndsItselfThenWaitsItsIntervalAgain) {
    Start();
    Play(60.0f);
    EXPECT_EQ(m_defense.Seen().m_activations, Times{9.0f});
    EXPECT_TRUE(m_defense.Active()) << "time alone never ends it";
    EXPECT_FLOAT_EQ(m_defense.AccumulatedTime(), 0.0f) << "an active defence does not count";

    // The count starts again from zero at 60 s on the clock, so the next activation falls at 60 +
    // 30 = 90 s.
    m_defense.OnEnd();
    EXPECT_FALSE(m_defense.Active());
    Play(30.0f);
    EXPECT_EQ(m_defense.Seen().m_activations, (Times{9.0f, 90.0f}));
}

TEST_F(TimedConditionedDefenseTest, NeitherCountsNorActivatesWhilePaused) {
    m_defense.GetPauseConditions().AddCondition([this] { return m_paused; });
    Start();
    Play(5.0f);
    m_paused = true;
    Play(20.0f);
    EXPECT_FLOAT_EQ(m_defense.AccumulatedTime(), 26.0f);
    EXPECT_TRUE(m_defense.Seen().m_activations.empty());
    m_paused = false;
    // The count stood at 26 s throughout the pause and needs 4 s more, so the activation comes at
    // 5 + 20 + 4 = 29 s.
    Play(4.0f);
    EXPECT_EQ(m_defense.Seen().m_activations, Times{29.0f});
}

TEST_F(TimedConditionedDefenseTest, CountsNothingWhileTheWorldIsFrozen) {
    MainGameModel::SetSlowdownSpeed(0.0f);
    Start();
    Play(30.0f);
    EXPECT_FLOAT_EQ(m_defense.AccumulatedTime(), 21.0f);
    MainGameModel::SetSlowdownSpeed(0.5f);
    // At half speed these 18 s add 9 to the count, 21 + 9 = 30, and the clock then reads 30 + 18 =
    // 48 s.
    Play(18.0f);
    EXPECT_EQ(m_defense.Seen().m_activations, Times{48.0f});
}

} // namespace
} // namespace tapgame::test
