/*
 * Checks the game's countdown, which works out the time left from the unscaled clock when asked
 * and raises events when updated. A listener writes the events into one list, so the tests can
 * compare their order as well as their number. The clock advances in exact quarter seconds, and
 * the timer notices that only through UpdateTimeLeft or AddExtraTime. Extra and frozen time both
 * move the end, but they announce it in different orders.
 */
#include "tapgame/frame/GameTimer.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "tests/engine/core/RecordingComponent.h"

namespace tapgame {
namespace {

// Writes every event of a timer into one list, in the order they come.
class TimerEvents {
public:
    // The delegates refer to this very object, so it must stay in place while the timer can raise
    // events. The tests declare it after the timer, which therefore outlives it.
    explicit TimerEvents(GameTimer& a_timer) : m_timer(a_timer) {
        a_timer.OnCountdownEnded().Add(engine::Delegate<>::Bind<&TimerEvents::Ended>(*this));
        a_timer.OnUpdateCountdown().Add(engine::Delegate<float, float>::Bind<&TimerEvents::Updated>(*this));
        a_timer.OnAddExtraTime().Add(engine::Delegate<float>::Bind<&TimerEvents::Extra>(*this));
        a_timer.OnFreezedTime().Add(engine::Delegate<float>::Bind<&TimerEvents::Frozen>(*this));
    }

    // Empties the list as it returns it, so each check sees only the events since the one before.
    std::vector<std::string> Take() { return std::exchange(m_entries, {}); }
    [[nodiscard]] float LastLeft() const { return m_lastLeft; }
    [[nodiscard]] float LastFraction() const { return m_lastFraction; }
    [[nodiscard]] float ExtraSeenWhenFrozen() const { return m_extraSeenWhenFrozen; }

private:
    void Ended() { m_entries.emplace_back("ended"); }
    void Updated(float a_left, float a_fraction) {
        m_lastLeft = a_left;
        m_lastFraction = a_fraction;
        m_entries.emplace_back("update");
    }
    // The fraction is cut off to keep the entries short, so the tests use whole seconds for the
    // amounts they compare.
    void Extra(float a_seconds) { m_entries.push_back("extra " + std::to_string(static_cast<int>(a_seconds))); }
    void Frozen(float a_seconds) {
        // Read inside the callback, because only there can it be seen whether the timer raises the
        // event before or after it adds the time.
        m_extraSeenWhenFrozen = m_timer.ExtraTimeSeconds();
        m_entries.push_back("frozen " + std::to_string(static_cast<int>(a_seconds)));
    }

    GameTimer& m_timer;
    std::vector<std::string> m_entries;
    // No event has come yet while these are -1, which none of the expected values equals.
    float m_lastLeft{-1.0f};
    float m_lastFraction{-1.0f};
    float m_extraSeenWhenFrozen{-1.0f};
};

class GameTimerTest : public engine::test::RuntimeFixture {
protected:
    // Quarter seconds add up exactly in floating point, so the end falls on a frame.
    void Advance(float a_seconds) {
        // Lengths have to be multiples of 0.25. Others would be rounded up to the next whole step
        // and miss the exact end.
        for (float left = a_seconds; left > 0.0f; left -= 0.25f)
            m_runtime.Step(0.25);
    }
};

struct LengthCase {
    const char* m_name;
    std::int64_t m_milliseconds;
    const char* m_printed;
};

class GameTimerLengthTest : public GameTimerTest, public testing::WithParamInterface<LengthCase> {};

TEST_P(GameTimerLengthTest, CountsDownTheGameOnTheUnscaledClockAndEndsExactlyAtItsLength) {
    const LengthCase& row = GetParam();
    const float length = static_cast<float>(row.m_milliseconds) / 1000.0f;
    // Moves the clock off zero first, so a timer that measured from the start of the engine and
    // not from its own start would fail.
    m_runtime.Step(0.25);
    GameTimer timer(row.m_milliseconds, GameTimer::Begin::Yes);
    TimerEvents events(timer);
    EXPECT_EQ(timer.PrintTime(), row.m_printed);

    // Slow motion does not stretch the countdown.
    engine::Time::SetTimeScale(0.5f);
    // For the game of 90 s this is 22.5 s, leaving 67.5 s or 0.75 of the length. Were the time
    // scale obeyed, only 11.25 s would have passed.
    Advance(length / 4.0f);
    timer.UpdateTimeLeft();
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), length * 0.75f);
    EXPECT_FLOAT_EQ(events.LastFraction(), 0.75f) << "the part of the game still to run";

