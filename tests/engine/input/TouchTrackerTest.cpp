/*
 * Plays touch events into a TouchTracker frame by frame and checks the touch list, the mouse state
 * derived from it, tap counts and logged warnings. The fixture's Frame runs the three tracker
 * calls in order on a clock that the test advances itself, so timing does not depend on the
 * machine. Phase sequences are table rows compared as text through Describe; the other tests query
 * the tracker directly after each frame.
 */
#include "engine/input/TouchTracker.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/input/FrameSequenceCase.h"
#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;

TouchEvent Press(int a_finger, Vector2 a_position = {100.0f, 200.0f}) {
    return {TouchAction::Press, a_finger, a_position};
}
TouchEvent Move(int a_finger, Vector2 a_position) {
    return {TouchAction::Move, a_finger, a_position};
}
// The position stays at its default. The mouse test relies on the pointer keeping the finger's
// last place rather than following this value.
TouchEvent Release(int a_finger) {
    return {TouchAction::Release, a_finger, {}};
}
TouchEvent Cancel(int a_finger) {
    return {TouchAction::Cancel, a_finger, {}};
}

// Runs frames on a tracker with its own frame clock.
class TouchTrackerTest : public testing::Test {
protected:
    // The clock advances before the frame begins, so a_seconds is the time since the previous
    // frame and the events belong to the new time. Events must be applied between BeginFrame and
    // CompleteFrame, and the phases are read after this returns.
    void Frame(const std::vector<TouchEvent>& a_events = {}, double a_seconds = FRAME_SECONDS) {
        m_time += a_seconds;
        m_tracker.BeginFrame(m_time);
        for (const TouchEvent& event : a_events)
            m_tracker.Apply(event);
        m_tracker.CompleteFrame();
    }

    // "finger:Phase" for each touch, in list order.
    [[nodiscard]] std::string Describe() const {
        std::string text;
        for (const Touch& touch : m_tracker.Touches()) {
            if (!text.empty()) text += ' ';
            text += std::to_string(touch.m_fingerId) + ":" + std::string(TouchPhaseName(touch.m_phase));
        }
        return text;
    }

    // Adds a test failure unless exactly one touch is listed. The reference leads into the
    // tracker's list, so read what you need before the next Frame call.
    [[nodiscard]] const Touch& Only() const {
        EXPECT_EQ(m_tracker.Touches().size(), 1u);
        return m_tracker.Touches().front();
    }

    // Declared before the tracker, so it is constructed first and destroyed last.
    LogCapture m_log;
    TouchTracker m_tracker;
    double m_time{};
};

using PhaseCase = FrameSequenceCase<TouchEvent>;

// The base already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class TouchPhaseTest : public TouchTrackerTest, public testing::WithParamInterface<PhaseCase> {};

TEST_P(TouchPhaseTest, PhasesAdvanceFrameByFrame) {
    // The shared helper gets the row, the log and two callbacks: one plays a frame and the other
    // describes the touches after it.
    ExpectFrameSequence(
        GetParam(), m_log, [this](const std::vector<TouchEvent>& a_events) { Frame(a_events); },
        [this] { return Describe(); });
}

