// The tournament countdown's two formats and its single time-out.
#include "home/items/TournamentCountdown.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace home {
namespace {

// Checks the countdown's text and its end by passing the current time in as plain seconds, so no
// clock has to run. [0] and [1] are the places the numbers fill: hours and minutes in the big
// format, seconds in the small one.
constexpr const char* BIG{"[0]h [1]min"};
constexpr const char* SMALL{"[0]s"};

struct FormatCase {
    const char* m_name;
    double m_seconds;
    const char* m_text;
};

class TournamentCountdownFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(TournamentCountdownFormatTest, WritesTheFormatOfTheTimeLeft) {
    EXPECT_EQ(TournamentCountdown::Format(GetParam().m_seconds, BIG, SMALL), GetParam().m_text);
}

// Fractions are cut, not rounded: 59.5 gives 59s. 90125 seconds are 25 hours and 125 seconds,
// written as 25h 2min with the last 5 seconds dropped.
INSTANTIATE_TEST_SUITE_P(Table, TournamentCountdownFormatTest,
                         testing::Values(FormatCase{"ExactlyAMinuteIsBig", 60.0, "0h 1min"},
                                         FormatCase{"JustUnderAMinuteIsSmall", 59.5, "59s"},
                                         FormatCase{"HoursAreNotReducedToDays", 90'000.0 + 125.0, "25h 2min"},
                                         FormatCase{"ZeroSeconds", 0.2, "0s"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

class TournamentCountdownTest : public tests::EngineRuntimeFixture {};

TEST_F(TournamentCountdownTest, TimesOutOnceAndThenWritesNothing) {
    engine::SceneObject& object = engine::CreateObject("Time");
    auto& label = object.AddComponent<engine::ui::Label>();
    TournamentCountdown countdown;
    EXPECT_FALSE(countdown.CountDown(&label, std::nullopt, 0.0f)) << "nothing before a start";

    // 2000 ms from second 10 end at second 12. At 10.5 there are 1.5 seconds left, shown as 1s
    // after the prefix and a space; at 12.5 the call returns true and leaves the label as it was.
    countdown.Start(2'000, BIG, SMALL, 10.0f);
    EXPECT_FALSE(countdown.CountDown(&label, std::string_view("Ends in"), 10.5f));
    EXPECT_EQ(label.Text(), "Ends in 1s");
    EXPECT_TRUE(countdown.CountDown(&label, std::nullopt, 12.5f));
    EXPECT_FALSE(countdown.CountDown(&label, std::nullopt, 13.0f)) << "the time-out fires once";
    EXPECT_EQ(label.Text(), "Ends in 1s");

    // Restarting clears the time-out. All 120 seconds are left at second 20, and without a prefix
    // the text is the bare format.
    countdown.Start(120'000, BIG, SMALL, 20.0f);
    EXPECT_FALSE(countdown.TimedOut()) << "a new start runs again";
    (void)countdown.CountDown(&label, std::nullopt, 20.0f);
    EXPECT_EQ(label.Text(), "0h 2min");
}

} // namespace
} // namespace home