    // Stops one step before the end, to show that a remaining quarter second raises nothing but
    // updates.
    Advance(length * 0.75f - 0.25f);
    timer.UpdateTimeLeft();
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 0.25f);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"update", "update"}));

    Advance(0.25f);
    timer.UpdateTimeLeft();
    EXPECT_EQ(timer.GetTimeLeft(), 0.0f) << "exactly no time left counts as ended";
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"update", "ended"}));
    EXPECT_EQ(events.LastLeft(), 0.0f);
    // The fraction falls towards 0 during the game but is 1 in the final update, so a listener
    // must not read it as the part still to run once no time is left.
    EXPECT_EQ(events.LastFraction(), 1.0f) << "the end is reported as (0, 1)";

    // There is no stop: every later update ends the countdown again.
    Advance(1.0f);
    // One second past the end, both calls raise the full pair again. A listener that may act only
    // once has to see to that itself.
    timer.UpdateTimeLeft();
    timer.UpdateTimeLeft();
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"update", "ended", "update", "ended"}));
    EXPECT_LT(timer.GetTimeLeft(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, GameTimerLengthTest,
                         testing::Values(LengthCase{"MainGame", 90000, "1 min 30 sec"},
                                         LengthCase{"ClassicGame", 60000, "1 min 0 sec"},
                                         LengthCase{"BoosterGame", 20000, "0 min 20 sec"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(GameTimerTest, RaisesNothingBeforeItStartsAndRestartsFromNowKeepingTheExtraTime) {
    GameTimer timer(20000, GameTimer::Begin::No);
    TimerEvents events(timer);
    Advance(5.0f);
    timer.UpdateTimeLeft();
    EXPECT_TRUE(events.Take().empty());
    EXPECT_EQ(timer.GetTimeLeft(), 0.0f);
    EXPECT_FALSE(timer.Started());

    timer.Start();
    timer.AddExtraTime(2.0f);
    Advance(3.0f);
    // The second start discards the three seconds already run but keeps the extra two, hence 20 +
    // 2 = 22. Without it 19 would be left.
    timer.Start();
    timer.UpdateTimeLeft();
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 22.0f);
}

TEST_F(GameTimerTest, ExtraTimeMovesTheEndWhileTheFractionFollowsTheBaseLength) {
    GameTimer timer(20000, GameTimer::Begin::Yes);
    TimerEvents events(timer);
    timer.AddExtraTime(5.0f);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"update", "extra 5"})) << "the update comes first";
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 25.0f);

    // The base length is used up here, which brings the fraction to 0, while the extra five
    // seconds still run.
    Advance(20.0f);
    timer.UpdateTimeLeft();
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 5.0f);
    EXPECT_EQ(events.LastFraction(), 0.0f) << "the clock waits at empty through the extra time";
    // At 24.75 s the bare calculation would give 1 - 24.75/20, a negative number. The reported
    // fraction is held at 0.
    Advance(4.75f);
    timer.UpdateTimeLeft();
    EXPECT_EQ(events.LastFraction(), 0.0f);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"update", "update"}));

    Advance(0.25f);
    timer.UpdateTimeLeft();
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"update", "ended"})) << "five seconds after the base length";
}

TEST_F(GameTimerTest, NegativeExtraTimeCanEndTheCountdownBeforeItsOwnEventIsRaised) {
    GameTimer timer(20000, GameTimer::Begin::Yes);
    TimerEvents events(timer);
    Advance(15.0f);
    // Only 5 s were left, so taking 10 away puts the end 5 s in the past. The update inside
    // AddExtraTime finds this at once, and the extra-time event follows the end.
    timer.AddExtraTime(-10.0f);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"update", "ended", "extra -10"}));
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), -5.0f);
}

TEST_F(GameTimerTest, FrozenTimeIsAnnouncedFirstThenHoldsTheCountdownWithoutAnUpdate) {
    GameTimer timer(20000, GameTimer::Begin::Yes);
    TimerEvents events(timer);
    timer.AddExtraTime(1.0f);
    (void)events.Take();

    // The order is the reverse of AddExtraTime: listeners hear of the freeze first, and the time
    // is added afterwards. A listener that needs the new end must add the five seconds itself.
    timer.AddFrozenTime(5.0f);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"frozen 5"})) << "no update runs";
    EXPECT_EQ(events.ExtraSeenWhenFrozen(), 1.0f) << "listeners still see the old extra time";
    EXPECT_EQ(timer.ExtraTimeSeconds(), 6.0f);

    // Extra and frozen time add up to 6 s, so the end lies at 26 s and this stops a quarter second
    // before it.
    Advance(25.75f);
    timer.UpdateTimeLeft();
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 0.25f);
    Advance(0.25f);
    timer.UpdateTimeLeft();
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"update", "update", "ended"}));
}

TEST_F(GameTimerTest, QueriesReadTheBaseLengthAndTheProgressWithExtraTimeDeducted) {
    GameTimer timer(1500, GameTimer::Begin::Yes);
    timer.AddExtraTime(0.5f);
    Advance(1.25f);
    // The extra time is taken off the time run: (1.25 - 0.5) / 1.5 = 0.5. A length cut to whole
    // seconds would give 0.75.
    EXPECT_FLOAT_EQ(timer.GetGameProgress(), 0.5f) << "0.75 s of a 1.5 s game, not of whole seconds";
    EXPECT_FALSE(timer.GetTime());
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 0.25f) << "GetTime leaves the extra time out";
    // Now 1.5 s have run, the base length, so GetTime turns true even though half a second of
    // extra time was added.
    Advance(0.25f);
    EXPECT_TRUE(timer.GetTime());
    // Prints the base length in whole seconds: 1500 ms give 1 sec, with neither the extra time nor
    // the time run included.
    EXPECT_EQ(timer.PrintTime(), "0 min 1 sec");

    const GameTimer instant(0, GameTimer::Begin::Yes);
    EXPECT_EQ(instant.GetGameProgress(), 1.0f) << "a timer of no length is done, not a division by zero";
}

} // namespace
} // namespace tapgame
