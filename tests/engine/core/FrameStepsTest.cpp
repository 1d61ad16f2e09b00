/*
 * Checks which components the runtime visits for each step hook. A component joins a walk only
 * when its class overrides that hook, so the tests count the walks and then step the runtime to
 * see which hooks really ran. The shared record gives the order of the calls. Subclasses, copies,
 * components attached without their class and disabled components are the cases where this
 * bookkeeping could go astray.
 */
#include "engine/core/FrameSteps.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/core/RecordingComponent.h"

namespace engine::test {
namespace {

// Does something only in its frame step.
class FrameOnly : public CopyableComponent<FrameOnly> {
public:
    // Without a record the frame step still runs but writes nothing.
    explicit FrameOnly(HookRecord* a_record = nullptr) : m_record(a_record) {}

protected:
    void OnFrame() override {
        if (m_record != nullptr) m_record->Add(Object().Name() + ".OnFrame");
    }

    HookRecord* m_record;
};

// A subclass that does not name itself to CopyableComponent: its own overrides still count.
class FrameAndAfterFrame : public FrameOnly {
public:
    using FrameOnly::FrameOnly;

protected:
    // Needs a record that is not null.
    void OnAfterFrame() override { m_record->Add(Object().Name() + ".OnAfterFrame"); }
};

class FrameStepsTest : public RuntimeFixture {
protected:
    // How many components the runtime would visit for the hook at this moment.
    [[nodiscard]] std::size_t Walked(StepHook a_hook) { return m_runtime.Steps().Count(a_hook); }
};

// Both classes override the frame step, which gives 2; the other steps are overridden by the
// recorder alone, which gives 1.
TEST_F(FrameStepsTest, EachWalkHoldsOnlyTheComponentsWhoseClassOverridesItsHook) {
    SceneObject& object = ActiveScene().CreateObject("Spinner");
    object.AddComponent<FrameOnly>(&m_record);
    AddRecorder(object);

    EXPECT_EQ(Walked(StepHook::Frame), 2u);
    EXPECT_EQ(Walked(StepHook::AfterFrame), 1u);
    EXPECT_EQ(Walked(StepHook::PhysicsStep), 1u);
    EXPECT_EQ(Walked(StepHook::Focus), 1u);
    EXPECT_EQ(Walked(StepHook::Pause), 1u);
    // Every new component is due its first run, which opens its other steps.
    EXPECT_EQ(Walked(StepHook::FirstRun), 2u);
}

// The first step carries out the due first run and the frame step together, so two steps give two
// entries.
TEST_F(FrameStepsTest, AComponentThatOverridesNoFirstRunStillHasItsFrameStepsFromTheFirstFrame) {
    ActiveScene().CreateObject("Spinner").AddComponent<FrameOnly>(&m_record);
    m_runtime.Step();
    m_runtime.Step();
    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"Spinner.OnFrame", "Spinner.OnFrame"}));
    EXPECT_EQ(Walked(StepHook::FirstRun), 0u) << "the first run is due once";
}

TEST_F(FrameStepsTest, ASubclassKeepsTheOverridesOfItsOwnClass) {
    ActiveScene().CreateObject("Both").AddComponent<FrameAndAfterFrame>(&m_record);
    m_runtime.Step();
    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"Both.OnFrame", "Both.OnAfterFrame"}));
}

TEST_F(FrameStepsTest, AComponentAttachedWithoutItsClassJoinsEveryWalk) {
    SceneObject& object = ActiveScene().CreateObject("Loose");
    object.AttachComponent(std::make_unique<FrameAndAfterFrame>(&m_record));
    // The class overrides no pause hook, yet it is counted: where the class is not known, no walk
    // may be ruled out. The extra calls do nothing, as the record below shows.
    EXPECT_EQ(Walked(StepHook::Pause), 1u);
    m_runtime.Step();
    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{"Loose.OnFrame", "Loose.OnAfterFrame"}));
}

TEST_F(FrameStepsTest, CopiesKeepTheHooksOfTheirClass) {
    // Stands outside the scene, so only its copy is stepped.
    SceneObject original("Original");
    original.AddComponent<FrameOnly>(&m_record);
    SceneObject& copy = m_runtime.Instantiate(original, nullptr);
    EXPECT_EQ(Walked(StepHook::AfterFrame), 0u);
    m_runtime.Step();
    EXPECT_EQ(m_record.Take(), (std::vector<std::string>{copy.Name() + ".OnFrame"}));
}

TEST_F(FrameStepsTest, DisablingLeavesEveryWalkAndAFirstRunNotYetHadWaitsForTheNextEnable) {
    SceneObject& object = ActiveScene().CreateObject("Spinner");
    RecordingComponent& recorder = AddRecorder(object);
    // Silences the frame and physics steps, leaving just the life-cycle hooks in the record.
    recorder.SetRecordSteps(false);
    recorder.SetEnabled(false);
    for (std::size_t index = 0; index < STEP_HOOK_COUNT; ++index)
        EXPECT_EQ(Walked(static_cast<StepHook>(index)), 0u);
    // Nothing may run here while disabled. The first run comes with the step after the enable, and
    // the later disable and enable do not bring it back.
    m_runtime.Step();
    recorder.SetEnabled(true);
    m_runtime.Step();
    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    m_runtime.Step();
    EXPECT_EQ(m_record.Take(),
              (std::vector<std::string>{"Spinner.OnCreate", "Spinner.OnEnable", "Spinner.OnDisable", "Spinner.OnEnable",
                                        "Spinner.OnFirstRun", "Spinner.OnDisable", "Spinner.OnEnable"}));
}

} // namespace
} // namespace engine::test
