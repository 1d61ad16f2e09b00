/*
 * Builds sequences of tweens, intervals and callbacks, steps the engine by hand and compares the
 * tweened values and the recorded events with the expected timeline. ValueTo makes a tween on a
 * float, m_value unless another is named, and Recorder makes a callback that logs its name with
 * the engine time of the update that ran it. The expected stamps are therefore update times, not
 * positions on the timeline. The tests go from building and nesting through loops, easing, killing
 * and seeking to callbacks that throw and targets that die.
 */
#include "engine/tween/Sequence.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/TweenEngine.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tween {
namespace {

using Values = std::vector<float>;

// Gives extra targets beside the fixture's m_value, so tweens that overlap in one sequence can be
// told apart.
class SequenceTest : public TweenFixture {
protected:
    float m_a{};
    float m_b{};
    float m_c{};
};

TEST_F(SequenceTest, JoinsInsertsIntervalsAndCallbacksFollowTheirTimes) {
    // The timeline is m_a over 0 to 0.5, m_b joined over 0 to 1, the interval up to 1.25 and the
    // callback there. The two inserts use absolute times and do not move the point where the next
    // append goes.
    m_engine.NewSequence()
        .AppendCallback(Recorder("begin"))
        .Append(ValueTo(1.0f, 0.5f, m_a))
        .Join(ValueTo(2.0f, 1.0f, m_b))
        .AppendInterval(0.25f)
        .AppendCallback(Recorder("after interval"))
        .Insert(0.25f, ValueTo(10.0f, 0.25f, m_c))
        .InsertCallback(0.75f, Recorder("at 0.75"))
        .OnComplete(Recorder("Complete"));

    std::vector<Values> seen;
    for (int i = 0; i < 5; ++i) {
        Step(0.25f);
        seen.push_back({m_a, m_b, m_c});
    }
    EXPECT_EQ(
        seen,
        (std::vector<Values>{
            {0.5f, 0.5f, 0.0f}, {1.0f, 1.0f, 10.0f}, {1.0f, 1.5f, 10.0f}, {1.0f, 2.0f, 10.0f}, {1.0f, 2.0f, 10.0f}}));
    // "begin" sits at time 0 but is stamped 0.25, because that is the first update the sequence
    // sees. The last callback runs before OnComplete although both fall in the same update.
    EXPECT_EQ(m_events, (Events{"begin@0.25", "at 0.75@0.75", "after interval@1.25", "Complete@1.25"}));
}

TEST_F(SequenceTest, JoinStartsWithTheLastAppendedTweenNotAfterAnInterval) {
    // The join goes back to the start of the m_a tween at 0, not to the end of the interval at 1.
    // Half of m_b is therefore done after 0.25 s, and the "end" callback still lands at 0.5 + 0.5
    // = 1.
    m_engine.NewSequence()
        .Append(ValueTo(1.0f, 0.5f, m_a))
        .AppendInterval(0.5f)
        .Join(ValueTo(1.0f, 0.5f, m_b))
        .AppendCallback(Recorder("end"));
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_b, 0.5f);
    Step(0.75f);
    EXPECT_EQ(m_events, (Events{"end@1"}));
}