// Each row lists the events of each frame and then the expected text of each frame. A touch shows
// one phase per frame, so an event that needs another phase waits: Press, Release, Press in one
// frame reads Began, Ended, Began over three frames, then Stationary. Movement is judged over the
// whole frame, so going from 10 to 20 and back to 10 is Stationary. The rows ending in true are
// those with an ignored event.
INSTANTIATE_TEST_SUITE_P(
    Table, TouchPhaseTest,
    testing::Values(
        PhaseCase{"PressHoldRelease", {{Press(0)}, {}, {Release(0)}, {}}, {"0:Began", "0:Stationary", "0:Ended", ""}},
        PhaseCase{"MovedOnlyInFramesWithMovement",
                  {{Press(0)}, {Move(0, {110.0f, 200.0f})}, {}, {Release(0)}, {}},
                  {"0:Began", "0:Moved", "0:Stationary", "0:Ended", ""}},
        PhaseCase{"MovingBackWithinAFrameIsStationary",
                  {{Press(0, {10.0f, 10.0f})}, {Move(0, {20.0f, 10.0f}), Move(0, {10.0f, 10.0f})}},
                  {"0:Began", "0:Stationary"}},
        PhaseCase{"CanceledForOneFrame", {{Press(0)}, {Cancel(0)}, {}}, {"0:Began", "0:Canceled", ""}},
        PhaseCase{"ReleaseInThePressFrameWaitsAFrame", {{Press(0), Release(0)}, {}, {}}, {"0:Began", "0:Ended", ""}},
        PhaseCase{"PressInTheReleaseFrameWaitsAFrame",
                  {{Press(0)}, {Release(0), Press(0)}, {}},
                  {"0:Began", "0:Ended", "0:Began"}},
        PhaseCase{"LaterEventsOfAWaitingFingerFollowIt",
                  {{Press(0), Release(0), Press(0)}, {}, {}, {}},
                  {"0:Began", "0:Ended", "0:Began", "0:Stationary"}},
        PhaseCase{"FingersKeepTheOrderTheyBegan",
                  {{Press(1)}, {Press(0)}, {Release(1)}, {}},
                  {"1:Began", "1:Stationary 0:Began", "1:Ended 0:Stationary", "0:Stationary"}},
        PhaseCase{"MoveOrReleaseOfAFingerNotDownIsIgnored", {{Move(3, {1.0f, 1.0f})}, {Release(3)}}, {"", ""}, true},
        PhaseCase{"PressOfAFingerAlreadyDownIsIgnored",
                  {{Press(0)}, {Press(0)}, {}},
                  {"0:Began", "0:Stationary", "0:Stationary"},
                  true}),
    kRowName);

TEST_F(TouchTrackerTest, DeltaIsTheMovementSinceTheLastFrame) {
    // The move in the press frame changes the position but gives no delta, because the touch has
    // no earlier frame to compare with.
    Frame({Press(0, {10.0f, 10.0f}), Move(0, {30.0f, 30.0f})});
    EXPECT_TRUE(Near(Only().m_position, {30.0f, 30.0f}));
    EXPECT_TRUE(Near(Only().m_deltaPosition, Vector2::Zero()));

    // Two moves in one frame add up: from (30, 30) to (40, 34) is (10, 4), not just the last step
    // of (5, 2).
    Frame({Move(0, {35.0f, 32.0f}), Move(0, {40.0f, 34.0f})});
    EXPECT_TRUE(Near(Only().m_position, {40.0f, 34.0f}));
    EXPECT_TRUE(Near(Only().m_deltaPosition, {10.0f, 4.0f}));

    Frame();
    EXPECT_TRUE(Near(Only().m_deltaPosition, Vector2::Zero()));
    EXPECT_EQ(Only().m_phase, TouchPhase::Stationary);
}

TEST_F(TouchTrackerTest, MouseMirrorsThePrimaryTouch) {
    Frame({Press(0, {50.0f, 60.0f})});
    EXPECT_TRUE(m_tracker.MouseWentDown());
    EXPECT_TRUE(m_tracker.MouseHeld());
    EXPECT_FALSE(m_tracker.MouseWentUp());
    EXPECT_TRUE(Near(m_tracker.MousePosition(), {50.0f, 60.0f}));

    Frame({Move(0, {70.0f, 80.0f})});
    EXPECT_FALSE(m_tracker.MouseWentDown());
    EXPECT_TRUE(m_tracker.MouseHeld());
    EXPECT_TRUE(Near(m_tracker.MousePosition(), {70.0f, 80.0f}));

    Frame({Release(0)});
    EXPECT_TRUE(m_tracker.MouseWentUp());
    EXPECT_FALSE(m_tracker.MouseHeld());

    // Up is reported for a single frame, like down; this empty frame must clear it.
    Frame();
    EXPECT_FALSE(m_tracker.MouseWentUp());
    EXPECT_FALSE(m_tracker.MouseHeld());
    EXPECT_TRUE(Near(m_tracker.MousePosition(), {70.0f, 80.0f})) << "the pointer stays where the finger left";
}

