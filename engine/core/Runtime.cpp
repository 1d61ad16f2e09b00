/*
 * Runs the frame loop and everything that changes the active scene. Step puts a WalkBlock scope
 * around the ordered stages, from posted tasks to deferred destroys, and takes up a waiting scene
 * load after that scope has closed. While the block is held, LoadScene and DestroyImmediate only
 * record what was asked; outside it they act before returning. RunFrames and AdvanceSeconds are
 * loops over Step that look at the stop flag before each frame. The s_current pointer behind
 * Runtime::Current is set and cleared by RuntimeScope, and for the length of teardown by the
 * destructor.
 */
#include "engine/core/Runtime.h"

#include <cmath>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/CloneContext.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {

Runtime* s_current{};

// A remainder shorter than this is float noise, not a frame.
constexpr double FRAME_EPSILON = 1e-9;

void RequireValidDelta(double a_delta) {
    // The negated comparison also catches NaN, for which every ordering test is false. Zero
    // passes: a frame may advance by no time.
    if (!(a_delta >= 0.0) || !std::isfinite(a_delta))
        throw std::invalid_argument("a frame delta must be finite and not negative");
}

void RequirePositiveDelta(double a_delta) {
    RequireValidDelta(a_delta);
    // With a default delta of zero, AdvanceSeconds would subtract nothing on each turn and never
    // end.
    if (a_delta == 0.0) throw std::invalid_argument("the default frame delta must be positive");
}

} // namespace

Runtime::Runtime(RuntimeSettings a_settings)
    : m_frameDelta(a_settings.m_frameDelta),
      m_scene(std::make_unique<Scene>(*this, std::move(a_settings.m_sceneName))) {
    RequirePositiveDelta(m_frameDelta);
}

Runtime::~Runtime() {
    // Teardown hooks may call the statics; they reach this runtime while it goes.
    const bool installedHere = s_current == nullptr;
    if (installedHere) s_current = this;
    m_scene->DestroyAll();
    // Routines go after the teardown hooks, which may still start or stop some, and before the
    // systems.
    m_routines.Clear();
    m_scene.reset();
    // Newest first: a system may use those added before it until it ends.
    while (!m_systems.empty())
        m_systems.pop_back();
    // Also clears the pointer when a RuntimeScope installed this runtime and is still alive, so
    // Current cannot return a dead one. Another runtime that is current stays so.
    if (installedHere || s_current == this) s_current = nullptr;
}

Runtime& Runtime::Current() {
    if (s_current == nullptr) throw std::logic_error("no runtime is current; install one with RuntimeScope");
    return *s_current;
}

Runtime* Runtime::CurrentOrNull() noexcept {
    return s_current;
}

void Runtime::SetFrameDelta(double a_delta) {
    RequirePositiveDelta(a_delta);
    m_frameDelta = a_delta;
}

void Runtime::Step() {
    Step(m_frameDelta);
}

void Runtime::Step(double a_realDelta) {
    RequireValidDelta(a_realDelta);
    {
        const WalkBlock::Scope block(m_block);
        m_clock.BeginFrame(a_realDelta);
        m_mainThread.RunPending();
        RunSystems(FrameStage::PostedTasks);
        RunSystems(FrameStage::Input);
        RunPhysics();
        RunFrameSteps();
        m_routines.RunPass(RoutinePhase::Routines);
        RunSystems(FrameStage::Routines);
        RunSystems(FrameStage::Tweens);
        m_steps.ForEach(StepHook::AfterFrame, [](Component& a_component) { Lifecycle::AfterFrame(a_component); });
        RunSystems(FrameStage::AfterFrame);
        m_routines.RunPass(RoutinePhase::EndOfFrame);
        RunSystems(FrameStage::EndOfFrame);
        m_destroys.ProcessDue(m_clock.Time());
        RunSystems(FrameStage::Destroys);
    }
    // Outside the block scope, because the load tears the old scene down and the stages above
    // still walk its components.
    if (m_pendingScene) {
        const std::string name = std::move(*m_pendingScene);
        // Emptied before the build: a builder that calls LoadScene stores a new name here, which
        // then waits for the end of the next frame.
        m_pendingScene.reset();
        BuildScene(name);
    }
}

