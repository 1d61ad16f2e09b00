/*
 * Checks the life of a single tween: when it reads its start, how it moves through delays, loops
 * and time scales, which callbacks fire in what order, and how it ends by finishing, jumping,
 * being killed or losing its target. Tests make a tween, usually with ValueTo on the fixture's
 * m_value, chain the set-up calls before the first update and then step the clock. Set-up calls
 * after that first update are refused. Table tests cover loop types, the tolerance at loop ends
 * and the kill modes, one row per case.
 */
#include "engine/tween/Tween.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenEngine.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tween {
namespace {

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, StartsOnTheNextUpdateAndReadsItsStartThen) {
    int reads = 0;
    // The value is 2 when the tween is made and 0 when it first updates. A quarter of the way from
    // 0 to 4 is 1; a start taken at creation would give 2.5.
    m_value = 2.0f;
    m_engine
        .To(
            [&] {
                ++reads;
                return m_value;
            },
            [&](float a_v) { m_value = a_v; }, 4.0f, 1.0f)
        .SetEase(Ease::Linear);
    m_value = 0.0f; // a change before the first update is where the tween starts from

    // The getter must not run at creation and must run just once later, however many steps follow.
    EXPECT_EQ(reads, 0);
    Step(0.25f);
    EXPECT_EQ(reads, 1);
    EXPECT_FLOAT_EQ(m_value, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_value, 3.0f);
    EXPECT_EQ(reads, 1);
}

