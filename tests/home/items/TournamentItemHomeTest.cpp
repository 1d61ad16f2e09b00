// The tournament card over its shipped template: its looks by state, its two countdowns, the spacing of
// its requests for a fresh state, and the lives panel it opens.
#include "home/items/TournamentItemHome.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Objects.h"
#include "home/items/TournamentItemModel.h"
#include "store/lives/LivesViewpart.h"
#include "tests/home/carousel/HomeScreenScene.h"

namespace home {
namespace {

using backend::CurrentTapperStatus;
using engine::SceneObject;

// Publishes home states to a card built from its template and moves the runtime's time on to watch
// its looks, countdowns and requests. The device clock is set to this instant, which Running also
// uses to turn a next life given in seconds from now into an absolute time. The model's callbacks
// only count or record, so a test sees how often the card asked for a fresh state without any
// server. After a publish most tests step the runtime once, so the countdown texts are written
// before they are read.
constexpr std::int64_t START_MS{1'767'225'600'000};
constexpr const char* TEMPLATE = "Presentation/Components/HomeTournamentItem";

class TournamentItemHomeTest : public test::HomeScreenScene {
protected:
    // The clock is set before the card exists, and the card gets its canvas before Construct hands
    // it the model. The callbacks capture this and write to the fixture's counters.
    TournamentItemHomeTest() {
        m_clock.Set(engine::DeviceClock::FromUnixMilliseconds(START_MS));
        m_object = &engine::Instantiate(*LoadTemplate(TEMPLATE));
        m_card = m_object->GetComponent<TournamentItemHome>();
        m_card->SetCanvas(*m_popUpCanvas);
        m_card->Construct(std::make_shared<TournamentItemModel>(
            m_listener, m_players, m_store, [this] { ++m_timeOuts; }, [this] { ++m_resets; }, [this] { ++m_locks; },
            [this](int a_state) { m_colors.push_back(a_state); }, false, nullptr));
    }

    // A state of a running tournament with the given lives and next life, seconds from now (0 for none).
    [[nodiscard]] static backend::HomeViewDTO Running(std::int64_t a_countdownMs, int a_lives, double a_nextLifeIn) {
        // The two times differ in kind: countdownToFinish is a duration in milliseconds, while
        // timerLives is a Unix time in milliseconds. A next life in 90 seconds becomes START_MS +
        // 90000; 0 stays 0, meaning no next life.
        nlohmann::ordered_json json = {
            {"dudid", 1},
            {"totalLives", a_lives},
            {"timerLives", a_nextLifeIn == 0.0 ? 0.0 : static_cast<double>(START_MS) + a_nextLifeIn * 1000.0},
            {"currentTapper",
             {{"tapperId", "T1"}, {"countdownToFinish", a_countdownMs}, {"prize", 50}, {"status", 0}}}};
        return engine::json::FromJson<backend::HomeViewDTO>(json);
    }
    [[nodiscard]] std::string TextAt(std::string_view a_path) {
        return FindIn(*m_object, a_path).GetComponent<engine::ui::Label>()->Text();
    }
    [[nodiscard]] bool ShownAt(std::string_view a_path) { return FindIn(*m_object, a_path).ActiveSelf(); }