TEST_F(SequenceTest, AsATimerItRunsItsFirstStepAtTheNextUpdate) {
    const Sequence timer = m_engine.NewSequence();
    // The handle is const and the returned value is dropped, yet each round extends the same
    // sequence: a Sequence refers to its timeline rather than holding it.
    for (const char* name : {"first", "second", "third"})
        timer.AppendCallback(Recorder(name)).AppendInterval(0.1f);
    EXPECT_TRUE(m_events.empty());
    // Five steps reach 0.25 s. The callbacks stand at 0, 0.1 and 0.2, but the interval after the
    // third one keeps the timer alive until 0.3.
    Steps(5, 0.05f);
    EXPECT_EQ(m_events, (Events{"first@0.05", "second@0.1", "third@0.2"}));
    EXPECT_TRUE(timer.IsActive());
    Step(0.05f);
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(SequenceTest, ATimerWhoseWaitIsAlreadyOverFiresAtTheNextUpdate) {
    // A negative interval counts as zero, so the callback stays at time 0 instead of moving before
    // the start.
    const Sequence timer = m_engine.NewSequence().AppendInterval(-3.0f).AppendCallback(Recorder("expired"));
    EXPECT_EQ(timer.Duration(), 0.0f);
    Step(1.0f / 60.0f);
    EXPECT_EQ(m_events.size(), 1u);
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(SequenceTest, CanBeChangedUntilItsFirstUpdateAndNotAfter) {
    LogCapture capture;
    const Sequence sequence = m_engine.NewSequence().AppendCallback(Recorder("a")).AppendInterval(1.0f);
    sequence.InsertCallback(0.0f, Recorder("added in the same frame"));
    // A step of zero length is still an update. It runs the callbacks at time 0, in the order they
    // were added, and closes the sequence to further changes.
    Step(0.0f);
    EXPECT_EQ(m_events, (Events{"a@0", "added in the same frame@0"}));

    const Tween late = ValueTo(1.0f, 0.5f);
    // The refused tween stays with the engine as an independent one, so after 0.25 s of its 0.5 s
    // it stands at 0.5, and the sequence keeps its length of 1.
    sequence.Append(late);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "sequence Append was ignored"));
    Step(0.25f);
    EXPECT_FLOAT_EQ(m_value, 0.5f); // left alone, it plays by itself
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
}

TEST_F(SequenceTest, RefusesTweensThatAlreadyPlayedOrBelongToAnotherSequence) {
    LogCapture capture;
    const Tween played = ValueTo(1.0f, 1.0f);
    // Gives the first tween some playing time, which is what disqualifies it. The tween made after
    // this step is still fresh and can be taken by the first sequence.
    Step(0.25f);
    const Tween shared = ValueTo(1.0f, 1.0f, m_a);
    const Sequence first = m_engine.NewSequence().Append(shared);
    const Sequence second = m_engine.NewSequence().Append(played).Append(shared);
    second.Append(second);
    // The three refused appends add no length to the second sequence, and the first one keeps the
    // shared tween.
    EXPECT_EQ(second.Duration(), 0.0f);
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "the tween already played or is inside another sequence"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "a sequence cannot contain itself"));
}