TEST_F(TweenTest, LandsExactlyOnItsEndValueAndThenReadsInactive) {
    m_value = 0.1f;
    const Tween tween = ValueTo(0.7f, 0.3f);
    // Steps of 0.1 need not add up to exactly 0.3 in floating point, so a fourth makes sure the
    // end is passed. The exact comparison shows that the given end value itself is written.
    Steps(4, 0.1f);
    EXPECT_EQ(m_value, 0.7f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // A finished tween's handle has nothing left to report, so times read 0 rather than their last
    // values.
    EXPECT_EQ(tween.Elapsed(), 0.0f);
    EXPECT_EQ(tween.Duration(), 0.0f);
}

TEST_F(TweenTest, CallbacksOfAWholeRunComeInOrder) {
    // Each loop end fires Step, the last one included. In the final step the order is Step,
    // Complete, Kill, all with the same time.
    ValueTo(1.0f, 0.5f)
        .SetLoops(2)
        .OnStart(Recorder("Start"))
        .OnStepComplete(Recorder("Step"))
        .OnComplete(Recorder("Complete"))
        .OnKill(Recorder("Kill"));
    Steps(4, 0.25f);
    EXPECT_EQ(m_events, (Events{"Start@0.25", "Step@0.5", "Step@1", "Complete@1", "Kill@1"}));
}

TEST_F(TweenTest, OnUpdateRunsAfterEveryStepWithTheNewValue) {
    std::vector<float> seen;
    ValueTo(1.0f, 0.5f).OnUpdate([&] { seen.push_back(m_value); });
    // The third step comes after the end and must add no entry.
    Steps(3, 0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(TweenTest, ASecondOnCompleteReplacesTheFirst) {
    ValueTo(1.0f, 0.25f).OnComplete(Recorder("first")).OnComplete(Recorder("second"));
    Step(0.25f);
    EXPECT_EQ(m_events, (Events{"second@0.25"}));
}

TEST_F(TweenTest, FromShowsTheGivenValueAtOnceAndReturnsToTheCurrentOne) {
    m_value = 10.0f;
    // From makes 4 the start and the current 10 the end, so halfway is 7.
    ValueTo(4.0f, 1.0f).From();
    EXPECT_EQ(m_value, 4.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_value, 7.0f);
    Step(0.5f);
    EXPECT_EQ(m_value, 10.0f);
}

TEST_F(TweenTest, RelativeFromAndRelativeEndAreOffsetsOfTheCurrentValue) {
    float relativeFrom = 10.0f;
    float relativeEnd = 10.0f;
    // The start becomes 10 - 720 = -710, written at once, and the tween runs back to 10.
    ValueTo(-720.0f, 1.0f, relativeFrom).From(ValueMode::Relative);
    // Here the 5 is an offset for the end, so the tween runs from 10 to 15.
    ValueTo(5.0f, 1.0f, relativeEnd).SetRelative();
    EXPECT_EQ(relativeFrom, -710.0f);
    Step(1.0f);
    EXPECT_EQ(relativeFrom, 10.0f);
    EXPECT_EQ(relativeEnd, 15.0f);
}

TEST_F(TweenTest, DelayHoldsTheTweenAndItsStartAndCarriesTheRestOfTheStep) {
    ValueTo(1.0f, 1.0f).SetDelay(0.5f).OnStart(Recorder("Start"));
    Step(0.25f);
    EXPECT_EQ(m_value, 0.0f);
    // By now 0.75 s have passed. The delay takes 0.5 of them and the remaining 0.25 moves the
    // tween within this same step, which is also when Start fires.
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_value, 0.25f);
    EXPECT_EQ(m_events, (Events{"Start@0.75"}));
}

// One loop set-up with the values it must show. Rows with a fixed number of loops take one step
// more than they need, so their last value shows that nothing moves after the end.
struct LoopCase {
    std::string_view m_name;
    int m_loops;
    LoopType m_type;
    std::vector<float> m_values; // after each step of 0.5 s over a 1 s loop from 0 to 10
    int m_steps;                 // loop ends seen after the last step
    bool m_active;               // still running after the last step
};

class TweenLoopTest : public TweenFixture, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValuesFollowTheLoopType) {
    const LoopCase& row = GetParam();
    int steps = 0;
    const Tween tween = ValueTo(10.0f, 1.0f).SetLoops(row.m_loops, row.m_type).OnStepComplete([&] { ++steps; });
    std::vector<float> values;
    for (std::size_t i = 0; i < row.m_values.size(); ++i) {
        Step(0.5f);
        values.push_back(m_value);
    }
    EXPECT_EQ(values, row.m_values);
    EXPECT_EQ(steps, row.m_steps);
    EXPECT_EQ(tween.IsActive(), row.m_active);
}

// A step that lands exactly on a loop's end shows that loop's end value, so Restart reads 10 there
// and not 0. Yoyo's second loop ends at 0, and Incremental's second starts from 10 and ends at 20.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoopTest,
    testing::Values(LoopCase{"Restart", 3, LoopType::Restart, {5, 10, 5, 10, 5, 10, 10}, 3, false},
                    LoopCase{"Yoyo", 3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 10}, 3, false},
                    LoopCase{"YoyoEvenEndsAtStart", 2, LoopType::Yoyo, {5, 10, 5, 0, 0}, 2, false},
                    LoopCase{"Incremental", 3, LoopType::Incremental, {5, 10, 15, 20, 25, 30, 30}, 3, false},
                    LoopCase{"EndlessRestart", -1, LoopType::Restart, {5, 10, 5, 10, 5, 10, 5, 10}, 4, true},
                    LoopCase{"EndlessIncremental", -1, LoopType::Incremental, {5, 10, 15, 20, 25}, 2, true}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// A step that lands within the tolerance short of a loop's end has ended that loop; one that lands further
// short has not, whether the loop was walked in one step or in many small ones.
struct LoopEndCase {
    std::string_view m_name;
    // Kept as doubles, because a few microseconds decide the outcome of a row.
    std::vector<double> m_steps; // seconds, over a 1 s loop from 0 to 10 played twice
    int m_ends;                  // loop ends seen after the last step
    float m_value;
};

class TweenLoopEndTest : public TweenFixture, public testing::WithParamInterface<LoopEndCase> {};

TEST_P(TweenLoopEndTest, CountsALoopEndReachedWithinTheTolerance) {
    const LoopEndCase& row = GetParam();
    int ends = 0;
    ValueTo(10.0f, 1.0f).SetLoops(2, LoopType::Restart).OnStepComplete([&] { ++ends; });
    // The same time goes to the scaled and the unscaled clock.
    for (const double step : row.m_steps)
        m_engine.Update(step, step);
    EXPECT_EQ(ends, row.m_ends);
    EXPECT_NEAR(m_value, row.m_value, 1e-4f);
}

// 0.5 + 0.499995 stops 5 microseconds short and counts as the end, so the value is the full 10.
// 0.5 + 0.49997 stops 30 microseconds short, does not count and leaves 9.9997. A total of 1.01 s
// is 0.01 s into the second loop, which gives 0.1.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoopEndTest,
    testing::Values(LoopEndCase{"ShortOfTheEndByMoreThanTheTolerance", {0.5, 0.49997}, 0, 9.9997f},
                    LoopEndCase{"WithinTheToleranceOfTheEnd", {0.5, 0.499995}, 1, 10.0f},
                    LoopEndCase{"WithinTheToleranceAfterSmallSteps", {0.25, 0.25, 0.25, 0.249995}, 1, 10.0f},
                    LoopEndCase{"JustPastTheEnd", {0.5, 0.5, 0.01}, 1, 0.1f},
                    LoopEndCase{"TheLastLoopWithinTheTolerance", {0.999995, 0.999995}, 2, 10.0f}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(TweenTest, TimeScaleSlowsAndZeroHoldsTheTween) {
    // Half speed turns the 0.5 s step into 0.25 s of progress.
    const Tween tween = ValueTo(1.0f, 1.0f).SetTimeScale(0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_value, 0.25f);
    tween.SetTimeScale(0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_value, 0.25f);
    // A scale of 0 is not a pause: the tween stands still but still reads as playing.
    EXPECT_TRUE(tween.IsPlaying());
    // At double speed 0.25 s adds 0.5, which brings the value to 0.75.
    tween.SetTimeScale(2.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_value, 0.75f);
}

TEST_F(TweenTest, AnUnscaledTweenMovesWhileTheGameClockIsFrozen) {
    float scaled = 0.0f;
    ValueTo(1.0f, 1.0f, scaled);
    ValueTo(1.0f, 1.0f).SetUpdate(UpdateType::Unscaled);
    // The first argument is the game clock's step and the second the unscaled one, so this is a
    // frame with the game frozen.
    Step(0.0f, 0.5f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(m_value, 0.5f);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    const Tween tween = ValueTo(1.0f, 1.0f);
    Step(0.25f);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_value, 0.25f);
    // Time spent paused is not made up: the next 0.25 s leads from 0.25 to 0.5.
    tween.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_value, 0.5f);
}

TEST_F(TweenTest, APausedNewTweenStartsOnlyWhenPlayed) {
    const Tween tween = ValueTo(1.0f, 1.0f).OnStart(Recorder("Start"));
    // Paused before its first update, so the tween neither moves nor fires Start. The clock runs
    // on meanwhile, which is why Start is stamped 0.75.
    tween.Pause();
    Step(0.5f);
    EXPECT_EQ(m_value, 0.0f);
    tween.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_value, 0.25f);
    EXPECT_EQ(m_events, (Events{"Start@0.75"}));
}

