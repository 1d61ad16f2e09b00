/*
 * Checks which hooks a component receives, and in which order, as objects are created, switched on
 * and off, stepped, instantiated and destroyed. A RecordingComponent writes its hooks as
 * "name.Hook" into a shared HookRecord, and Take returns the entries and empties the record. The
 * table cases run a scenario against the runtime and compare the whole record with the expected
 * list; the tests after the table cover hooks that throw or that change the active state while
 * hooks are being delivered.
 */
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace engine {
namespace {

using test::HookRecord;
using test::RecordingComponent;
using Entries = std::vector<std::string>;

struct HookCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    std::string m_name;
    std::function<void(Runtime&, HookRecord&)> m_scenario;
    Entries m_expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case
// instead of the raw bytes.
void PrintTo(const HookCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class HookOrderTest : public test::RuntimeFixture, public testing::WithParamInterface<HookCase> {};

TEST_P(HookOrderTest, DeliversHooksInOrder) {
    const HookCase& row = GetParam();
    row.m_scenario(m_runtime, m_record);
    // Objects local to a scenario, such as a prefab, are gone by now, so hooks from their
    // destruction would show up here as well.
    EXPECT_EQ(m_record.Take(), row.m_expected);
}

// A free function, because the table's scenarios get the runtime and the record as arguments and
// have no fixture to call.
RecordingComponent& Recorder(SceneObject& a_object, HookRecord& a_record) {
    return a_object.AddComponent<RecordingComponent>(a_record);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HookOrderTest,
    testing::Values(HookCase{"AddToActiveObjectThenTwoFrames",
                             [](Runtime& a_runtime, HookRecord& a_record) {
                                 // The object is active, so OnCreate and OnEnable run while the
                                 // component is being added; OnFirstRun waits for the first frame.
                                 Recorder(a_runtime.ActiveScene().CreateObject("A"), a_record);
                                 a_runtime.RunFrames(2); // 1/60 s each: no fixed step in the first, one in the second
                             },
                             {"A.OnCreate", "A.OnEnable", "A.OnFirstRun", "A.OnFrame", "A.OnAfterFrame",
                              "A.OnPhysicsStep", "A.OnFrame", "A.OnAfterFrame"}},
                    HookCase{"AddToInactiveObjectWaitsForActivation",
                             [](Runtime& a_runtime, HookRecord& a_record) {
                                 SceneObject& object = a_runtime.ActiveScene().CreateObject("A");
                                 object.SetActive(false);
                                 Recorder(object, a_record);
                                 // A whole frame passes while the object is inactive and must
                                 // leave nothing ahead of the marker: even OnCreate waits for
                                 // activation.
                                 a_runtime.Step();
                                 a_record.Add("activate");
                                 object.SetActive(true);
                             },
                             {"activate", "A.OnCreate", "A.OnEnable"}},
                    HookCase{"DisabledComponentIsCreatedButNotEnabled",
                             [](Runtime& a_runtime, HookRecord& a_record) {
                                 auto component = std::make_unique<RecordingComponent>(a_record);
                                 // Done before attaching, since adding to an active object would
                                 // otherwise run OnEnable at once.
                                 component->SetEnabled(false);
                                 SceneObject& object = a_runtime.ActiveScene().CreateObject("A");
                                 Component& attached = object.AttachComponent(std::move(component));
                                 // Shows that a disabled component gets no OnFirstRun; no frame
                                 // follows the enabling, so the list ends at OnEnable.
                                 a_runtime.Step();
                                 attached.SetEnabled(true);
                             },
                             {"A.OnCreate", "A.OnEnable"}},
                    HookCase{"DeactivationDisablesChildrenFirstActivationEnablesParentFirst",
                             [](Runtime& a_runtime, HookRecord& a_record) {
                                 SceneObject& parent = a_runtime.ActiveScene().CreateObject("P");
                                 SceneObject& child = parent.CreateChild("C");
                                 Recorder(parent, a_record);
                                 Recorder(child, a_record);
                                 Recorder(child.CreateChild("G"), a_record);
                                 // Drops the entries made while building the tree, leaving just
                                 // the two walks: G, C, P on deactivation and P, C, G on
                                 // activation.
                                 a_record.Take();
                                 parent.SetActive(false);
                                 parent.SetActive(true);
                             },
                             {"G.OnDisable", "C.OnDisable", "P.OnDisable", "P.OnEnable", "C.OnEnable", "G.OnEnable"}},
                    HookCase{"InactiveChildStaysQuietWhenItsParentToggles",
                             [](Runtime& a_runtime, HookRecord& a_record) {
                                 SceneObject& parent = a_runtime.ActiveScene().CreateObject("P");
                                 SceneObject& child = parent.CreateChild("C");
                                 child.SetActive(false);
                                 Recorder(parent, a_record);
                                 Recorder(child, a_record);
                                 parent.SetActive(false);
                                 parent.SetActive(true);
                                 // The child's own flag kept it out of both parent toggles, so its
                                 // OnCreate comes only now, under a parent that is already active.
                                 child.SetActive(true);
                             },
                             {"P.OnCreate", "P.OnEnable", "P.OnDisable", "P.OnEnable", "C.OnCreate", "C.OnEnable"}},
                    HookCase{"InstantiateUnderInactiveParentDefersHooks",
                             [](Runtime& a_runtime, HookRecord& a_record) {
                                 // Belongs to no scene, so adding recorders to it raises no hooks.
                                 SceneObject prefab("Prefab");
                                 Recorder(prefab, a_record);
                                 Recorder(prefab.CreateChild("Part"), a_record);
                                 SceneObject& parent = a_runtime.ActiveScene().CreateObject("Parent");
                                 parent.SetActive(false);
                                 a_runtime.Instantiate(prefab, &parent);
                                 a_record.Add("activate");
                                 // The walk finishes OnCreate and OnEnable on one object before it
                                 // goes on to that object's child, so the clone's root is enabled
                                 // before Part is created.
                                 parent.SetActive(true);
                             },
                             {"activate", "Prefab(Clone).OnCreate", "Prefab(Clone).OnEnable", "Part.OnCreate",
                              "Part.OnEnable"}},
                    HookCase{"EnabledFlagGatesStepsAndRaisesEnableDisable",
                             [](Runtime& a_runtime, HookRecord& a_record) {
                                 RecordingComponent& recorder =
                                     Recorder(a_runtime.ActiveScene().CreateObject("A"), a_record);
                                 a_runtime.Step();
                                 recorder.SetEnabled(false);
                                 // The frame run while disabled leaves no entry, and OnFirstRun
                                 // does not come again after enabling.
                                 a_runtime.Step();
                                 recorder.SetEnabled(true);
                                 a_runtime.Step();
                             },
                             {"A.OnCreate", "A.OnEnable", "A.OnFirstRun", "A.OnFrame", "A.OnAfterFrame", "A.OnDisable",
                              "A.OnEnable", "A.OnPhysicsStep", "A.OnFrame", "A.OnAfterFrame"}},
                    HookCase{"FirstRunHappensOnceAcrossReactivation",
                             [](Runtime& a_runtime, HookRecord& a_record) {
                                 SceneObject& object = a_runtime.ActiveScene().CreateObject("A");
                                 // Keeps the per-frame entries out of the record; OnFirstRun is
                                 // still recorded.
                                 Recorder(object, a_record).SetRecordSteps(false);
                                 a_runtime.Step();
                                 object.SetActive(false);
                                 object.SetActive(true);
                                 a_runtime.Step();
                             },
                             {"A.OnCreate", "A.OnEnable", "A.OnFirstRun", "A.OnDisable", "A.OnEnable"}},
                    HookCase{"ComponentAddedDuringFrameRunsFirstInNextFrame",
                             [](Runtime& a_runtime, HookRecord& a_record) {
                                 SceneObject& object = a_runtime.ActiveScene().CreateObject("A");
                                 RecordingComponent& first = object.AddComponent<RecordingComponent>(a_record, "first");
                                 first.SetRecordSteps(false);
                                 // Adds the second component in the middle of the first frame. Its
                                 // OnCreate and OnEnable come at once, and the second frame is
                                 // there to give it its OnFirstRun.
                                 first.On("OnFirstRun", [&object, &a_record] {
                                     object.AddComponent<RecordingComponent>(a_record, "late").SetRecordSteps(false);
                                 });
                                 a_runtime.RunFrames(2);
                             },
                             {"first.OnCreate", "first.OnEnable", "first.OnFirstRun", "late.OnCreate", "late.OnEnable",
                              "late.OnFirstRun"}},
                    HookCase{"DestroyInFrameStepRunsDisableAndDestroyAtFrameEnd",
                             [](Runtime& a_runtime, HookRecord& a_record) {
                                 SceneObject& object = a_runtime.ActiveScene().CreateObject("A");
                                 RecordingComponent& recorder = Recorder(object, a_record);
                                 Recorder(object.CreateChild("B"), a_record);
                                 // Destroy only marks the tree here: B loses its OnFrame and both
                                 // lose OnAfterFrame. At the end of the frame OnDisable runs on B
                                 // and then A, and only after that OnDestroy in the same order.
                                 recorder.On("OnFrame", [&object] { Destroy(object); });
                                 a_runtime.RunFrames(2);
                             },
                             {"A.OnCreate", "A.OnEnable", "B.OnCreate", "B.OnEnable", "A.OnFirstRun", "B.OnFirstRun",
                              "A.OnFrame", "B.OnDisable", "A.OnDisable", "B.OnDestroy", "A.OnDestroy"}},
                    HookCase{"DestroyOfAnObjectNeverActiveRunsNoHooks",
                             [](Runtime& a_runtime, HookRecord& a_record) {
                                 SceneObject& object = a_runtime.ActiveScene().CreateObject("A");
                                 object.SetActive(false);
                                 Recorder(object, a_record);
                                 // OnCreate never ran, so there is no OnDisable or OnDestroy to
                                 // match it.
                                 Destroy(object);
                                 a_runtime.Step();
                             },
                             Entries{}},
                    HookCase{"FocusAndPauseReachEnabledComponents",
                             [](Runtime& a_runtime, HookRecord& a_record) {
                                 Recorder(a_runtime.ActiveScene().CreateObject("A"), a_record);
                                 SceneObject& inactive = a_runtime.ActiveScene().CreateObject("B");
                                 inactive.SetActive(false);
                                 Recorder(inactive, a_record);
                                 // Delivered during the call itself; no frame is run, so
                                 // OnFirstRun does not appear.
                                 a_runtime.NotifyPause(true);
                                 a_runtime.NotifyFocus(false);
                             },
                             {"A.OnCreate", "A.OnEnable", "A.OnPause(true)", "A.OnFocus(false)"}},
                    HookCase{"TemplateObjectsReceiveNoHooks",
                             [](Runtime& a_runtime, HookRecord& a_record) {
                                 SceneObject prefab("Prefab");
                                 Recorder(prefab, a_record);
                                 // Toggling raises no hooks on an object that is in no scene, and
                                 // neither does the frame after it.
                                 prefab.SetActive(false);
                                 prefab.SetActive(true);
                                 a_runtime.Step();
                             },
                             Entries{}}),
    [](const testing::TestParamInfo<HookCase>& a_info) { return a_info.param.m_name; });

class ComponentTest : public test::RuntimeFixture {};

TEST_F(ComponentTest, ExceptionInHookIsLoggedAndTheNextComponentStillRuns) {
    LogCapture capture;
    SceneObject& object = ActiveScene().CreateObject("Thrower");
    // The recorder notes the hook before it calls the handler, so the throwing OnFrame still has
    // its entry. The exception ends that one hook: the same component goes on to OnAfterFrame.
    AddRecorder(object, "first").On("OnFrame", [] { throw std::runtime_error("boom"); });
    AddRecorder(object, "second");
    m_record.Take();

    m_runtime.Step();

    EXPECT_EQ(m_record.Take(), (Entries{"first.OnFirstRun", "second.OnFirstRun", "first.OnFrame", "second.OnFrame",
                                        "first.OnAfterFrame", "second.OnAfterFrame"}));
    // The message names the object, not the label "first" given to the recorder.
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "Exception in OnFrame of engine::test::RecordingComponent on \"Thrower\": boom"));
}

TEST_F(ComponentTest, ExceptionInOnCreateStillEnablesTheComponent) {
    LogCapture capture;
    SceneObject& object = ActiveScene().CreateObject("A");
    // Built by hand so that the handler is in place before OnCreate; AddComponent on an active
    // object would already have run it.
    auto component = std::make_unique<RecordingComponent>(m_record);
    component->On("OnCreate", [] { throw std::invalid_argument("bad setup"); });
    object.AttachComponent(std::move(component));

    EXPECT_EQ(m_record.Take(), (Entries{"A.OnCreate", "A.OnEnable"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "OnCreate"));
}

TEST_F(ComponentTest, DisablingItselfInOnEnableEndsDisabled) {
    SceneObject& object = ActiveScene().CreateObject("A");
    // Holds back OnCreate and OnEnable until the handler below is set.
    object.SetActive(false);
    RecordingComponent& recorder = AddRecorder(object);
    // Runs inside the OnEnable call. The change still has to produce its OnDisable, and the
    // following frame must bring no OnFirstRun.
    recorder.On("OnEnable", [&recorder] { recorder.SetEnabled(false); });

    object.SetActive(true);
    m_runtime.Step();

    EXPECT_EQ(m_record.Take(), (Entries{"A.OnCreate", "A.OnEnable", "A.OnDisable"}));
    EXPECT_FALSE(recorder.IsActiveAndEnabled());
}

TEST_F(ComponentTest, DeactivatingTheObjectFromOnEnableStopsTheRestOfTheWalk) {
    SceneObject& parent = ActiveScene().CreateObject("P");
    parent.SetActive(false);
    SceneObject& child = parent.CreateChild("C");
    // Switches the parent off while SetActive(true) is still on its way down the tree. The walk
    // must notice this before it reaches C, which would otherwise get OnCreate and OnEnable under
    // an inactive parent.
    AddRecorder(parent).On("OnEnable", [&parent] { parent.SetActive(false); });
    AddRecorder(child);

    parent.SetActive(true);

    EXPECT_EQ(m_record.Take(), (Entries{"P.OnCreate", "P.OnEnable", "P.OnDisable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
}

} // namespace
} // namespace engine
