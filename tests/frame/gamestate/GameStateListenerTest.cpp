/*
 * Drives a GameStateListener against a fake backend, a clock set to the new year and installed
 * preferences, and checks what it publishes, stores and logs. A refresh that reaches the backend
 * leaves a call pending in the shared Calls object until the test plays the backend with Answer or
 * Fail. The fixture's subscription gathers the published states in m_published, while the stored
 * copy is read back through GetCache or the "HomeDto" preference. Time moves either by SetClock,
 * which can also go back, or by advancing the runtime.
 */
#include "frame/gamestate/GameStateListener.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "frame/reactive/Listener.h"
#include "frame/storage/JsonConvert.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/backend/gateways/FakeTapperGateway.h"
#include "tests/engine/core/RecordingComponent.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/utils/ScopedRegionalSettings.h"

namespace frame {
namespace {

using backend::HomeViewDTO;
using backend::test::FakeTapperGateway;

constexpr std::int64_t NEW_YEAR = 1767225600000; // 2026-01-01T00:00:00Z
constexpr std::int64_t ONE_HOUR = 3600000;
constexpr const char* PLAYED_AGAIN_LINE = "analytics: event category=\"Home\" action=\"VolverConJuegoJugado\" value=0";

// Unscoped, so the values convert to the int that Home writes into the JSON.
enum Status { ON_GOING = 0, PLAYED = 1 };

// Builds a state by parsing JSON in which only the retries, the tapper's status and its countdown
// vary. Two calls with the same arguments compare equal, which the expectations lean on. The lives
// timer is NEW_YEAR + 900000, fifteen minutes ahead, and the default countdown of 7200000 is two
// hours. The result is dereferenced straight away, so the text must parse.
HomeViewDTO Home(int a_retries, int a_status, std::int64_t a_countdown = 7200000) {
    return *JsonConvert::DeserializeObject<HomeViewDTO>(
        R"({"dudid":)" + std::to_string(a_retries) +
        R"(,"totalLives":4,"timerLives":1767226500000,"moneyPending":2.5,)" +
        R"("currentTapper":{"tapperId":"t-current","countdownToFinish":)" + std::to_string(a_countdown) +
        R"(,"status":)" + std::to_string(a_status) +
        R"(},"nextProgrammedTapper":{"tapperId":"t-next","countdownToRelease":90000}})");
}

class GameStateListenerTest : public engine::test::RuntimeFixture {
protected:
    // The members are built before this body runs, so it subscribes to a finished listener.
    // Subscribing does not deliver the empty starting value: the first answer is also the first
    // entry in m_published.
    GameStateListenerTest() {
        engine::DeviceClock::Set(engine::DeviceClock::FromUnixMilliseconds(NEW_YEAR));
        m_subscription = m_listener.HomeViewDTO().Subscribe(Listener<std::optional<HomeViewDTO>>::FromClosure(
            [this](const std::optional<HomeViewDTO>& a_home) { m_published.push_back(a_home); }));
    }
    // The clock setting is global and would leak into the next test if it were not taken back
    // here.
    ~GameStateListenerTest() override { engine::DeviceClock::Reset(); }

    void SetClock(std::int64_t a_unixMilliseconds) {
        engine::DeviceClock::Set(engine::DeviceClock::FromUnixMilliseconds(a_unixMilliseconds));
    }