TEST_F(TweenTest, RestartGoesBackToTheStartAndWaitsTheDelayAgain) {
    const Tween tween = ValueTo(1.0f, 1.0f).SetDelay(0.25f);
    // 0.75 s less the delay of 0.25 s leaves the tween halfway.
    Steps(3, 0.25f);
    EXPECT_FLOAT_EQ(m_value, 0.5f);
    // The start value is written at once, without waiting for an update. The next step is then
    // used up by the delay.
    tween.Restart();
    EXPECT_EQ(m_value, 0.0f);
    Step(0.25f);
    EXPECT_EQ(m_value, 0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_value, 0.25f);
}

TEST_F(TweenTest, GotoJumpsAndCompletesWhenItReachesTheEnd) {
    const Tween tween =
        ValueTo(1.0f, 1.0f).SetLoops(2).OnStepComplete(Recorder("Step")).OnComplete(Recorder("Complete"));
    // Works before any update has run. 1.5 s into two loops of 1 s means one loop is done and the
    // second is halfway.
    tween.Goto(1.5f);
    EXPECT_FLOAT_EQ(m_value, 0.5f);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 1.5f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_value, 0.75f);
    // Past the total of 2 s, so the jump is held at the end and completes the tween.
    tween.Goto(5.0f);
    EXPECT_EQ(m_value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    // The loop ends that the jumps went over fire no Step; Complete is the only event.
    EXPECT_EQ(m_events, (Events{"Complete@0.25"}));
}

// One kill mode with the value and the events it must leave behind.
struct KillCase {
    std::string_view m_name;
    KillMode m_mode;
    float m_value;
    std::vector<std::string> m_events;
};

class TweenKillTest : public TweenFixture, public testing::WithParamInterface<KillCase> {};

