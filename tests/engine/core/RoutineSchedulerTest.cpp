/*
 * Checks when coroutine routines resume, when they end and in what order their frames are
 * destroyed. StartRoutine runs the body at once up to its first wait, and each later frame resumes
 * the routines whose wait is over. The table test notes the frame number in which each kind of
 * wait is passed. The later tests place a sentinel inside the coroutine, so the shared record
 * shows exactly when its frame goes away, whether through stopping, deactivation, destruction, an
 * exception or the end of the runtime.
 */
#include "engine/core/RoutineScheduler.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Time.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

using test::HookRecord;
using Frames = std::vector<std::int64_t>;

// A component to run routines on.
class RoutineHost : public CopyableComponent<RoutineHost> {};

// Records when the routine frame that holds it goes away.
class FrameSentinel {
public:
    FrameSentinel(HookRecord* a_record, std::string a_name) : m_record(a_record), m_name(std::move(a_name)) {}
    // Runs when the coroutine ends or when its suspended frame is destroyed, so the record must
    // outlive every routine that holds a sentinel.
    ~FrameSentinel() { m_record->Add(m_name + " frame destroyed"); }
    // Copying is off so that one coroutine frame reports its end exactly once.
    FrameSentinel(const FrameSentinel&) = delete;
    FrameSentinel& operator=(const FrameSentinel&) = delete;

private:
    HookRecord* m_record;
    std::string m_name;
};

// An operation that finishes at a given frame.
class FinishesAtFrame : public IAsyncOperation {
public:
    explicit FinishesAtFrame(std::int64_t a_frame) : m_frame(a_frame) {}
    // Compares with >= so the operation stays done in later frames, even if nobody asked in the
    // exact one.
    [[nodiscard]] bool IsDone() const override { return Time::FrameCount() >= m_frame; }

private:
    std::int64_t m_frame;
};

Routine Mark(Frames* a_frames) {
    a_frames->push_back(Time::FrameCount());
    co_return;
}

// The first wait is met in frame 1 and the second in frame 2, so a routine started before frame 1
// notes 2.
Routine TwoFrames(Frames* a_frames) {
    co_await wait::NextFrame{};
    co_await wait::NextFrame{};
    a_frames->push_back(Time::FrameCount());
}

Routine WaitNextFrame(Frames* a_frames) {
    co_await wait::NextFrame{};
    a_frames->push_back(Time::FrameCount());
}
Routine WaitEndOfFrame(Frames* a_frames) {
    co_await wait::EndOfFrame{};
    a_frames->push_back(Time::FrameCount());
}
Routine WaitHalfSecond(Frames* a_frames) {
    co_await wait::Seconds{0.5};
    a_frames->push_back(Time::FrameCount());
}
Routine WaitZeroSeconds(Frames* a_frames) {
    co_await wait::Seconds{0.0};
    a_frames->push_back(Time::FrameCount());
}
Routine WaitHalfRealSecond(Frames* a_frames) {
    co_await wait::RealSeconds{0.5};
    a_frames->push_back(Time::FrameCount());
}
Routine WaitUntilFrameTen(Frames* a_frames) {
    co_await wait::Until{[] { return Time::FrameCount() >= 10; }};
    a_frames->push_back(Time::FrameCount());
}
Routine WaitWhileBeforeFrameFive(Frames* a_frames) {
    co_await wait::While{[] { return Time::FrameCount() < 5; }};
    a_frames->push_back(Time::FrameCount());
}
// The condition holds at the first check, so the routine does not suspend and finishes inside
// StartRoutine, while the frame count is still 0.
Routine WaitUntilAlreadyTrue(Frames* a_frames) {
    co_await wait::Until{[] { return true; }};
    a_frames->push_back(Time::FrameCount());
}
// The second routine begins in the frame where the first ends, without a wait between them, which
// gives {2, 2}.
Routine WaitNested(Frames* a_frames) {
    co_await TwoFrames(a_frames);
    co_await Mark(a_frames);
}
Routine WaitAsync(Frames* a_frames) {
    co_await wait::For(std::make_shared<FinishesAtFrame>(7));
    a_frames->push_back(Time::FrameCount());
}

// One row of the wait table. An empty expected list means the routine must still be waiting when
// the run is over.
struct WaitCase {
    std::string m_name;
    Routine (*m_routine)(Frames*);
    double m_timeScale;
    Frames m_expected;
};