    tests::InstalledPreferences m_preferences;
    test::InstalledAnalytics m_analytics;
    // Declared ahead of the listener and the subscription, so it is destroyed after them and the
    // closure has a live vector to write to.
    std::vector<std::optional<HomeViewDTO>> m_published;
    // Shared with the gateway the listener owns, so the test can still answer calls after handing
    // the gateway over.
    std::shared_ptr<FakeTapperGateway::Calls> m_backend{std::make_shared<FakeTapperGateway::Calls>()};
    GameStateListener m_listener{std::make_unique<FakeTapperGateway>(m_backend)};
    std::shared_ptr<IDisposable> m_subscription;
};

TEST_F(GameStateListenerTest, FirstRefreshOfARunStoresTheAnswerAndReportsATournamentAlreadyPlayed) {
    m_listener.RequestUpdate();
    ASSERT_EQ(m_backend->Pending(), 1u);

    // PLAYED in the very first answer is what brings out the analytics line.
    m_backend->Answer(Home(2, PLAYED));

    EXPECT_EQ(m_published, (std::vector<std::optional<HomeViewDTO>>{Home(2, PLAYED)}));
    ASSERT_TRUE(m_listener.GetCache().has_value());
    EXPECT_EQ(m_listener.GetCache()->Home(), Home(2, PLAYED));
    EXPECT_EQ(m_analytics.Lines(), (std::vector<std::string>{PLAYED_AGAIN_LINE}));
}

TEST_F(GameStateListenerTest, OnlyTheFirstAnswerOfTheRunCanReportATournamentAlreadyPlayed) {
    m_listener.ForceRequestUpdate();
    // This answer uses up the one chance to report, although its tournament is still going. The
    // two PLAYED answers after it are stored without a line.
    m_backend->Answer(Home(2, ON_GOING));
    m_listener.ForceRequestUpdate();
    m_backend->Answer(Home(1, PLAYED));
    m_listener.ForceRequestUpdate();
    m_backend->Answer(Home(0, PLAYED));

    EXPECT_TRUE(m_analytics.Lines().empty());
    EXPECT_EQ(m_listener.GetCache()->Home(), Home(0, PLAYED));
}

TEST_F(GameStateListenerTest, TwoForcedRefreshesReportAtMostOnce) {
    m_listener.ForceRequestUpdate();
    m_listener.ForceRequestUpdate();
    // Both requests went out before either answer, so whether the report is spent has to be
    // decided as each answer arrives, not when it is asked for.
    m_backend->Answer(Home(1, PLAYED));
    m_backend->Answer(Home(1, PLAYED));

    EXPECT_EQ(m_analytics.Lines(), (std::vector<std::string>{PLAYED_AGAIN_LINE}));
    EXPECT_EQ(m_published.size(), 2u); // the same state, published twice
}

TEST_F(GameStateListenerTest, WithAStoredCopyAndANormalClockEveryRefreshAsksAndStores) {
    m_listener.ForceRequestUpdate();
    m_backend->Answer(Home(2, ON_GOING));
    // Also moves the device clock on, which shows below as the 5 seconds in LastDate.
    m_runtime.AdvanceSeconds(5.0);

    m_listener.RequestUpdate();
    // A copy only five seconds old does not spare the call to the backend.
    ASSERT_EQ(m_backend->Pending(), 1u);
    m_backend->Answer(Home(1, PLAYED));

    EXPECT_EQ(m_published.back(), Home(1, PLAYED));
    EXPECT_EQ(m_listener.GetCache()->Home(), Home(1, PLAYED));
    EXPECT_EQ(m_listener.GetCache()->LastDate(), DateTime::FromCalendar(2026, 1, 1, 0, 0, 5, 0, DateTimeKind::Utc));
}

TEST_F(GameStateListenerTest, AClockSetBackRepublishesTheCopyWithoutLengtheningItsCountdown) {
    m_listener.ForceRequestUpdate();
    m_backend->Answer(Home(2, ON_GOING, 7200000));
    engine::LogCapture log;
    SetClock(NEW_YEAR - ONE_HOUR);

    // The clock now reads an hour before the save time, so no call goes out and the stored copy is
    // published instead. The elapsed time is -3600000; taking that off 7200000 would stretch the
    // countdown to 10800000, so it must come back unchanged.
    m_listener.RequestUpdate();

    EXPECT_EQ(m_backend->Pending(), 0u);
    ASSERT_EQ(m_published.size(), 2u);
    EXPECT_EQ(m_published.back(), Home(2, ON_GOING, 7200000));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, std::to_string(ONE_HOUR)));
}