TEST_P(TweenKillTest, KillStopsWhereItIsOrCompletesFirst) {
    const KillCase& row = GetParam();
    const Tween tween = ValueTo(1.0f, 1.0f).OnComplete(Recorder("Complete")).OnKill(Recorder("Kill"));
    Step(0.25f);
    tween.Kill(row.m_mode);
    // One more step shows that the tween really stopped: if still running, it would reach 0.5 in
    // the Stop row.
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_value, row.m_value);
    EXPECT_EQ(m_events, row.m_events);
    EXPECT_FALSE(tween.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Table, TweenKillTest,
                         testing::Values(KillCase{"Stop", KillMode::Stop, 0.25f, {"Kill@0.25"}},
                                         KillCase{
                                             "Complete", KillMode::Complete, 1.0f, {"Complete@0.25", "Kill@0.25"}}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    const Tween tween = ValueTo(10.0f, 1.0f).SetLoops(-1, LoopType::Incremental).OnComplete(Recorder("Complete"));
    Step(1.5f);
    // There is no last loop to go to, so completing ends the one in progress. At 1.5 s that is the
    // second, running from 10 to 20.
    tween.Complete();
    EXPECT_EQ(m_value, 20.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(m_events, (Events{"Complete@1.5"}));
}

TEST_F(TweenTest, AKillInsideItsOwnCallbackStopsTheRestOfTheStep) {
    // Declared first so that the callback can capture it by reference. It holds the real handle
    // before the first update, which is the earliest the callback can run.
    Tween tween;
    tween = ValueTo(1.0f, 0.5f)
                .SetLoops(2)
                .OnUpdate([&] {
                    Record("Update");
                    tween.Kill();
                })
                .OnStepComplete(Recorder("Step"))
                .OnKill(Recorder("Kill"));
    // This step covers a whole loop, so Step would be due right after Update. The kill comes first
    // and must suppress it, and the second step must add nothing.
    Step(0.5f);
    Step(0.5f);
    EXPECT_EQ(m_events, (Events{"Update@0.5", "Kill@0.5"}));
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheTweenCarriesOn) {
    LogCapture capture;
    // A throwing callback costs only that call: it is logged, and the tween still reaches its end
    // and completes. Compare the throwing setter below.
    ValueTo(1.0f, 0.5f).OnUpdate([] { throw std::runtime_error("bad update"); }).OnComplete(Recorder("Complete"));
    Steps(2, 0.25f);
    EXPECT_EQ(m_value, 1.0f);
    EXPECT_EQ(m_events, (Events{"Complete@0.5"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad update"));
}

TEST_F(TweenTest, ASetterThatThrowsKillsItsTweenWithoutFurtherCallbacks) {
    LogCapture capture;
    int sets = 0;
    const Tween tween = m_engine
                            .To([] { return 0.0f; },
                                [&](float) {
                                    ++sets;
                                    throw std::runtime_error("gone");
                                },
                                1.0f, 1.0f)
                            .OnComplete(Recorder("Complete"))
                            .OnKill(Recorder("Kill"));
    // The first step makes the setter throw and ends the tween. The other two show that it is not
    // tried again and that not even OnKill runs.
    Steps(3, 0.25f);
    EXPECT_EQ(sets, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(m_events.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "setter threw (gone)"));
}

// The target lives on the heap, so that the sanitizer build catches any write after it is freed.
struct Target {
    float m_alpha{1.0f};
};

TEST_F(TweenTest, ATweenWhoseTargetDiedIsKilledWithoutTouchingIt) {
    auto target = std::make_shared<Target>();
    // The lambdas capture a plain pointer, which keeps nothing alive. Only the liveness token
    // tells the tween whether the target still exists.
    Target* raw = target.get();
    int writes = 0;
    const Tween tween = m_engine
                            .To([raw] { return raw->m_alpha; },
                                [raw, &writes](float a_v) {
                                    ++writes;
                                    raw->m_alpha = a_v;
                                },
                                0.0f, 1.0f)
                            .SetLiveness(target)
                            .OnUpdate([raw] { raw->m_alpha += 0.0f; })
                            .OnComplete(Recorder("Complete"))
                            .OnKill(Recorder("Kill"));
    Step(0.25f);
    EXPECT_TRUE(tween.IsActive());
    // Drops the only owner in this test. If the tween held a strong reference of its own, the
    // target would live on and a second write would be counted.
    target.reset();
    Step(0.25f);
    // An explicit completion must not write the end value to the dead target either.
    tween.Complete();
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(m_events.empty());
}

TEST_F(TweenTest, AFromTweenOnADeadTargetWritesNothing) {
    auto target = std::make_shared<Target>();
    Target* raw = target.get();
    // The token has already expired when the tween is made. From normally writes its value at
    // once, so the check has to come before that write and not just at the first update.
    std::weak_ptr<const void> token = target;
    target.reset();
    int writes = 0;
    m_engine
        .To([] { return 1.0f; },
            [&writes, raw](float a_v) {
                ++writes;
                raw->m_alpha = a_v;
            },
            0.0f, 1.0f)
        .SetLiveness(token)
        .From();
    Step(0.5f);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(m_engine.ActiveCount(), 0u);
}

TEST_F(TweenTest, AnIntTweenRoundsAndAQuaternionTweenTakesTheShortArc) {
    int score = 0;
    Quaternion rotation = Quaternion::Identity();
    // 120 points in 2.5 s are 48 per second, so 0.5 s gives 24 and each further 0.01 s adds 0.48.
    m_engine.To([&] { return score; }, [&](int a_v) { score = a_v; }, 120, 2.5f).SetEase(Ease::Linear);
    m_engine
        .To([&] { return rotation; }, [&](const Quaternion& a_v) { rotation = a_v; },
            Quaternion::Euler(0.0f, 90.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(score, 24);
    EXPECT_EQ(rotation, Quaternion::Euler(0.0f, 45.0f, 0.0f));
    Step(0.01f);
    EXPECT_EQ(score, 24); // 24.48
    Step(0.01f);
    EXPECT_EQ(score, 25); // 24.96
}

TEST_F(TweenTest, AVectorTweenMovesEveryComponent) {
    Vector3 position{1.0f, 2.0f, 3.0f};
    // Halfway, x goes from 1 to 2 and z from 3 to 1, while y starts and ends at 2 and must stay
    // there.
    m_engine.To([&] { return position; }, [&](const Vector3& a_v) { position = a_v; }, Vector3{3.0f, 2.0f, -1.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(position, (Vector3{2.0f, 2.0f, 1.0f}));
}

TEST_F(TweenTest, AColourTweenMovesEveryChannelAlphaIncluded) {
    Color tint = Color::White();
    m_engine.To([&] { return tint; }, [&](const Color& a_v) { tint = a_v; }, Color{0.0f, 1.0f, 0.5f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear);
    // A quarter of the way from white: red and alpha lose 0.25, blue loses a quarter of 0.5, and
    // green already has its end value.
    Step(0.25f);
    EXPECT_EQ(tint, (Color{0.75f, 1.0f, 0.875f, 0.75f}));
}

TEST_F(TweenTest, AZeroDurationTweenLandsOnItsEndAtTheFirstUpdate) {
    // Endless loops of no length could never be walked one by one, so the tween counts a single
    // loop end and completes, even on a step of 0 s.
    ValueTo(3.0f, 0.0f).SetLoops(-1).OnStepComplete(Recorder("Step")).OnComplete(Recorder("Complete"));
    Step(0.0f);
    EXPECT_EQ(m_value, 3.0f);
    EXPECT_EQ(m_events, (Events{"Step@0", "Complete@0"}));
}

TEST_F(TweenTest, AnUndefinedDurationCountsAsZero) {
    // NaN fails every ordered comparison, so a length check alone could leave such a tween running
    // for ever. It has to behave like a duration of 0.
    ValueTo(3.0f, std::numeric_limits<float>::quiet_NaN()).OnComplete(Recorder("Complete"));
    Step(0.0f);
    EXPECT_EQ(m_value, 3.0f);
    EXPECT_EQ(m_events, (Events{"Complete@0"}));
}

TEST_F(TweenTest, SetUpAfterTheFirstUpdateIsRefused) {
    LogCapture capture;
    const Tween tween = ValueTo(1.0f, 1.0f);
    Step(0.25f);
    // None of the three may take effect. The total of 1.25 s then finishes the single loop at 1,
    // whereas two more loops or a delay would leave the tween active.
    tween.SetLoops(3).SetDelay(1.0f).From();
    Step(1.0f);
    EXPECT_EQ(m_value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "SetLoops was called after the tween started"));
}

TEST_F(TweenTest, AnEmptyHandleReadsInactiveAndDoesNothing) {
    const Tween none;
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_FALSE(none.IsComplete());
    none.Kill(KillMode::Complete);
    // Chained set-up calls must also work on a handle that belongs to no tween, and the callback
    // given here is never run.
    none.OnComplete(Recorder("Complete")).SetEase(Ease::InBack);
    EXPECT_TRUE(m_events.empty());
}

} // namespace
} // namespace engine::tween