TEST_F(SequenceTest, NestedSequencesRunOnTheirParentsTimeline) {
    const Sequence inner = m_engine.NewSequence()
                               .AppendCallback(Recorder("inner start"))
                               .Append(ValueTo(1.0f, 0.5f, m_a))
                               .AppendCallback(Recorder("inner end"));
    // The inner sequence is placed at 0.25, so its own time 0 to 0.5 maps to 0.25 to 0.75 of the
    // outer one. It no longer runs by itself from the moment it is appended.
    m_engine.NewSequence().AppendInterval(0.25f).Append(inner).AppendCallback(Recorder("outer end"));
    Values seen;
    for (int i = 0; i < 3; ++i) {
        Step(0.25f);
        seen.push_back(m_a);
    }
    EXPECT_EQ(seen, (Values{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(m_events, (Events{"inner start@0.25", "inner end@0.75", "outer end@0.75"}));
    // The outer timeline has already reached its end at 0.75, so killing the inner one through its
    // old handle must do no harm and leave nothing active.
    inner.Kill();
    EXPECT_TRUE(m_engine.ActiveCount() == 0u);
}

TEST_F(SequenceTest, NestedTweensRunTheirOwnCallbacks) {
    m_engine.NewSequence()
        .AppendInterval(0.25f)
        .Append(ValueTo(1.0f, 0.25f, m_a).OnStart(Recorder("fade in starts")).OnComplete(Recorder("fade in done")))
        .OnComplete(Recorder("sequence done"));
    Steps(2, 0.25f);
    EXPECT_EQ(m_events, (Events{"fade in starts@0.25", "fade in done@0.5", "sequence done@0.5"}));
}

struct SequenceLoopCase {
    std::string_view m_name;
    int m_loops;
    LoopType m_type;
    // The number of entries also sets how many steps the test takes.
    Values m_values; // of the child after each step of 0.25 s
    Events m_events;
};

class SequenceLoopTest : public TweenFixture, public testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoopTest, LoopsReplayTheTimeline) {
    const SequenceLoopCase& row = GetParam();
    // One pass lasts 0.5 s, with a callback at each edge. A step that lands exactly on the end of
    // a pass reports "end" and "loop", while the "zero" of the next pass waits for the following
    // step.
    m_engine.NewSequence()
        .InsertCallback(0.0f, Recorder("zero"))
        .Append(ValueTo(1.0f, 0.5f))
        .AppendCallback(Recorder("end"))
        .SetLoops(row.m_loops, row.m_type)
        .OnStepComplete(Recorder("loop"))
        .OnComplete(Recorder("Complete"));
    Values seen;
    for (std::size_t i = 0; i < row.m_values.size(); ++i) {
        Step(0.25f);
        seen.push_back(m_value);
    }
    EXPECT_EQ(seen, row.m_values);
    EXPECT_EQ(m_events, row.m_events);
}

// In the yoyo row the second pass runs backwards, so "zero" comes at its end and "end" is not
// repeated at the turn. The incremental row starts its second pass from 1 and reaches 2. The
// endless row needs a fifth step to show the third pass starting, and it has no "Complete".
INSTANTIATE_TEST_SUITE_P(
    Table, SequenceLoopTest,
    testing::Values(
        SequenceLoopCase{"Restart",
                         2,
                         LoopType::Restart,
                         {0.5f, 1.0f, 0.5f, 1.0f},
                         {"zero@0.25", "end@0.5", "loop@0.5", "zero@0.75", "end@1", "loop@1", "Complete@1"}},
        SequenceLoopCase{"Yoyo",
                         2,
                         LoopType::Yoyo,
                         {0.5f, 1.0f, 0.5f, 0.0f},
                         {"zero@0.25", "end@0.5", "loop@0.5", "zero@1", "loop@1", "Complete@1"}},
        SequenceLoopCase{"Incremental",
                         2,
                         LoopType::Incremental,
                         {0.5f, 1.0f, 1.5f, 2.0f},
                         {"zero@0.25", "end@0.5", "loop@0.5", "zero@0.75", "end@1", "loop@1", "Complete@1"}},
        SequenceLoopCase{"Endless",
                         -1,
                         LoopType::Restart,
                         {0.5f, 1.0f, 0.5f, 1.0f, 0.5f},
                         {"zero@0.25", "end@0.5", "loop@0.5", "zero@0.75", "end@1", "loop@1", "zero@1.25"}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(SequenceTest, AnEndlessIncrementalSpinAddsItsTurnEveryLoop) {
    // Starting at 10 makes the gain per loop 100 - 10 = 90, not the end value of 100.
    float offset = 10.0f;
    m_engine.NewSequence()
        .Append(ValueTo(100.0f, 0.5f, offset))
        .AppendInterval(1.0f)
        .SetLoops(-1, LoopType::Incremental);
    Values seen;
    for (int i = 0; i < 7; ++i) {
        Step(0.5f);
        seen.push_back(offset);
    }
    // A loop lasts 1.5 s, which is three steps: the turn takes the first and the interval holds
    // the value for two. Hence 100, then 190, then 280, each seen three times until the run stops.
    EXPECT_EQ(seen, (Values{100.0f, 100.0f, 100.0f, 190.0f, 190.0f, 190.0f, 280.0f}));
}

TEST_F(SequenceTest, AnEndlessFlickerRunsUntilKilledAndItsKillHookRestores) {
    bool visible = true;
    // The lambdas hold visible by reference, so the flicker must not be stepped once the test has
    // returned; the kill at the end sees to that.
    const Sequence flicker = m_engine.NewSequence()
                                 .AppendCallback([&] {
                                     visible = false;
                                     Record("off");
                                 })
                                 .AppendInterval(0.125f)
                                 .AppendCallback([&] {
                                     visible = true;
                                     Record("on");
                                 })
                                 .AppendInterval(0.125f)
                                 .SetLoops(-1)
                                 .OnKill([&] { visible = true; });
    // One loop is 0.25 s, so the "off" of the second loop is due at 0.25 but shows in the update
    // after it, at 0.3125. All these times are sums of powers of two and thus exact in float.
    Steps(6, 0.0625f);
    EXPECT_EQ(m_events, (Events{"off@0.0625", "on@0.125", "off@0.3125", "on@0.375"}));
    Step(0.125f); // the end of the second loop: its "on" holds until the third loop begins
    EXPECT_TRUE(visible);
    Step(0.0625f);
    EXPECT_FALSE(visible);
    // Killed in the "off" half, where just the kill hook can make it visible again.
    flicker.Kill();
    EXPECT_TRUE(visible);
}

TEST_F(SequenceTest, AnUnsetEaseBendsTheWholeTimelineAsOutQuadAndNoEaseLeavesItLinear) {
    // The sequence's ease bends its time before the child sees it: OutQuad turns 0.5 into 1 - 0.5²
    // = 0.75, and the child, itself linear, then stands at 0.75. Setting Ease::Unset explicitly is
    // thus not the same as setting no ease.
    m_engine.NewSequence().Append(ValueTo(1.0f, 1.0f, m_a)).SetEase(Ease::Unset);
    m_engine.NewSequence().Append(ValueTo(1.0f, 1.0f, m_b));
    Step(0.5f);
    EXPECT_FLOAT_EQ(m_a, 0.75f);
    EXPECT_FLOAT_EQ(m_b, 0.5f);
}

struct SequenceKillCase {
    std::string_view m_name;
    KillMode m_mode;
    float m_text; // where the two fades back to rest (0) stand after the kill
    float m_background;
    Events m_events;
};

class SequenceKillTest : public TweenFixture, public testing::WithParamInterface<SequenceKillCase> {};

TEST_P(SequenceKillTest, KillCompletingPutsEveryStepAtItsEndWithoutRunningStepCallbacks) {
    const SequenceKillCase& row = GetParam();
    float text = 1.0f;
    float background = 1.0f;
    const Sequence flash = m_engine.NewSequence()
                               .AppendInterval(0.25f)
                               .Append(ValueTo(0.0f, 0.5f, text))
                               .Join(ValueTo(0.0f, 0.5f, background))
                               .AppendCallback(Recorder("step"))
                               .OnComplete(Recorder("Complete"))
                               .OnKill(Recorder("Kill"));
    // The kill comes at 0.125, before the fades begin at 0.25. Complete must therefore bring even
    // steps that have not started to their end values.
    Step(0.125f);
    flash.Kill(row.m_mode);
    // Steps once more so that anything still running after the kill would show up in the values or
    // events.
    Step(0.125f);
    EXPECT_EQ(text, row.m_text);
    EXPECT_EQ(background, row.m_background);
    EXPECT_EQ(m_events, row.m_events);
    EXPECT_FALSE(flash.IsActive());
}

// With Complete, the sequence's own OnComplete and then OnKill run, but "step" is missing because
// the callbacks on the timeline are skipped. Stop leaves the values alone and runs just OnKill.
INSTANTIATE_TEST_SUITE_P(
    Table, SequenceKillTest,
    testing::Values(SequenceKillCase{"Stop", KillMode::Stop, 1.0f, 1.0f, {"Kill@0.125"}},
                    SequenceKillCase{"Complete", KillMode::Complete, 0.0f, 0.0f, {"Complete@0.125", "Kill@0.125"}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(SequenceTest, TimeScaleUnscaledUpdateAndDelayMoveTheWholeTimeline) {
    m_engine.NewSequence().AppendInterval(1.0f).AppendCallback(Recorder("half speed")).SetTimeScale(0.5f);
    m_engine.NewSequence().AppendInterval(0.5f).AppendCallback(Recorder("real time")).SetUpdate(UpdateType::Unscaled);
    m_engine.NewSequence().AppendCallback(Recorder("delayed")).SetDelay(0.75f);
    // The first argument is scaled time and the second unscaled. Only the unscaled sequence moves
    // here, and its event is stamped 0 because the recorder reads the scaled clock.
    Step(0.0f, 0.5f);
    Steps(4, 0.5f);
    // The 0.75 delay ends between two steps of 0.5, so the callback appears at 1. The interval of
    // 1 at half speed takes 2.
    EXPECT_EQ(m_events, (Events{"real time@0", "delayed@1", "half speed@2"}));
}

TEST_F(SequenceTest, ANestedTweensDelayTakesRoomOnTheTimeline) {
    // The child occupies 0.25 of delay plus 0.25 of play, so the appended callback lands at 0.5.
    m_engine.NewSequence().Append(ValueTo(1.0f, 0.25f).SetDelay(0.25f)).AppendCallback(Recorder("after"));
    Step(0.25f);
    EXPECT_EQ(m_value, 0.0f);
    Step(0.25f);
    EXPECT_EQ(m_value, 1.0f);
    EXPECT_EQ(m_events, (Events{"after@0.5"}));
}

TEST_F(SequenceTest, PrependPushesEverythingLater) {
    // The later prepend goes in front of the earlier one: the tween takes 0 to 0.25, the interval
    // 0.25 to 0.5, and "b" moves from 0 to 0.5.
    m_engine.NewSequence().AppendCallback(Recorder("b")).PrependInterval(0.25f).Prepend(ValueTo(1.0f, 0.25f));
    Step(0.25f);
    EXPECT_EQ(m_value, 1.0f);
    EXPECT_TRUE(m_events.empty());
    Step(0.25f);
    EXPECT_EQ(m_events, (Events{"b@0.5"}));
}

TEST_F(SequenceTest, APausedStepIsPlayedLaterAndItsLastOnCompleteWins) {
    float up = 0.0f;
    const Sequence closing = m_engine.NewSequence();
    // Paused before the first step, so the sequence neither plays nor closes itself to the steps
    // added further down.
    closing.Pause();
    const Sequence opening =
        m_engine.NewSequence().Append(ValueTo(1.0f, 0.5f, up)).AppendCallback([closing] { closing.Play(); });
    // Built after the opening: the closing's fade-out, an action joined at its start, and two end actions.
    closing.Append(ValueTo(0.0f, 0.5f, up))
        .Join(m_engine.NewSequence().AppendCallback(Recorder("during end")))
        .OnComplete(Recorder("first end"))
        .OnComplete(Recorder("second end"));
    Steps(2, 0.25f);
    EXPECT_EQ(up, 1.0f);
    // The opening's callback resumes the closing at 0.5, but the closing makes no progress in that
    // same update; its first step is logged at 0.75.
    EXPECT_TRUE(m_events.empty());
    Steps(2, 0.25f);
    EXPECT_EQ(up, 0.0f);
    // OnComplete replaces the earlier handler instead of adding one, so "first end" is absent.
    EXPECT_EQ(m_events, (Events{"during end@0.75", "second end@1"}));
    EXPECT_FALSE(opening.IsActive());
}

TEST_F(SequenceTest, GotoPlacesTheStepsWithoutRunningTheirCallbacks) {
    const Sequence sequence = m_engine.NewSequence()
                                  .AppendCallback(Recorder("begin"))
                                  .Append(ValueTo(1.0f, 0.5f, m_a))
                                  .InsertCallback(0.4f, Recorder("passed"))
                                  .Append(ValueTo(1.0f, 0.5f, m_b))
                                  .AppendCallback(Recorder("end"));
    // Position 0.75 is past the end of the m_a tween and halfway through the m_b tween, which runs
    // from 0.5 to 1.
    sequence.Goto(0.75f);
    EXPECT_EQ(m_a, 1.0f);
    EXPECT_FLOAT_EQ(m_b, 0.5f);
    EXPECT_TRUE(m_events.empty());
    Step(0.25f);
    // The callbacks that were jumped over are not made up for later. "end" is stamped 0.25 because
    // the jump moves the sequence, not the engine's clock.
    EXPECT_EQ(m_events, (Events{"end@0.25"}));
}

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceEndsTheStepThere) {
    // Declared before it is assigned so that the lambda can capture it by reference and find the
    // finished handle when it runs.
    Sequence sequence;
    sequence = m_engine.NewSequence()
                   .Append(ValueTo(1.0f, 1.0f))
                   .InsertCallback(0.5f, [&] { sequence.Kill(); })
                   .InsertCallback(0.5f, Recorder("after the kill"))
                   .OnKill(Recorder("Kill"));
    // Both callbacks are due at 0.5 and the kill was added first, so the second must not run. The
    // tween keeps the 0.5 it had reached, and the third step changes nothing.
    Steps(3, 0.25f);
    EXPECT_EQ(m_events, (Events{"Kill@0.5"}));
    EXPECT_FLOAT_EQ(m_value, 0.5f);
}

TEST_F(SequenceTest, AThrowingStepIsLoggedAndTheTimelineGoesOn) {
    LogCapture capture;
    m_engine.NewSequence()
        .AppendCallback([] { throw std::runtime_error("bad step"); })
        .AppendCallback(Recorder("next step"))
        .OnComplete(Recorder("Complete"));
    // The sequence has no length, so one step of zero time runs both callbacks and completes it,
    // in spite of the exception from the first.
    Step(0.0f);
    EXPECT_EQ(m_events, (Events{"next step@0", "Complete@0"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "the sequence callback threw (bad step)"));
}

struct Image {
    float m_alpha{1.0f};
};

TEST_F(SequenceTest, AStepWhoseTargetDiedIsSkippedAndTheRestCarriesOn) {
    auto image = std::make_shared<Image>();
    // The lambdas capture the raw pointer so that they do not keep the image alive. After the
    // reset they must not be called again, and that includes the child's OnComplete, which writes
    // through the same pointer.
    Image* raw = image.get();
    m_engine.NewSequence()
        .Append(m_engine.To([raw] { return raw->m_alpha; }, [raw](float a_v) { raw->m_alpha = a_v; }, 0.0f, 1.0f)
                    .SetLiveness(image)
                    .OnComplete([raw] { raw->m_alpha = -1.0f; }))
        .Join(ValueTo(1.0f, 1.0f))
        .OnComplete(Recorder("Complete"));
    Step(0.25f);
    image.reset();
    // The dead step still keeps its place: the joined tween plays on to its end at 1 and the
    // sequence completes.
    Steps(3, 0.25f);
    EXPECT_EQ(m_value, 1.0f);
    EXPECT_EQ(m_events, (Events{"Complete@1"}));
}

TEST_F(SequenceTest, ASequenceWhoseOwnerDiedIsKilledSilently) {
    auto owner = std::make_shared<Image>();
    const Sequence sequence = m_engine.NewSequence()
                                  .AppendInterval(0.5f)
                                  .AppendCallback(Recorder("step"))
                                  .SetLiveness(owner)
                                  .OnKill(Recorder("Kill"));
    Step(0.25f);
    owner.reset();
    // Would carry the timeline to 0.75, past the callback at 0.5. With the owner gone neither that
    // callback nor OnKill may run, since either could refer to the owner.
    Step(0.5f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(m_events.empty());
}

} // namespace
} // namespace engine::tween