void PrintTo(const WaitCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class RoutineWaitTest : public test::RuntimeFixture, public testing::WithParamInterface<WaitCase> {};

// Started between frames, before frame 1, at 60 frames per second; the routine notes the frame it passes
// its wait in.
TEST_P(RoutineWaitTest, ResumesInTheExpectedFrame) {
    const WaitCase& row = GetParam();
    // Set before the routine starts, so the whole wait is measured at this scale.
    m_runtime.GetClock().SetTimeScale(row.m_timeScale);
    RoutineHost& host = ActiveScene().CreateObject("Host").AddComponent<RoutineHost>();
    Frames frames;

    host.StartRoutine(row.m_routine(&frames));
    // Two seconds of frames, twice what the slowest row that finishes needs (frame 60), so an
    // empty result is not just a run cut short.
    m_runtime.RunFrames(120);

    EXPECT_EQ(frames, row.m_expected);
    // A routine that never passed its wait is still waiting.
    EXPECT_EQ(m_runtime.Routines().RunningCount(), row.m_expected.empty() ? 1u : 0u);
}

// Half a second at 60 frames per second takes 30 frames. At half speed each frame adds only 1/120
// s of scaled time, so the same wait takes 60, and at scale zero it never ends. Real seconds
// ignore the scale and stay at 30. A wait of zero seconds still suspends once and is passed in
// frame 1.
INSTANTIATE_TEST_SUITE_P(Table, RoutineWaitTest,
                         testing::Values(WaitCase{"NextFrame", &WaitNextFrame, 1.0, {1}},
                                         WaitCase{"EndOfFrame", &WaitEndOfFrame, 1.0, {1}},
                                         WaitCase{"SecondsAtFullSpeed", &WaitHalfSecond, 1.0, {30}},
                                         WaitCase{"SecondsAtHalfSpeed", &WaitHalfSecond, 0.5, {60}},
                                         WaitCase{"SecondsFrozenAtTimeScaleZero", &WaitHalfSecond, 0.0, {}},
                                         WaitCase{"ZeroSecondsLastsIntoTheNextFrame", &WaitZeroSeconds, 1.0, {1}},
                                         WaitCase{"RealSecondsIgnoreTimeScaleZero", &WaitHalfRealSecond, 0.0, {30}},
                                         WaitCase{"RealSecondsIgnoreHalfSpeed", &WaitHalfRealSecond, 0.5, {30}},
                                         WaitCase{"Until", &WaitUntilFrameTen, 1.0, {10}},
                                         WaitCase{"While", &WaitWhileBeforeFrameFive, 1.0, {5}},
                                         WaitCase{"UntilAlreadyMetDoesNotSuspend", &WaitUntilAlreadyTrue, 1.0, {0}},
                                         WaitCase{"NestedRoutinesRunInTurn", &WaitNested, 1.0, {2, 2}},
                                         WaitCase{"AsyncOperation", &WaitAsync, 1.0, {7}}),
                         [](const testing::TestParamInfo<WaitCase>& a_info) { return a_info.param.m_name; });

class RoutineSchedulerTest : public test::RuntimeFixture {
protected:
    // Endless routine that leaves one entry per frame, so it goes away only by being stopped. The
    // coroutine reaches m_record through the fixture, which therefore has to outlive it.
    Routine Tick(std::string a_name) {
        const FrameSentinel sentinel(&m_record, a_name);
        while (true) {
            co_await wait::NextFrame{};
            m_record.Add(a_name + " " + std::to_string(Time::FrameCount()));
        }
    }

    SceneObject& m_object{ActiveScene().CreateObject("Host")};
    // Declared after m_object because members are initialised in declaration order and this one
    // uses it.
    RoutineHost& m_host{m_object.AddComponent<RoutineHost>()};
};

TEST_F(RoutineSchedulerTest, DeactivatingTheObjectStopsAndDestroysTheRoutine) {
    m_host.StartRoutine(Tick("tick"));
    m_runtime.Step();
    m_object.SetActive(false);
    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"tick 1", "tick frame destroyed"}));

    // Activating again does not bring the routine back, since its frame is already destroyed; it
    // would have to be started anew.
    m_object.SetActive(true);
    m_runtime.RunFrames(2);

    EXPECT_TRUE(m_record.Take().empty());
}

TEST_F(RoutineSchedulerTest, DeactivatingAParentStopsTheRoutinesBelow) {
    SceneObject& child = m_object.CreateChild("Child");
    child.AddComponent<RoutineHost>().StartRoutine(Tick("child"));

    // No frame has run yet, but the sentinel already exists because StartRoutine ran the body up
    // to its first wait.
    m_object.SetActive(false);

    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"child frame destroyed"}));
}

