/*
 * Pins down which clip events fire when a playhead moves from one time to another. The table runs
 * one scan per row over a 1 s clip and compares the names in firing order. A step includes its
 * start and leaves out its end, so neighbouring steps do not fire an event twice; an event on the
 * clip's end is the exception and fires when the playhead arrives there. Two separate tests cover
 * the cap on passes and a receiver that ends the scan.
 */
#include "engine/animation/AnimationEventWindow.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Turns a row's name into the test's name, which GoogleTest requires to be unique and made of
// letters, digits or underscores.
constexpr auto kRowName = [](const auto& a_info) { return std::string(a_info.param.m_name); };

struct WindowCase {
    std::string_view m_name;
    AnimationWrapMode m_mode;
    // Both times run on across loops and are not wrapped: 2.25 on the 1 s clip is a quarter into
    // the third pass.
    double m_from;
    double m_to;
    // The expected names in firing order, since the comparison is on the whole list.
    std::vector<std::string> m_fired;
};

class AnimationEventWindowTest : public testing::TestWithParam<WindowCase> {};

// A clip of 1 s with an event on its start, one inside and one on its end.
TEST_P(AnimationEventWindowTest, FiresTheEventsThePlayheadPasses) {
    const std::vector<AnimationEvent> events{{.time = 0.0f, .functionName = "Start"},
                                             {.time = 0.5f, .functionName = "Middle"},
                                             {.time = 1.0f, .functionName = "End"}};
    std::vector<std::string> fired;
    AnimationEventWindow::Scan(events, 1.0f, GetParam().m_mode, GetParam().m_from, GetParam().m_to,
                               [&](const AnimationEvent& a_event) {
                                   fired.push_back(a_event.functionName);
                                   // True asks for the next event; false would end the scan.
                                   return true;
                               });
    EXPECT_EQ(fired, GetParam().m_fired);
}

// The long loop row, 0.25 to 2.25, splits into passes: the first gives Middle and End, the second
// Start, Middle and End, and the third just Start, as it stops at 0.25.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimationEventWindowTest,
    testing::Values(
        WindowCase{"TheFirstStepIncludesTheStart", AnimationWrapMode::Once, 0.0, 0.25, {"Start"}},
        WindowCase{"AStepEndingOnAnEventLeavesItToTheNextStep", AnimationWrapMode::Once, 0.25, 0.5, {}},
        WindowCase{"AStepStartingOnAnEventFiresIt", AnimationWrapMode::Once, 0.5, 0.75, {"Middle"}},
        WindowCase{"ReachingTheEndOfAOnceClipFiresTheEndEvent", AnimationWrapMode::Once, 0.75, 1.0, {"End"}},
        WindowCase{"AOnceClipPastItsEndFiresNothingMore", AnimationWrapMode::Once, 1.0, 1.5, {}},
        WindowCase{"AClampedClipFiresItsEventsOnce", AnimationWrapMode::ClampForever, 0.25, 3.0, {"Middle", "End"}},
        WindowCase{"ALoopFiresTheEndAndTheNextStartAtTheSeam", AnimationWrapMode::Loop, 0.75, 1.25, {"End", "Start"}},
        WindowCase{"ALoopFiresEachPassItCrosses",
                   AnimationWrapMode::Loop,
                   0.25,
                   2.25,
                   {"Middle", "End", "Start", "Middle", "End", "Start"}},
        WindowCase{"ALoopStepEndingOnTheSeamLeavesTheStartToTheNextStep", AnimationWrapMode::Loop, 0.75, 1.0, {"End"}},
        WindowCase{"ALoopStepStartingOnTheSeamFiresOnlyTheStart", AnimationWrapMode::Loop, 1.0, 1.25, {"Start"}},
        WindowCase{"APlayheadMovingBackFiresNothing", AnimationWrapMode::Loop, 0.75, 0.25, {}}),
    kRowName);

TEST(AnimationEventWindowLimitTest, AStepOverVeryManyPassesFiresTheLastPassesOnly) {
    const std::vector<AnimationEvent> events{{.time = 0.005f, .functionName = "Tick"}};
    int fired = 0;
    // 1000.7 passes: each of the last 64 reaches its event.
    const double to = 1000.7 * static_cast<double>(0.01f);
    AnimationEventWindow::Scan(events, 0.01f, AnimationWrapMode::Loop, 0.0, to, [&](const AnimationEvent&) {
        ++fired;
        return true;
    });
    // Without the cap 1001 events would fire, which would make one huge step very costly.
    EXPECT_EQ(fired, static_cast<int>(AnimationEventWindow::MaxPassesPerStep));
}

TEST(AnimationEventWindowLimitTest, AReceiverThatStopsTheScanHearsNoMore) {
    const std::vector<AnimationEvent> events{{.time = 0.1f, .functionName = "A"}, {.time = 0.2f, .functionName = "B"}};
    std::vector<std::string> fired;
    AnimationEventWindow::Scan(events, 1.0f, AnimationWrapMode::Loop, 0.0, 3.0, [&](const AnimationEvent& a_event) {
        fired.push_back(a_event.functionName);
        // The refusal ends the whole scan and not just the current pass: three passes over two
        // events would otherwise give six names.
        return false;
    });
    EXPECT_EQ(fired, std::vector<std::string>{"A"});
}

} // namespace
} // namespace engine