TEST_F(TouchTrackerTest, MouseIgnoresSecondFingersUntilItIsUpAgain) {
    Frame({Press(0, {10.0f, 10.0f})});
    Frame({Press(1, {90.0f, 90.0f})});
    EXPECT_FALSE(m_tracker.MouseWentDown());
    EXPECT_TRUE(Near(m_tracker.MousePosition(), {10.0f, 10.0f}));

    // The primary finger lifts while the second stays: the mouse goes up and the second finger,
    // which did not begin while the mouse was up, never presses it.
    Frame({Release(0), Move(1, {95.0f, 95.0f})});
    EXPECT_TRUE(m_tracker.MouseWentUp());
    Frame({Move(1, {99.0f, 99.0f})});
    EXPECT_FALSE(m_tracker.MouseHeld());
    EXPECT_TRUE(Near(m_tracker.MousePosition(), {10.0f, 10.0f}));

    // Finger 1 is still on the screen, but finger 2 begins while the mouse is up, and that is what
    // lets it become the primary touch.
    Frame({Press(2, {40.0f, 40.0f})});
    EXPECT_TRUE(m_tracker.MouseWentDown());
    EXPECT_TRUE(Near(m_tracker.MousePosition(), {40.0f, 40.0f}));
}

TEST_F(TouchTrackerTest, TapCountGrowsForQuickTapsAtOnePlace) {
    // One whole tap, returning the count seen in the press frame. The wait comes before the press,
    // and the last empty frame clears the ended touch. With a wait of 0.1 the press comes about
    // 0.12 seconds after the previous release.
    const auto tap = [this](Vector2 a_position, double a_secondsBefore) {
        Frame({Press(0, a_position)}, a_secondsBefore);
        const int count = Only().m_tapCount;
        Frame({Release(0)});
        Frame();
        return count;
    };
    // The second and third taps are about 11 units from the one before and continue the series.
    // The fourth is 200 units away, and the fifth is at the same place but 0.6 seconds later, so
    // both start again at 1.
    EXPECT_EQ(tap({100.0f, 100.0f}, FRAME_SECONDS), 1);
    EXPECT_EQ(tap({110.0f, 105.0f}, 0.1), 2);
    EXPECT_EQ(tap({100.0f, 100.0f}, 0.1), 3);
    EXPECT_EQ(tap({300.0f, 100.0f}, 0.1), 1) << "too far from the last tap";
    EXPECT_EQ(tap({300.0f, 100.0f}, 0.6), 1) << "too long after the last tap";
}

TEST_F(TouchTrackerTest, ACanceledTouchStartsNoTapSeries) {
    Frame({Press(0)});
    Frame({Cancel(0)});
    // Same place and one frame later, so neither distance nor time would end a series; the cancel
    // is what keeps the count at 1.
    Frame({Press(0)});
    EXPECT_EQ(Only().m_tapCount, 1);
}

TEST_F(TouchTrackerTest, AtMostTenFingersTouch) {
    std::vector<TouchEvent> presses;
    // The loop includes the limit itself, so it presses fingers 0 to 10, eleven in all, and the
    // last is the one refused.
    for (int finger = 0; finger <= static_cast<int>(TouchTracker::MaxTouches); ++finger)
        presses.push_back(Press(finger));
    Frame(presses);
    EXPECT_EQ(m_tracker.Touches().size(), TouchTracker::MaxTouches);
    EXPECT_TRUE(m_log.Contains(LogLevel::Warning,
                               "Input: the press of finger 10 is ignored because the screen already has 10 "
                               "fingers on it"));
}

TEST_F(TouchTrackerTest, IgnoredEventsSayWhatToDo) {
    Frame({Move(4, {1.0f, 2.0f})});
    EXPECT_TRUE(m_log.Contains(LogLevel::Warning,
                               "Input: the move of finger 4 is ignored because the finger is not on the screen; "
                               "press it first"));
}

} // namespace
} // namespace engine
