/*
 * Tests when destroyed objects and components go away and which hooks they still get. In a scene,
 * Destroy marks its target and leaves the work to the end of a frame, a delay is counted on the
 * scaled clock, and DestroyImmediate acts at once unless a frame is running. The tests build
 * objects, empty the record with Take, ask for destruction, step the runtime and compare the hooks
 * or what is left of the scene.
 */
#include "engine/core/DestroyQueue.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

using Entries = std::vector<std::string>;

class DestroyQueueTest : public test::RuntimeFixture {
protected:
    test::RecordingComponent& Quiet(SceneObject& a_object) {
        test::RecordingComponent& recorder = AddRecorder(a_object);
        // Leaves out the per-frame entries; OnFirstRun and the enable, disable and destroy hooks
        // are still recorded.
        recorder.SetRecordSteps(false);
        return recorder;
    }
};

TEST_F(DestroyQueueTest, DestroyDuringTheFrameWalkSkipsTheRestOfTheTargetsSteps) {
    SceneObject& first = ActiveScene().CreateObject("First");
    SceneObject& second = ActiveScene().CreateObject("Second");
    test::RecordingComponent& destroyer = AddRecorder(first);
    AddRecorder(second);
    // Gets both first runs out of the way before the handler is set.
    m_runtime.Step();
    m_record.Take();
    destroyer.On("OnFrame", [&second] { Destroy(second); });

    m_runtime.Step();

    // Second had its fixed step before the call. After it, it gets neither OnFrame nor
    // OnAfterFrame, and its OnDisable waits until First has finished the frame.
    EXPECT_EQ(m_record.Take(), (Entries{"First.OnPhysicsStep", "Second.OnPhysicsStep", "First.OnFrame",
                                        "First.OnAfterFrame", "Second.OnDisable", "Second.OnDestroy"}));
    EXPECT_EQ(ActiveScene().RootCount(), 1u);
}

TEST_F(DestroyQueueTest, DestroyingAChildAndThenItsParentRunsEachHookOnce) {
    SceneObject& parent = ActiveScene().CreateObject("Parent");
    SceneObject& child = parent.CreateChild("Child");
    Quiet(parent);
    Quiet(child);
    m_record.Take();

    Destroy(child);
    // The child is now covered twice, by its own request and as part of the parent, but must get
    // each hook only once.
    Destroy(parent);
    Destroy(parent); // a second call changes nothing
    m_runtime.Step();

    EXPECT_EQ(m_record.Take(), (Entries{"Child.OnDisable", "Parent.OnDisable", "Child.OnDestroy", "Parent.OnDestroy"}));
    EXPECT_EQ(ActiveScene().RootCount(), 0u);
}

TEST_F(DestroyQueueTest, DestroyRequestedByAnOnDestroyRunsInTheSameStage) {
    SceneObject& first = ActiveScene().CreateObject("First");
    SceneObject& second = ActiveScene().CreateObject("Second");
    // Asks for another destruction while the queue is being worked off; a single Step must deal
    // with both.
    Quiet(first).On("OnDestroy", [&second] { Destroy(second); });
    Quiet(second);
    m_record.Take();

    Destroy(first);
    m_runtime.Step();

    // First is destroyed before its first run, which is skipped.
    EXPECT_EQ(m_record.Take(), (Entries{"Second.OnFirstRun", "First.OnDisable", "First.OnDestroy", "Second.OnDisable",
                                        "Second.OnDestroy"}));
    EXPECT_EQ(ActiveScene().RootCount(), 0u);
}

TEST_F(DestroyQueueTest, DestroyingOnlyAComponentLeavesItsObject) {
    SceneObject& object = ActiveScene().CreateObject("Holder");
    test::RecordingComponent& doomed = AddRecorder(object, "doomed");
    AddRecorder(object, "kept").SetRecordSteps(false);
    doomed.SetRecordSteps(false);
    m_record.Take();

    // Takes effect on the component alone: it loses its first run, while kept still gets one in
    // the same frame.
    Destroy(doomed);
    m_runtime.Step();

    EXPECT_EQ(m_record.Take(), (Entries{"kept.OnFirstRun", "doomed.OnDisable", "doomed.OnDestroy"}));
    EXPECT_EQ(object.ComponentCount(), 1u);
    EXPECT_FALSE(object.IsDestroyed());
}

struct DelayCase {
    std::string m_name;
    double m_delay;
    double m_timeScale;
    int m_framesAlive; // frames at 1/60 s after which the object is still there
};