    engine::DeviceClock::Override m_clock;
    test::RecordingPlayerManager m_players;
    store::test::RecordingStoreManager m_store;
    SceneObject* m_object{};
    TournamentItemHome* m_card{};
    // Requests for a fresh state, raised by the tournament's countdown as well as by the next
    // life's.
    int m_timeOuts{};
    int m_resets{};
    int m_locks{};
    // The states passed to the colour callback, in order: 1 arrives while there is no tournament
    // state, 0 once one is running.
    std::vector<int> m_colors{};
};

TEST_F(TournamentItemHomeTest, WithoutAStateItKeepsTheClosedLookAndTheLivesLoading) {
    // Nothing is published here, so this is the look the card takes on by itself in its first
    // frame.
    m_runtime.Step();
    EXPECT_FALSE(m_card->IsActive());
    EXPECT_TRUE(ShownAt("Canvas/Closed"));
    EXPECT_FALSE(ShownAt("Canvas/Active"));
    EXPECT_TRUE(ShownAt("Canvas/LivesButton/Lives/Loading"));
    EXPECT_EQ(m_colors, std::vector<int>{1});
}

struct LookCase {
    const char* m_name;
    int m_status;
    bool m_active;
    bool m_activeShown;
    bool m_closedShown;
    // An unknown status is logged as an unreadable state.
    bool m_unreadable;
};

class TournamentItemHomeLookTest : public TournamentItemHomeTest, public testing::WithParamInterface<LookCase> {};

TEST_P(TournamentItemHomeLookTest, ShowsTheLookOfTheState) {
    const LookCase& row = GetParam();
    engine::LogCapture expectedErrors;
    m_runtime.Step();
    // A running state comes first, so each row tests a change from the running look. For an
    // unknown status that is the look which has to remain.
    Publish(Running(3'600'000, 3, 0.0));
    Publish(StateOf("T2", row.m_status));
    EXPECT_EQ(m_card->IsActive(), row.m_active);
    EXPECT_EQ(ShownAt("Canvas/Active"), row.m_activeShown);
    EXPECT_EQ(ShownAt("Canvas/Closed"), row.m_closedShown);
    EXPECT_EQ(expectedErrors.Contains(engine::LogLevel::Error, "the home state could not be read"), row.m_unreadable);
}

// Waiting for results leaves both looks hidden: the running one is switched off and the closed one
// is not switched on.
INSTANTIATE_TEST_SUITE_P(Table, TournamentItemHomeLookTest,
                         testing::Values(LookCase{"Played", 1, true, true, false, false},
                                         LookCase{"WaitingResultsHidesOnlyTheRunningLook", 2, false, false, false,
                                                  false},
                                         LookCase{"UnknownKeepsTheLastLook", 9, true, true, false, true}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(TournamentItemHomeTest, ARunningStateShowsThePrizeAndCountsDown) {
    m_runtime.Step();
    // 61 seconds leave room for the frame that passes before the text is read: just over 60 still
    // gives 0h 1min. Another 1.5 seconds bring it under a minute and into the seconds format.
    Publish(Running(61'000, 3, 0.0));
    m_runtime.Step();
    EXPECT_TRUE(m_card->IsActive());
    EXPECT_EQ(TextAt("Canvas/Active/Prize"), "50€");
    EXPECT_EQ(TextAt("Canvas/Active/Time"), "Ends in 0h 1min");
    EXPECT_EQ(TextAt("Canvas/Title"), "Tournament on now");
    m_runtime.AdvanceSeconds(1.5);
    EXPECT_EQ(TextAt("Canvas/Active/Time"), "Ends in 59s");
    EXPECT_EQ(m_colors.back(), 0);
}

TEST_F(TournamentItemHomeTest, TimeOutsOfAClosedTournamentAreAskedAtMostEveryFiveSeconds) {
    m_runtime.Step();
    // A countdown of 0 ms has run out by the next step, which makes the first request.
    Publish(Running(0, 3, 0.0));
    m_runtime.Step();
    EXPECT_EQ(m_timeOuts, 1);
    // The server still calls it running: the new countdown runs out again at once.
    Publish(Running(0, 3, 0.0));
    m_runtime.AdvanceSeconds(4.5);
    EXPECT_EQ(m_timeOuts, 1) << "no second request within five seconds";
    // 4.5 and 0.6 seconds add up to 5.1 since the first request, just past the spacing. The held
    // request is then made without another publish.
    m_runtime.AdvanceSeconds(0.6);
    EXPECT_EQ(m_timeOuts, 2) << "the waiting request is asked once the spacing allows";
}

TEST_F(TournamentItemHomeTest, TheNextLifeCountsDownAndAsksAgainASecondAfterItEnds) {
    m_runtime.Step();
    // The tournament itself has an hour left, so a request counted here can come only from the
    // next life.
    Publish(Running(3'600'000, 2, 90.0));
    m_runtime.Step();
    EXPECT_EQ(TextAt("Canvas/LivesButton/Lives"), "2");
    EXPECT_FALSE(ShownAt("Canvas/LivesButton/Lives/Loading"));
    // A frame has passed since the publish, so slightly less than 90 seconds remain and 01:29 is
    // shown. After 47.5 more seconds about 42 are left, and below a minute the text changes to
    // bare seconds.
    EXPECT_EQ(TextAt("Canvas/NextLife"), "Next life in 01:29min");
    m_runtime.AdvanceSeconds(47.5);
    EXPECT_EQ(TextAt("Canvas/NextLife"), "Next life in 42s");

    // 47.5 and 41.6 make 89.1 seconds, leaving less than one: the lives go back to loading but
    // nothing is asked yet. The further 1.1 seconds pass the end of the wait and bring the single
    // request.
    m_runtime.AdvanceSeconds(41.6);
    EXPECT_FALSE(ShownAt("Canvas/NextLife")) << "at a second or less the lives blank";
    EXPECT_TRUE(ShownAt("Canvas/LivesButton/Lives/Loading"));
    EXPECT_EQ(m_timeOuts, 0);
    m_runtime.AdvanceSeconds(1.1);
    EXPECT_EQ(m_timeOuts, 1);
}

TEST_F(TournamentItemHomeTest, WholeHoursAndAStateWithoutANextLifeStopsTheCountdown) {
    m_runtime.Step();
    // The extra half second covers the frame before the text is read, so it still shows the full
    // 25 hours, which are not folded into days.
    Publish(Running(3'600'000, 0, 25.0 * 3600.0 + 0.5));
    m_runtime.Step();
    EXPECT_EQ(TextAt("Canvas/NextLife"), "Next life in 25:00:00h");
    // A next life of 0 takes the running countdown away. The 30 seconds that follow show that it
    // leaves no request behind.
    Publish(Running(3'600'000, 5, 0.0));
    m_runtime.Step();
    EXPECT_FALSE(ShownAt("Canvas/NextLife"));
    EXPECT_EQ(TextAt("Canvas/LivesButton/Lives"), "5");
    m_runtime.AdvanceSeconds(30.0);
    EXPECT_EQ(m_timeOuts, 0) << "a stopped countdown asks nothing";
}

TEST_F(TournamentItemHomeTest, TheLivesPanelLocksTheCarouselUntilItCloses) {
    m_runtime.Step();
    m_card->OpenLivesViewpart();
    m_runtime.Step();
    ASSERT_NE(m_card->CurrentLivesViewpart(), nullptr);
    // The same callback runs on opening and on closing, so the count goes from 1 to 2.
    EXPECT_EQ(m_locks, 1);
    EXPECT_EQ(m_analytics.Lines(), std::vector<std::string>{AnalyticsHit("Home", "CorazonVidasHome")});
    Click(FindIn(*m_card->CurrentLivesViewpart(), "Window/Close"));
    EXPECT_EQ(m_locks, 2);
    // The closed panel is gone after the next step, and CurrentLivesViewpart then gives null.
    m_runtime.Step();
    EXPECT_EQ(m_card->CurrentLivesViewpart(), nullptr);
}

} // namespace
} // namespace home