void Runtime::RunFrames(int a_count) {
    for (int frame = 0; frame < a_count && !m_stopRequested; ++frame)
        Step();
}

void Runtime::AdvanceSeconds(double a_seconds) {
    RequireValidDelta(a_seconds);
    double remaining = a_seconds;
    while (remaining > FRAME_EPSILON && !m_stopRequested) {
        // Read afresh on each turn, so a SetFrameDelta made during a frame counts from the next
        // one. With a delta of 0.25, advancing 0.6 runs frames of 0.25, 0.25 and 0.1. A remainder
        // that falls short of a full frame by no more than the epsilon is run as a full one.
        const double delta = remaining + FRAME_EPSILON >= m_frameDelta ? m_frameDelta : remaining;
        Step(delta);
        remaining -= delta;
    }
}

void Runtime::RunPhysics() {
    // May run zero, one or several times in a frame, and the Physics systems run once per fixed
    // step, not once per frame.
    while (m_clock.BeginFixedStep()) {
        m_steps.ForEach(StepHook::PhysicsStep, [](Component& a_component) { Lifecycle::PhysicsStep(a_component); });
        RunSystems(FrameStage::Physics);
        m_clock.EndFixedStep();
    }
}

void Runtime::RunFrameSteps() {
    // A walk of its own ahead of the frame steps, so all first runs due in this frame are over
    // before the first frame step.
    m_steps.ForEach(StepHook::FirstRun, [this](Component& a_component) {
        m_steps.FirstRunDone(a_component);
        Lifecycle::FirstRun(a_component);
    });
    m_steps.ForEach(StepHook::Frame, [](Component& a_component) { Lifecycle::Frame(a_component); });
    RunSystems(FrameStage::FrameSteps);
}

void Runtime::RunSystems(FrameStage a_stage) {
    const std::vector<ISystem*>& systems = m_stageSystems[static_cast<std::size_t>(a_stage)];
    // By index: a system may add another, which then runs in this same stage.
    for (std::size_t index = 0; index < systems.size(); ++index) {
        ISystem& system = *systems[index];
        // The try sits inside the loop, so a system that throws does not keep the later ones from
        // running.
        try {
            system.Run(a_stage);
        } catch (...) {
            // Described only on failure, so that a healthy frame formats nothing.
            HookGuard::Report(std::string(FrameStageName(a_stage)) + " stage", TypeName(typeid(system)),
                              std::current_exception());
        }
    }
}

void Runtime::RegisterSystem(std::unique_ptr<ISystem> a_system, std::initializer_list<FrameStage> a_stages) {
    // The stage lists borrow raw pointers that m_systems owns. Within a stage, systems run in the
    // order they were added. A stage listed twice runs the system twice, and an empty list leaves
    // it owned and findable but never run.
    for (const FrameStage stage : a_stages)
        m_stageSystems[static_cast<std::size_t>(stage)].push_back(a_system.get());
    m_systems.push_back(std::move(a_system));
}

void Runtime::LoadScene(std::string_view a_name) {
    // Checked even when the load will be deferred, so the caller gets the exception rather than a
    // later frame.
    if (!SceneRegistry::Contains(a_name))
        throw std::invalid_argument("scene \"" + std::string(a_name) + "\" is not registered");
    if (m_block.IsBlocked()) {
        // A second request in the same frame replaces the first; the last name wins.
        m_pendingScene = std::string(a_name);
        return;
    }
    BuildScene(a_name);
}

