/*
 * Checks how TournamentSchedule turns a clock time into the current and next tournament, and which
 * settings its constructor refuses. The number is the count of whole periods since the first
 * opening, and the open flag tells whether the time lies before that tournament's closing.
 */
#include "localbackend/TournamentSchedule.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace localbackend {
namespace {

// Tournaments every 100 ms from 1000, open for 80 of them.
TournamentSettings Settings() {
    TournamentSettings settings;
    settings.m_firstOpeningMs = 1000;
    settings.m_periodMs = 100;
    settings.m_openMs = 80;
    return settings;
}

TEST(TournamentScheduleTest, OpenTournamentAndTheNextOne) {
    // 1230 is 230 ms after the first opening, so two whole periods have passed: number 2 opened at
    // 1200.
    const TournamentMoment moment = TournamentSchedule(Settings()).At(1230);
    EXPECT_TRUE(moment.m_open);
    EXPECT_EQ(moment.m_current.Id(), "tapper-2");
    EXPECT_EQ(moment.m_current.m_closesAtMs, 1280);
    EXPECT_EQ(moment.m_next.Id(), "tapper-3");
    EXPECT_EQ(moment.m_next.m_opensAtMs, 1300);
}

TEST(TournamentScheduleTest, ClosedTournamentWaitsForResultsUntilTheNextOpens) {
    const TournamentSchedule schedule(Settings());
    // The closing time itself is already closed, while the opening time is already open.
    EXPECT_FALSE(schedule.At(1280).m_open);
    EXPECT_EQ(schedule.At(1299).m_current.Id(), "tapper-2");
    EXPECT_TRUE(schedule.At(1300).m_open);
    EXPECT_EQ(schedule.At(1300).m_current.Id(), "tapper-3");
}

TEST(TournamentScheduleTest, ClockBeforeTheFirstOpeningCountsBack) {
    const TournamentMoment moment = TournamentSchedule(Settings()).At(950);
    // The division must round down: -50 / 100 has to give -1, where C++ integer division would
    // give 0.
    EXPECT_EQ(moment.m_current.m_number, -1);
    EXPECT_EQ(moment.m_current.m_opensAtMs, 900);
    EXPECT_TRUE(moment.m_open);
    EXPECT_EQ(moment.m_next.m_opensAtMs, 1000);
}

TEST(TournamentScheduleTest, RefusesSettingsWithoutAnOpenTime) {
    TournamentSettings settings = Settings();
    settings.m_openMs = 0;
    EXPECT_THROW(TournamentSchedule{settings}, std::invalid_argument);
    // One more than the period, so a tournament would still be open when the next one starts.
    settings.m_openMs = 101;
    EXPECT_THROW(TournamentSchedule{settings}, std::invalid_argument);
    settings.m_periodMs = 0;
    EXPECT_THROW(TournamentSchedule{settings}, std::invalid_argument);
}

} // namespace
} // namespace localbackend
