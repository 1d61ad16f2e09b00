/*
 * Checks that a defence id becomes an object with the right timer, that None gives nothing and
 * that an unknown id throws. A table row holds the expected numbers of one defence. The
 * parameterised test first reads them back through the accessors of the object's class, then plays
 * 90 seconds of game time and records when the defence switches on and off. Always-on defences
 * have no timer to read, so for them the test ends once they are shown to be of neither timer
 * class.
 */
#include "tapgame/defences/DefenseTranslator.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <gtest/gtest.h>

#include "tapgame/defences/TimedConditionedDefense.h"
#include "tapgame/defences/TimedDefense.h"
#include "tests/tapgame/defences/DefenseTestSupport.h"

namespace tapgame::test {
namespace {

TEST(DefenseTranslatorTest, NoneIsNoDefence) {
    EXPECT_EQ(DefenseTranslator::Translate(DefenseType::None), nullptr);
}

TEST(DefenseTranslatorTest, AnUnknownIdIsOutOfRangeNamingTheParameter) {
    try {
        (void)DefenseTranslator::Translate(static_cast<DefenseType>(11));
        // FAIL returns from the test at once, so a translation that succeeds ends here and never
        // reaches the handler's check of the message.
        FAIL() << "id 11 must not translate";
    } catch (const std::out_of_range& a_error) {
        EXPECT_NE(std::string(a_error.what()).find("a_type"), std::string::npos) << a_error.what();
    }
}

// The timer of each defence: first activation, then the time between activations and the duration of a
// timed one, or the interval of a conditioned one (duration −1), in seconds of game time.
enum class Timer { Timed, Conditioned, AlwaysOn };
struct TimerCase {
    std::string_view m_name;
    DefenseType m_type{DefenseType::None};
    Timer m_timer{Timer::AlwaysOn};
    float m_firstActivation{};
    float m_period{};
    float m_duration{};
};

class DefenseTimerTest : public DefenseFixture, public testing::WithParamInterface<TimerCase> {
protected:
    // The game time of the first activation and of the first deactivation, over a game of 90 s.
    template <typename Kind> void ExpectSwitchesOf(Kind& a_defense) {
        const TimerCase& row = GetParam();
        a_defense.Initialize(AccessoryType::Top, *m_game);
        // Minus one means the switch has not been seen; the guards below test the sign so that
        // later activations do not overwrite the first.
        float activatedAt = -1.0f;
        float deactivatedAt = -1.0f;
        Play(90.0f, [&] {
            a_defense.Update();
            if (a_defense.Active() && activatedAt < 0.0f) activatedAt = m_clock;
            // Asking for an earlier activation keeps the idle frames at the start from counting as
            // a switch-off. The zombie is off until 8, on at 8 and due off at 8 + 8 = 16.
            if (!a_defense.Active() && activatedAt >= 0.0f && deactivatedAt < 0.0f) deactivatedAt = m_clock;
        });
        EXPECT_FLOAT_EQ(activatedAt, row.m_firstActivation);
        if constexpr (std::is_same_v<Kind, TimedDefense>) {
            // A period of no duration lasts one frame.
            EXPECT_FLOAT_EQ(deactivatedAt, row.m_firstActivation + std::max(row.m_duration, static_cast<float>(FRAME)));
        } else {
            EXPECT_FLOAT_EQ(deactivatedAt, -1.0f) << "only its own end condition ends it";
        }
    }

    std::unique_ptr<MainGameModel> m_game{NewMainGame()};
};

TEST_P(DefenseTimerTest, TranslatesToItsTimer) {
    const TimerCase& row = GetParam();
    const std::unique_ptr<IDefense> defense = DefenseTranslator::Translate(row.m_type);
    ASSERT_NE(defense, nullptr);
    EXPECT_EQ(defense->WhatDefense(), row.m_type);
    auto* timed = dynamic_cast<TimedDefense*>(defense.get());
    auto* conditioned = dynamic_cast<TimedConditionedDefense*>(defense.get());
    switch (row.m_timer) {
    case Timer::Timed:
        ASSERT_NE(timed, nullptr);
        EXPECT_FLOAT_EQ(timed->TimeBetweenActivations(), row.m_period);
        EXPECT_FLOAT_EQ(timed->Duration(), row.m_duration);
        // The timer starts partly filled, which brings the first activation forward: the zombie
        // starts at 32 − 8 = 24 and needs 8 s more to reach 32. This has to be read before the run
        // below, which moves the timer on.
        EXPECT_FLOAT_EQ(timed->AccumulatedTime(), row.m_period - row.m_firstActivation);
        ExpectSwitchesOf(*timed);
        break;
    case Timer::Conditioned:
        ASSERT_NE(conditioned, nullptr);
        EXPECT_FLOAT_EQ(conditioned->TimeToActivate(), row.m_period);
        EXPECT_FLOAT_EQ(conditioned->AccumulatedTime(), row.m_period - row.m_firstActivation);
        ExpectSwitchesOf(*conditioned);
        break;
    case Timer::AlwaysOn:
        EXPECT_EQ(timed, nullptr);
        EXPECT_EQ(conditioned, nullptr);
        break;
    }
}

// The duration is read for Timed rows alone, and none of the numbers for AlwaysOn rows. The names
// become part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, DefenseTimerTest,
    testing::Values(TimerCase{"Zombie", DefenseType::Zombie, Timer::Timed, 8.0f, 32.0f, 8.0f},
                    TimerCase{"Shrink", DefenseType::Shrink, Timer::Timed, 5.0f, 17.5f, 10.0f},
                    TimerCase{"Bite", DefenseType::Bite, Timer::Conditioned, 9.0f, 30.0f, -1.0f},
                    TimerCase{"CompoundShield", DefenseType::CompoundShield, Timer::Conditioned, 7.0f, 25.0f, -1.0f},
                    TimerCase{"SpeedUp", DefenseType::SpeedUp, Timer::AlwaysOn, 0.0f, 0.0f, 0.0f},
                    TimerCase{"RubberDuck", DefenseType::RubberDuck, Timer::AlwaysOn, 0.0f, 0.0f, 0.0f},
                    TimerCase{"Matrioshka", DefenseType::Matrioshka, Timer::Conditioned, 5.0f, 25.0f, -1.0f},
                    TimerCase{"Reverse", DefenseType::Reverse, Timer::Timed, 10.0f, 27.0f, 12.0f},
                    TimerCase{"Ink", DefenseType::Ink, Timer::Timed, 10.0f, 25.0f, 0.0f},
                    TimerCase{"ZigZag", DefenseType::ZigZag, Timer::AlwaysOn, 0.0f, 0.0f, 0.0f}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace tapgame::test