TEST_F(RoutineSchedulerTest, DisablingTheComponentKeepsItsRoutinesRunning) {
    m_host.StartRoutine(Tick("tick"));
    // Disabling only affects the component's own hooks. Deactivating the object is what stops
    // routines.
    m_host.SetEnabled(false);

    m_runtime.RunFrames(2);

    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"tick 1", "tick 2"}));
}

TEST_F(RoutineSchedulerTest, DestroyingTheComponentOrObjectStopsTheRoutineAtTheCall) {
    m_host.StartRoutine(Tick("component"));
    RoutineHost& other = m_object.CreateChild("Other").AddComponent<RoutineHost>();
    other.StartRoutine(Tick("object"));

    Destroy(m_host);
    Destroy(other.Object());

    // Checked before any Step: the routines stop inside Destroy and do not wait for the frame's
    // destroy stage.
    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"component frame destroyed", "object frame destroyed"}));
    m_runtime.RunFrames(2);
    EXPECT_TRUE(m_record.Take().empty());
}

TEST_F(RoutineSchedulerTest, StopRoutineStopsOnlyThatOne) {
    const RoutineHandle first = m_host.StartRoutine(Tick("first"));
    m_host.StartRoutine(Tick("second"));

    // The handle picks out one routine of the host, whose frame is destroyed within this call,
    // ahead of the "second 1" entry.
    m_host.StopRoutine(first);
    m_runtime.Step();
    m_host.StopAllRoutines();

    EXPECT_EQ(m_record.Take(),
              (std::vector<std::string>{"first frame destroyed", "second 1", "second frame destroyed"}));
}

TEST_F(RoutineSchedulerTest, ARoutineThatStopsItselfIsNotResumedAgain) {
    // Takes its pointers as parameters rather than captures: parameters are copied into the
    // coroutine frame, while captures live in the lambda object, which the frame does not keep
    // alive.
    auto selfStopping = [](RoutineHost* a_host, HookRecord* a_record) -> Routine {
        const FrameSentinel sentinel(a_record, "self");
        co_await wait::NextFrame{};
        // The routine is running, so its frame cannot be destroyed here. It goes on to its next
        // wait and is destroyed there, which is why "after stop" is recorded but "resumed after
        // stop" is not.
        a_host->StopAllRoutines();
        a_record->Add("after stop");
        co_await wait::NextFrame{};
        a_record->Add("resumed after stop");
    };
    m_host.StartRoutine(selfStopping(&m_host, &m_record));

    m_runtime.RunFrames(3);

    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"after stop", "self frame destroyed"}));
}

TEST_F(RoutineSchedulerTest, ARoutineThatDestroysItsObjectEndsAtItsNextWait) {
    auto selfDestroying = [](RoutineHost* a_host, HookRecord* a_record) -> Routine {
        const FrameSentinel sentinel(a_record, "doomed");
        co_await wait::NextFrame{};
        // Same rule as for stopping itself: the code after the call still runs, and the frame goes
        // at the next wait. The host pointer is not used after this line.
        Destroy(a_host->Object());
        a_record->Add("destroy called");
        co_await wait::NextFrame{};
        a_record->Add("resumed after destroy");
    };
    m_host.StartRoutine(selfDestroying(&m_host, &m_record));

    m_runtime.RunFrames(3);

    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"destroy called", "doomed frame destroyed"}));
    EXPECT_EQ(ActiveScene().RootCount(), 0u);
}

// Waits far longer than the tests run, so it is still suspended when its parent is stopped or the
// runtime ends.
Routine LongChild(HookRecord* a_record) {
    const FrameSentinel sentinel(a_record, "child");
    co_await wait::Seconds{10.0};
}

Routine ParentOfLongChild(HookRecord* a_record) {
    const FrameSentinel sentinel(a_record, "parent");
    // The nested routine is a temporary in this coroutine's frame, made after the sentinel.
    // Destruction runs in reverse, so "child" is recorded before "parent".
    co_await LongChild(a_record);
}

TEST_F(RoutineSchedulerTest, StoppingAParentRoutineDestroysTheNestedOneToo) {
    m_host.StartRoutine(ParentOfLongChild(&m_record));

    m_host.StopAllRoutines();

    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"child frame destroyed", "parent frame destroyed"}));
}