void Runtime::BuildScene(std::string_view a_name) {
    const SceneRegistry::Builder* builder = SceneRegistry::Find(a_name);
    if (builder == nullptr) {
        Log::Error("Scene \"" + std::string(a_name) + "\" was unregistered before it could load");
        return;
    }
    // The old scene is still the active one while its teardown hooks run; the new one takes its
    // place after them.
    m_scene->DestroyAll();
    m_scene = std::make_unique<Scene>(*this, std::string(a_name));
    // Copied: a builder may register scenes and so move the one running.
    const SceneRegistry::Builder build = *builder;
    // Held while the builder runs, so a DestroyImmediate or LoadScene inside it is deferred
    // instead of pulling the scene from under the builder.
    const WalkBlock::Scope block(m_block);
    HookGuard::Run("building scene \"" + std::string(a_name) + "\"", [&] { build(*m_scene); });
}

void Runtime::Destroy(SceneObject& a_object, double a_delaySeconds) {
    // The due time is on the scaled clock: a delay of 2 asked for at time 10 falls due at 12. A
    // delay of zero or less takes the undelayed path.
    if (a_delaySeconds > 0.0)
        m_destroys.RequestLater(a_object, m_clock.Time() + a_delaySeconds);
    else
        m_destroys.Request(a_object);
}

void Runtime::Destroy(Component& a_component, double a_delaySeconds) {
    if (a_delaySeconds > 0.0)
        m_destroys.RequestLater(a_component, m_clock.Time() + a_delaySeconds);
    else
        m_destroys.Request(a_component);
}

void Runtime::DestroyImmediate(SceneObject& a_object) {
    if (m_block.IsBlocked()) {
        Log::Warning("DestroyImmediate of \"" + a_object.Path() +
                     "\" during a frame; destroyed at the frame's end instead");
        Destroy(a_object);
        return;
    }
    m_destroys.Request(a_object);
    m_destroys.ProcessPending();
}

void Runtime::DestroyImmediate(Component& a_component) {
    if (m_block.IsBlocked()) {
        Log::Warning("DestroyImmediate of " + HookGuard::Describe(a_component) +
                     " during a frame; destroyed at the frame's end instead");
        Destroy(a_component);
        return;
    }
    m_destroys.Request(a_component);
    m_destroys.ProcessPending();
}

SceneObject& Runtime::Instantiate(const SceneObject& a_original, SceneObject* a_parent, CloneContext* a_context) {
    CloneContext local;
    CloneContext& context = a_context != nullptr ? *a_context : local;
    std::unique_ptr<SceneObject> copy = context.CopyTree(a_original);
    // Renamed before adoption, because adopting runs hooks that may read the name. Copying a copy
    // adds the suffix again, as in "Door(Clone)(Clone)".
    copy->SetName(a_original.Name() + "(Clone)");
    return a_parent != nullptr ? a_parent->AdoptChild(std::move(copy)) : m_scene->AdoptRoot(std::move(copy));
}

void Runtime::NotifyFocus(bool a_hasFocus) {
    // This can be called between frames, where no Step holds the block, so the walk over the
    // components takes its own.
    const WalkBlock::Scope block(m_block);
    m_steps.ForEach(StepHook::Focus,
                    [a_hasFocus](Component& a_component) { Lifecycle::Focus(a_component, a_hasFocus); });
}

void Runtime::NotifyPause(bool a_paused) {
    const WalkBlock::Scope block(m_block);
    m_steps.ForEach(StepHook::Pause, [a_paused](Component& a_component) { Lifecycle::Pause(a_component, a_paused); });
}

RuntimeScope::RuntimeScope(Runtime& a_runtime) : m_runtime(a_runtime) {
    // Throws before anything is changed, so the runtime already installed stays current.
    // Installing the same runtime twice throws too.
    if (s_current != nullptr) throw std::logic_error("another runtime is already current");
    s_current = &m_runtime;
}

RuntimeScope::~RuntimeScope() {
    // The runtime may have ended before its scope and cleared the pointer itself, and a different
    // one may be current by now.
    if (s_current == &m_runtime) s_current = nullptr;
}

} // namespace engine