TEST_F(GameStateListenerTest, TheSaveTimeIsStampedInUtcWhateverTheTimeZone) {
    const ScopedRegionalSettings madrid("es-ES", "Europe/Madrid");

    // Madrid is an hour ahead of UTC in January, so a local stamp would read 01:00:00.
    m_listener.Save(Home(2, ON_GOING));

    // Looks at the stored text itself, because a zone error made both on writing and on reading
    // would cancel out in GetCache.
    EXPECT_NE(engine::Preferences::GetString("HomeDto").find(R"("lastDate":"01/01/2026 00:00:00")"), std::string::npos);
    EXPECT_EQ(m_listener.GetCache()->LastDate(), DateTime::FromCalendar(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
}

TEST_F(GameStateListenerTest, AChangeOfTimeZoneAfterSavingDoesNotHoldBackTheRefresh) {
    // Flying west: local wall-clock time goes back fourteen hours.
    {
        // In January Tokyo is nine hours ahead of UTC and New York five behind: the copy is saved
        // at 09:00 on 1 January and met again at 19:00 on 31 December, local time.
        const ScopedRegionalSettings tokyo("ja-JP", "Asia/Tokyo");
        m_listener.Save(Home(2, ON_GOING));
    }
    const ScopedRegionalSettings newYork("en-US", "America/New_York");
    // In UTC the clock is one second past the save time, so it does not count as set back.
    m_runtime.AdvanceSeconds(1.0);

    m_listener.RequestUpdate();

    EXPECT_EQ(m_backend->Pending(), 1u);
}

TEST_F(GameStateListenerTest, AFailedRefreshIsLoggedAndKeepsTheValueAndTheCopy) {
    m_listener.ForceRequestUpdate();
    m_backend->Answer(Home(2, ON_GOING));
    // Opened after the first answer, so only the failed refresh can supply the text looked for.
    engine::LogCapture log;

    m_listener.ForceRequestUpdate();
    m_backend->Fail(R"({"error":"timeout"})");

    // Still one entry: a failure publishes neither an empty value nor the old one again.
    EXPECT_EQ(m_published, (std::vector<std::optional<HomeViewDTO>>{Home(2, ON_GOING)}));
    EXPECT_EQ(m_listener.GetCache()->Home(), Home(2, ON_GOING));
    EXPECT_TRUE(log.Contains(R"({"error":"timeout"})"));
}

TEST_F(GameStateListenerTest, UpdatingTheRetriesKeepsEverythingElseOfThePresentState) {
    m_listener.ForceRequestUpdate();
    m_backend->Answer(Home(0, PLAYED));

    m_listener.UpdateHomeDtoRetries(3, 1);

    ASSERT_EQ(m_published.size(), 2u);
    const HomeViewDTO& updated = *m_published.back();
    EXPECT_EQ(updated.Dudid(), 3);
    EXPECT_EQ(updated.TotalLives(), 4);
    // An exact comparison works here, as a double holds whole numbers of this size without loss
    // and 2.5 is exact in a float.
    EXPECT_EQ(updated.TimerLives(), 1767226500000.0);
    EXPECT_EQ(updated.Money(), 2.5f);
    EXPECT_EQ(updated.CurrentTapper(), Home(0, PLAYED).CurrentTapper());
    EXPECT_EQ(updated.NextProgrammedTapper(), Home(0, PLAYED).NextProgrammedTapper());
    EXPECT_EQ(updated.Status(), home::ZVKGameState::ActivePlayedWithRetries);
    // Only the published state changes; the stored copy still has its 0 retries.
    EXPECT_EQ(m_listener.GetCache()->Home(), Home(0, PLAYED));
}

TEST_F(GameStateListenerTest, UpdatingTheRetriesBeforeAnyStateDoesNothing) {
    m_listener.UpdateHomeDtoRetries(3, 1);

    EXPECT_TRUE(m_published.empty());
    EXPECT_EQ(m_listener.HomeViewDTO().Value(), std::nullopt);
}

TEST_F(GameStateListenerTest, RemoveCacheDeletesTheCopySoTheNextRefreshStoresAgain) {
    m_listener.Save(Home(2, ON_GOING));

    m_listener.RemoveCache();

    EXPECT_FALSE(engine::Preferences::HasKey("HomeDto"));
    EXPECT_EQ(m_listener.GetCache(), std::nullopt);
}

TEST_F(GameStateListenerTest, AnUnreadableCopyIsRemovedAndTheStateAskedAnew) {
    // Valid JSON, but with a date that cannot be read, so the copy fails on conversion.
    engine::Preferences::SetString("HomeDto", R"({"home":{},"lastDate":"yesterday"})");
    engine::LogCapture log;

    m_listener.RequestUpdate();

    EXPECT_EQ(m_backend->Pending(), 1u);
    EXPECT_FALSE(engine::Preferences::HasKey("HomeDto"));
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(GameStateListenerTest, AnAnswerArrivingAfterTheListenerIsGoneIsSkipped) {
    // A call list of its own, since the fixture's listener is still alive and would store an
    // answer sent to it.
    auto calls = std::make_shared<FakeTapperGateway::Calls>();
    {
        GameStateListener shortLived(std::make_unique<FakeTapperGateway>(calls));
        shortLived.RequestUpdate();
    }

    // The listener and its gateway are destroyed by now, while the pending call lives on in calls.
    // The missing key below shows that the late answer saved nothing.
    calls->Answer(Home(2, ON_GOING));

    EXPECT_FALSE(engine::Preferences::HasKey("HomeDto"));
}

} // namespace
} // namespace frame
