/*
 * Checks the frame loop: the order of stages in one frame, fixed physics steps, scaled and
 * unscaled time, stop requests, systems, scene loading and teardown. Recorders on scene objects
 * and small test systems write into one shared record, and a test compares its entries after
 * stepping the runtime by hand. Since setup also leaves entries, tests empty the record with Take
 * before the part they examine. Tests about teardown or several runtimes build their own instead
 * of using the fixture's.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

using test::HookRecord;
using test::RecordingComponent;
using Entries = std::vector<std::string>;

// Writes the stage it runs at into the record.
class StageRecorder : public ISystem {
public:
    explicit StageRecorder(HookRecord& a_record) : m_record(a_record) {}
    // One instance can be registered for many stages, and the stage name in the entry tells its
    // runs apart.
    void Run(FrameStage a_stage) override { m_record.Add("system." + std::string(FrameStageName(a_stage))); }

private:
    HookRecord& m_record;
};

// A component whose routines mark the routine and end-of-frame stages.
class StageRoutines : public CopyableComponent<StageRoutines> {
public:
    explicit StageRoutines(HookRecord& a_record) : m_record(&a_record) {}
    // Both routines run to their first wait within this call, so their entries come from the next
    // frame if it is called between frames.
    void StartMarks() {
        StartRoutine(NextFrameMark());
        StartRoutine(EndOfFrameMark());
    }

private:
    Routine NextFrameMark() {
        co_await wait::NextFrame{};
        m_record->Add("routine.NextFrame");
    }
    Routine EndOfFrameMark() {
        co_await wait::EndOfFrame{};
        m_record->Add("routine.EndOfFrame");
    }

    HookRecord* m_record;
};

class RuntimeTest : public test::RuntimeFixture {};

TEST_F(RuntimeTest, OneFrameRunsItsStagesInOrder) {
    // Registers one system at every stage listed, so each stage leaves an entry after the work the
    // runtime does there itself.
    m_runtime.AddSystem<StageRecorder>({FrameStage::PostedTasks, FrameStage::Input, FrameStage::Physics,
                                        FrameStage::FrameSteps, FrameStage::Routines, FrameStage::Tweens,
                                        FrameStage::AfterFrame, FrameStage::EndOfFrame, FrameStage::Destroys},
                                       m_record);
    SceneObject& object = ActiveScene().CreateObject("A");
    RecordingComponent& recorder = AddRecorder(object);
    StageRoutines& routines = object.AddComponent<StageRoutines>(m_record);
    SceneObject& doomed = ActiveScene().CreateObject("Doomed");
    // Keeps this object's step hooks out of the record, while its disable and destroy hooks are
    // still written.
    AddRecorder(doomed).SetRecordSteps(false);
    m_runtime.Step(); // the first runs
    m_record.Take();
    routines.StartMarks(); // between frames: both waits are met in the next one
    // Asked for in the after-frame stage, so the hooks of the doomed object must wait for the
    // destroy stage at the end of the same frame.
    recorder.On("OnAfterFrame", [&doomed] { Destroy(doomed); });
    m_runtime.MainThread().Post([this] { m_record.Add("task.1"); });
    m_runtime.MainThread().Post([this] { m_record.Add("task.2"); });

    // 0.02 s is the length of one fixed step, so OnPhysicsStep appears once.
    m_runtime.Step(0.02);

    // Within a stage the runtime's own work comes first and the system after it: both tasks run
    // before system.PostedTasks, and A.OnFrame before system.FrameSteps.
    EXPECT_EQ(m_record.Take(),
              (Entries{"task.1", "task.2", "system.PostedTasks", "system.Input", "A.OnPhysicsStep", "system.Physics",
                       "A.OnFrame", "system.FrameSteps", "routine.NextFrame", "system.Routines", "system.Tweens",
                       "A.OnAfterFrame", "system.AfterFrame", "routine.EndOfFrame", "system.EndOfFrame",
                       "Doomed.OnDisable", "Doomed.OnDestroy", "system.Destroys"}));
}

// One row of the physics table: the length of each frame in real seconds, and the fixed steps
// expected in the frame at the same position.
struct PhysicsCase {
    std::string m_name;
    std::vector<double> m_frameDeltas;
    double m_timeScale;
    std::vector<int> m_expectedSteps;
};

void PrintTo(const PhysicsCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class PhysicsStepCountTest : public test::RuntimeFixture, public testing::WithParamInterface<PhysicsCase> {};

TEST_P(PhysicsStepCountTest, RunsAsManyFixedStepsAsScaledTimeAllows) {
    const PhysicsCase& row = GetParam();
    int steps = 0;
    RecordingComponent& recorder = AddRecorder(ActiveScene().CreateObject("Body"));
    recorder.SetRecordSteps(false);
    recorder.On("OnPhysicsStep", [&steps] {
        // Inside a physics step DeltaTime is the fixed step, whatever the length or scale of the
        // surrounding frame.
        EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
        ++steps;
    });
    m_runtime.Step(0.0); // the first run, so that every later frame can step physics
    m_runtime.GetClock().SetTimeScale(row.m_timeScale);
    std::vector<int> perFrame;
    for (const double delta : row.m_frameDeltas) {
        steps = 0;
        m_runtime.Step(delta);
        perFrame.push_back(steps);
    }
    EXPECT_EQ(perFrame, row.m_expectedSteps);
}

// Scaled time adds up, each full 0.02 s becomes a step and the rest carries over. In UnevenFrames,
// 0.05 gives 2 steps and leaves 0.01; adding 0.03 gives 2 and leaves nothing; 0.01 and 0.001 give
// none; 0.011 + 0.049 = 0.06 gives 3. At half scale a 0.04 frame counts as 0.02, so 1 step. An
// uncapped one-second frame would need 50 steps, but the cap on the frame's delta limits it to 16.
INSTANTIATE_TEST_SUITE_P(
    Table, PhysicsStepCountTest,
    testing::Values(
        PhysicsCase{"SixtyFps", {1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60}, 1.0, {0, 1, 1, 1, 1, 1}},
        PhysicsCase{"UnevenFrames", {0.05, 0.03, 0.01, 0.001, 0.049}, 1.0, {2, 2, 0, 0, 3}},
        PhysicsCase{"ExactMultiples", {0.02, 0.04, 0.1}, 1.0, {1, 2, 5}},
        PhysicsCase{"HalfTimeScale", {0.04, 0.04, 0.02, 0.02}, 0.5, {1, 1, 0, 1}},
        PhysicsCase{"ZeroTimeScaleFreezesPhysics", {0.1, 0.1}, 0.0, {0, 0}},
        PhysicsCase{"LongFrameIsCappedAtTheMaximumDelta", {1.0}, 1.0, {16}}),
    [](const testing::TestParamInfo<PhysicsCase>& a_info) { return a_info.param.m_name; });

TEST_F(RuntimeTest, TimeScaleZeroFreezesScaledTimeButFramesRun) {
    m_runtime.GetClock().SetTimeScale(0.0);
    int frames = 0;
    AddRecorder(ActiveScene().CreateObject("A")).On("OnFrame", [&frames] { ++frames; });

    m_runtime.RunFrames(3);

    EXPECT_EQ(frames, 3);
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    // Three frames of 1/60 s, or 0.05 s, pass on the unscaled clocks although the scaled clock
    // stays at zero.
    EXPECT_NEAR(Time::UnscaledTime(), 3.0 / 60.0, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 3.0 / 60.0, 1e-6);
}

TEST_F(RuntimeTest, AdvanceSecondsEndsExactlyAtTheTimeAsked) {
    m_runtime.AdvanceSeconds(0.5 + 1.0 / 120.0);

    // 30 full frames cover the half second, and a shortened 31st of 1/120 s covers the rest, so
    // the run does not overshoot.
    EXPECT_EQ(Time::FrameCount(), 31);
    EXPECT_NEAR(Time::TimeAsDouble(), 0.5 + 1.0 / 120.0, 1e-9);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0 / 120.0, 1e-6);
}

// Asks the runtime to stop in the frame whose OnFrame sees a_frame.
void StopAtFrame(Runtime& a_runtime, RecordingComponent& a_recorder, int a_frame) {
    // The callback keeps a reference to the runtime, which must outlive the recorder.
    a_recorder.On("OnFrame", [&a_runtime, a_frame] {
        if (Time::FrameCount() == a_frame) a_runtime.RequestStop();
    });
}

TEST_F(RuntimeTest, AStopEndsRunFramesAfterTheFrameThatAsked) {
    StopAtFrame(m_runtime, AddRecorder(ActiveScene().CreateObject("A")), 3);

    m_runtime.RunFrames(10);

    EXPECT_TRUE(m_runtime.StopRequested());
    EXPECT_EQ(Time::FrameCount(), 3);
    // The stop request stays in force: both loops return at once, and the frame count remains 3.
    m_runtime.RunFrames(5);
    m_runtime.AdvanceSeconds(1.0);
    EXPECT_EQ(Time::FrameCount(), 3) << "a stopped runtime runs no frame loop again";
}

TEST_F(RuntimeTest, AStopEndsAdvanceSecondsBeforeTheTimeAsked) {
    StopAtFrame(m_runtime, AddRecorder(ActiveScene().CreateObject("A")), 2);

    m_runtime.AdvanceSeconds(1.0);

    EXPECT_EQ(Time::FrameCount(), 2);
    // Only the two frames that ran have moved the clock, so it reads about 0.033 s and not the
    // second asked for.
    EXPECT_NEAR(Time::TimeAsDouble(), 2.0 / 60.0, 1e-9);
}

class ThrowingSystem : public ISystem {
public:
    void Run(FrameStage) override { throw std::runtime_error("system broke"); }
};

TEST_F(RuntimeTest, ExceptionInSystemOrPostedTaskIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    m_runtime.AddSystem<ThrowingSystem>({FrameStage::Input});
    // Two failures in one frame, in a posted task and in a system. Each is caught on its own, so
    // both are logged and OnFrame still runs.
    m_runtime.MainThread().Post([] { throw std::runtime_error("task broke"); });
    int frames = 0;
    AddRecorder(ActiveScene().CreateObject("A")).On("OnFrame", [&frames] { ++frames; });

    m_runtime.Step();

    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(capture.Contains(
        LogLevel::Error, "Exception in Input stage of engine::(anonymous namespace)::ThrowingSystem: system broke"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "task broke"));
}

TEST_F(RuntimeTest, GetSystemFindsTheOwnedSystemByType) {
    StageRecorder& added = m_runtime.AddSystem<StageRecorder>({FrameStage::Tweens}, m_record);

    EXPECT_EQ(m_runtime.GetSystem<StageRecorder>(), &added);
    // Asking for a type that was never added answers null instead of throwing.
    EXPECT_EQ(m_runtime.GetSystem<RuntimeTest>(), nullptr);
}

// Writes its name into a shared list when it ends.
class EndingSystem : public ISystem {
public:
    EndingSystem(std::vector<std::string>& a_ended, std::string a_name) : m_ended(a_ended), m_name(std::move(a_name)) {}
    // Runs while the runtime is being destroyed, so the list must be declared before the runtime
    // and outlive it.
    ~EndingSystem() override { m_ended.push_back(m_name); }
    void Run(FrameStage) override {}

private:
    std::vector<std::string>& m_ended;
    std::string m_name;
};

TEST(RuntimeSystemsTest, SystemsEndNewestFirstSoEachMayUseTheEarlierOnesToTheEnd) {
    std::vector<std::string> ended;
    {
        Runtime runtime;
        // An empty stage list is allowed: the runtime owns the system and ends it in turn, but
        // runs it at no stage.
        runtime.AddSystem<EndingSystem>({}, ended, "sdk");
        runtime.AddSystem<EndingSystem>({FrameStage::Tweens}, ended, "user of the sdk");
    }

    // The system added first ends last, so a later system may still use an earlier one in its
    // destructor.
    EXPECT_EQ(ended, (Entries{"user of the sdk", "sdk"}));
}

TEST_F(RuntimeTest, LoadSceneTearsDownTheOldSceneAndBuildsTheNamedOne) {
    // The builder captures this fixture, so it is unregistered at the end of the test.
    SceneRegistry::Register("RuntimeTest.Next", [this](Scene& a_scene) { AddRecorder(a_scene.CreateObject("New")); });
    AddRecorder(ActiveScene().CreateObject("Old"));
    m_record.Take();

    // Called between frames, so the switch is complete when the call returns.
    m_runtime.LoadScene("RuntimeTest.Next");

    EXPECT_EQ(ActiveScene().Name(), "RuntimeTest.Next");
    // The old scene is torn down in full before the builder of the new one runs, so their objects
    // never overlap.
    EXPECT_EQ(m_record.Take(), (Entries{"Old.OnDisable", "Old.OnDestroy", "New.OnCreate", "New.OnEnable"}));
    EXPECT_NE(FindObject("New"), nullptr);
    EXPECT_EQ(FindObject("Old"), nullptr);
    SceneRegistry::Unregister("RuntimeTest.Next");
}

TEST_F(RuntimeTest, LoadSceneDuringAFrameWaitsForTheFrameToEnd) {
    SceneRegistry::Register("RuntimeTest.Later", [](Scene&) {});
    RecordingComponent& recorder = AddRecorder(ActiveScene().CreateObject("Old"));
    recorder.On("OnFrame", [this] { m_runtime.LoadScene("RuntimeTest.Later"); });
    m_record.Take();

    m_runtime.Step();

    // OnAfterFrame still follows the request: the old scene finishes its frame before its disable
    // and destroy hooks run.
    EXPECT_EQ(m_record.Take(),
              (Entries{"Old.OnFirstRun", "Old.OnFrame", "Old.OnAfterFrame", "Old.OnDisable", "Old.OnDestroy"}));
    EXPECT_EQ(ActiveScene().Name(), "RuntimeTest.Later");
    SceneRegistry::Unregister("RuntimeTest.Later");
}

TEST_F(RuntimeTest, LoadingAnUnknownSceneThrows) {
    EXPECT_THROW(m_runtime.LoadScene("RuntimeTest.Missing"), std::invalid_argument);
    // The failed load leaves the current scene in place, still active under its own name.
    EXPECT_EQ(ActiveScene().Name(), "Untitled");
}

TEST(RuntimeLifetimeTest, TeardownRunsDisableAndDestroyForEveryObjectAndClearsCurrent) {
    HookRecord record;
    {
        Runtime runtime;
        const RuntimeScope scope(runtime);
        SceneObject& root = runtime.ActiveScene().CreateObject("Root");
        root.AddComponent<RecordingComponent>(record);
        root.CreateChild("Child").AddComponent<RecordingComponent>(record).On("OnDestroy", [&record] {
            // Teardown hooks still reach the statics.
            record.Add("frame " + std::to_string(Time::FrameCount()));
        });
        runtime.Step();
        record.Take();
    }
    // Teardown goes over the tree twice, first disabling everything and then destroying it, with
    // children before parents both times. "frame 1" shows that the clock can still be read from
    // inside a destroy hook.
    EXPECT_EQ(record.Take(),
              (Entries{"Child.OnDisable", "Root.OnDisable", "Child.OnDestroy", "frame 1", "Root.OnDestroy"}));
    // With no current runtime, CurrentOrNull answers null, while the Time statics throw.
    EXPECT_EQ(Runtime::CurrentOrNull(), nullptr);
    EXPECT_THROW((void)Time::DeltaTime(), std::logic_error);
}

TEST(RuntimeLifetimeTest, OnlyOneRuntimeIsCurrentAtATime) {
    Runtime first;
    Runtime second;
    const RuntimeScope scope(first);

    // A second scope is refused while the first lives, and the failed attempt does not replace the
    // current runtime.
    EXPECT_THROW(RuntimeScope{second}, std::logic_error);
    EXPECT_EQ(&Runtime::Current(), &first);
}

TEST(RuntimeLifetimeTest, RejectsNegativeOrEndlessDeltas) {
    Runtime runtime;

    // The limits differ: Step accepts a delta of zero and the time scale may be zero, but the
    // standing frame length must be above zero.
    EXPECT_THROW(runtime.Step(-0.1), std::invalid_argument);
    EXPECT_THROW(runtime.SetFrameDelta(0.0), std::invalid_argument);
    EXPECT_THROW(runtime.AdvanceSeconds(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(runtime.GetClock().SetTimeScale(-1.0), std::invalid_argument);
}

} // namespace
} // namespace engine