void PrintTo(const DelayCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class DestroyDelayTest : public DestroyQueueTest, public testing::WithParamInterface<DelayCase> {};

TEST_P(DestroyDelayTest, LivesUntilTheDelayHasPassedOnTheScaledClock) {
    const DelayCase& row = GetParam();
    m_runtime.GetClock().SetTimeScale(row.m_timeScale);
    SceneObject& object = ActiveScene().CreateObject("Effect");
    Quiet(object);
    const Ref<SceneObject> handle(object);
    m_record.Take();

    Destroy(object, row.m_delay);
    // For HalfSecond, 29 frames leave the object alive and the 30th ends it, 30/60 s being the
    // delay. At half speed a frame adds only 1/120 s, so it takes 60. For OneFrame no frames run
    // here and the next Step ends it.
    m_runtime.RunFrames(row.m_framesAlive - 1);
    EXPECT_TRUE(handle);
    m_runtime.Step();

    EXPECT_EQ(handle, nullptr);
    // A waiting object runs normally, so its OnFirstRun is there, even with a delay of one frame.
    EXPECT_EQ(m_record.Take(), (Entries{"Effect.OnFirstRun", "Effect.OnDisable", "Effect.OnDestroy"}));
}

INSTANTIATE_TEST_SUITE_P(Table, DestroyDelayTest,
                         testing::Values(DelayCase{"HalfSecond", 0.5, 1.0, 30}, DelayCase{"OneFrame", 1.0 / 60, 1.0, 1},
                                         DelayCase{"HalfSecondAtHalfSpeed", 0.5, 0.5, 60}),
                         [](const testing::TestParamInfo<DelayCase>& a_info) { return a_info.param.m_name; });

TEST_F(DestroyQueueTest, DelayedDestroyWaitsForeverWhileTimeIsFrozen) {
    m_runtime.GetClock().SetTimeScale(0.0);
    SceneObject& object = ActiveScene().CreateObject("Frozen");
    const Ref<SceneObject> handle(object);

    Destroy(object, 0.1);
    // Half a second of frames adds nothing at scale 0, so the 0.1 s never run out.
    m_runtime.RunFrames(30);

    EXPECT_TRUE(handle);
}

TEST_F(DestroyQueueTest, DestroyImmediateRunsAtOnceOutsideAFrameAndDefersInside) {
    SceneObject& now = ActiveScene().CreateObject("Now");
    SceneObject& later = ActiveScene().CreateObject("Later");
    Quiet(now);
    // Inside a frame the call is put off to the end of the frame, so the object outlives its own
    // hook, and a warning is logged.
    AddRecorder(later).On("OnFrame", [&later] { DestroyImmediate(later); });
    m_record.Take();
    LogCapture capture;

    DestroyImmediate(now);
    EXPECT_EQ(m_record.Take(), (Entries{"Now.OnDisable", "Now.OnDestroy"}));
    EXPECT_EQ(ActiveScene().RootCount(), 1u);

    m_runtime.Step();

    EXPECT_EQ(m_record.Take(), (Entries{"Later.OnFirstRun", "Later.OnFrame", "Later.OnDisable", "Later.OnDestroy"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "DestroyImmediate of \"Later\" during a frame"));
}

TEST_F(DestroyQueueTest, ATransformCannotBeDestroyedOnItsOwn) {
    LogCapture capture;
    SceneObject& object = ActiveScene().CreateObject("Holder");

    Destroy(object.GetTransform());
    m_runtime.Step();

    EXPECT_FALSE(object.IsDestroyed());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "The transform of \"Holder\" cannot be destroyed"));
}

TEST_F(DestroyQueueTest, ADestroyedObjectCannotMoveNorTakeMovedChildren) {
    LogCapture capture;
    SceneObject& doomed = ActiveScene().CreateObject("Doomed");
    SceneObject& other = ActiveScene().CreateObject("Other");
    SceneObject& child = doomed.CreateChild("Child");
    // Only marked: no frame runs in this test, so the references stay usable below.
    Destroy(doomed);

    // The child was not passed to Destroy itself, but it is part of the doomed tree and cannot be
    // moved out.
    EXPECT_FALSE(child.SetParent(&other));
    EXPECT_FALSE(other.SetParent(&doomed));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "SetParent of \"Doomed/Child\" refused"));
}

TEST_F(DestroyQueueTest, ObjectsBuiltUnderADoomedObjectGetNoHooksAndGoWithIt) {
    SceneObject& doomed = ActiveScene().CreateObject("Doomed");
    // Builds a child while the tree is already being taken down. It gets no OnCreate or OnEnable
    // and is removed with its parent.
    Quiet(doomed).On("OnDisable", [this, &doomed] { Quiet(doomed.CreateChild("Late")); });
    m_record.Take();

    Destroy(doomed);
    m_runtime.Step();

    EXPECT_EQ(m_record.Take(), (Entries{"Doomed.OnDisable", "Doomed.OnDestroy"}));
    EXPECT_EQ(ActiveScene().RootCount(), 0u);
}

TEST_F(DestroyQueueTest, DestroyOnATemplateFreesAChildAtOnceAndMarksTheRoot) {
    SceneObject prefab("Prefab");
    SceneObject& part = prefab.CreateChild("Part");
    const Ref<SceneObject> partHandle(part);
    Quiet(part);

    Destroy(part);
    // The prefab is a local variable of the test, so it is only marked; the child belongs to the
    // tree and is freed without a frame.
    Destroy(prefab);

    EXPECT_EQ(partHandle, nullptr);
    EXPECT_EQ(prefab.ChildCount(), 0u);
    EXPECT_TRUE(prefab.IsDestroyed());
    EXPECT_TRUE(m_record.Take().empty());
}

} // namespace
} // namespace engine