TEST_F(RoutineSchedulerTest, AnExceptionEndsThatRoutineOnlyAndIsLogged) {
    LogCapture capture;
    auto failing = []() -> Routine {
        co_await wait::NextFrame{};
        throw std::runtime_error("routine broke");
    };
    m_host.StartRoutine(failing());
    m_host.StartRoutine(Tick("healthy"));

    m_runtime.RunFrames(2);

    EXPECT_TRUE(capture.Contains(
        LogLevel::Error,
        "Exception in a routine of engine::(anonymous namespace)::RoutineHost on \"Host\": routine broke"));
    // Both frames are present, so the throw in frame 1 did not cost the other routine its turn in
    // the same pass.
    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"healthy 1", "healthy 2"}));
    EXPECT_EQ(m_runtime.Routines().RunningCount(), 1u);
}

Routine FailingChild() {
    co_await wait::NextFrame{};
    throw std::runtime_error("nested broke");
}

Routine ParentOfFailingChild(HookRecord* a_record) {
    // An exception from the nested routine comes out of this wait. Nothing catches it here, so the
    // parent ends too and its entry is never written.
    co_await FailingChild();
    a_record->Add("parent went on");
}

TEST_F(RoutineSchedulerTest, AnExceptionInANestedRoutineEndsTheWholeRoutine) {
    LogCapture capture;
    m_host.StartRoutine(ParentOfFailingChild(&m_record));

    m_runtime.RunFrames(2);

    EXPECT_TRUE(capture.Contains(LogLevel::Error, "nested broke"));
    EXPECT_TRUE(m_record.Take().empty());
    EXPECT_EQ(m_runtime.Routines().RunningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, StartingOnAnInactiveObjectWarnsAndReturnsAnEmptyHandle) {
    LogCapture capture;
    m_object.SetActive(false);

    // The refused routine is destroyed without having begun. Had the body started, its sentinel
    // would have left an entry.
    const RoutineHandle handle = m_host.StartRoutine(Tick("never"));

    EXPECT_FALSE(handle);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Routine not started"));
    EXPECT_TRUE(m_record.Take().empty()); // the body never ran; its frame went with the Routine
    EXPECT_EQ(m_runtime.Routines().RunningCount(), 0u);
}

Routine WaitForFlag(const bool* a_flag, HookRecord* a_record) {
    co_await wait::Until{[a_flag] { return *a_flag; }};
    a_record->Add("waiter " + std::to_string(Time::FrameCount()));
}

Routine StartWaiterThenRaiseFlag(RoutineHost* a_host, bool* a_flag, HookRecord* a_record) {
    co_await wait::NextFrame{};
    a_record->Add("starter " + std::to_string(Time::FrameCount()));
    // Started while the flag is still false, so the new routine suspends on its condition. With
    // the flag raised first, it would pass straight through and record "waiter 1".
    a_host->StartRoutine(WaitForFlag(a_flag, a_record));
    *a_flag = true; // met already, but the new routine is first checked by the next pass
}

TEST_F(RoutineSchedulerTest, ARoutineStartedDuringThePassIsCheckedFromTheNextPass) {
    bool flag = false;
    m_host.StartRoutine(StartWaiterThenRaiseFlag(&m_host, &flag, &m_record));

    m_runtime.RunFrames(2);

    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"starter 1", "waiter 2"}));
}

TEST(RoutineTeardownTest, TheRuntimesEndDestroysEveryRoutineFrame) {
    // Declared outside the block because the sentinels write to it while the runtime is being torn
    // down.
    HookRecord record;
    {
        Runtime runtime;
        const RuntimeScope scope(runtime);
        RoutineHost& host = runtime.ActiveScene().CreateObject("Host").AddComponent<RoutineHost>();
        host.StartRoutine(ParentOfLongChild(&record));
        runtime.Step();
        EXPECT_TRUE(record.Entries().empty());
    }
    EXPECT_EQ(record.Take(), (std::vector<std::string>{"child frame destroyed", "parent frame destroyed"}));
}

Routine WaitTwoFrames() {
    co_await wait::NextFrame{};
    co_await wait::EndOfFrame{};
}

// Mixes a timed wait, a nested routine and an end-of-frame wait, so that running to the end has to
// get past each of these kinds.
Routine ThreeSteps(std::vector<int>* a_steps) {
    a_steps->push_back(1);
    co_await wait::Seconds{5.0};
    a_steps->push_back(2);
    co_await WaitTwoFrames();
    a_steps->push_back(3);
}

TEST(RoutineTest, RunToEndPerformsEveryStepWithinTheCallWithoutARuntime) {
    std::vector<int> steps;
    Routine routine = ThreeSteps(&steps);

    // Returns with all three steps done: the five seconds are not waited for, and no runtime
    // exists that could supply frames or a clock.
    routine.RunToEnd();

    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace engine
