#pragma once
// The engine's runtime: the active scene, the clock, the main-thread queue, routines, deferred destroys,
// the plugged-in systems, and the frame loop that runs them.
//
//   Runtime runtime;                          // an empty scene named "Untitled"
//   RuntimeScope current(runtime);            // game code's statics (Time, Destroy, Instantiate) use it
//   runtime.Step();  runtime.RunFrames(60);  runtime.AdvanceSeconds(2.5);
//
// One frame: posted tasks → input → physics steps (as many fixed steps as scaled time allows) → first
// runs, then frame steps → routines → tweens → after-frame steps → end-of-frame routines → deferred
// destroys. A component enabled before the frame-step stage begins has its first run in that frame; one
// enabled during the first runs or frame steps has it in the next frame, before its first OnFrame.
// OnPhysicsStep and OnAfterFrame reach only components that have had their first run. Frame steps walk
// components in the order they were enabled, and only those whose class overrides the step's hook. An exception
// escaping a hook, task, routine or system is logged with where it happened and the frame goes on.
//
// Lifetime: the runtime's end destroys the scene (OnDisable, OnDestroy), then the routines, then the
// systems. Only one runtime is current at a time. Main thread only, except MainThread().Post: give a
// worker thread the MainThreadQueue itself rather than letting it read Runtime::Current().

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/FrameStage.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/WalkBlock.h"

namespace engine {

class CloneContext;
class Component;
class Scene;
class SceneObject;

struct RuntimeSettings {
    double m_frameDelta{1.0 / 60.0};
    std::string m_sceneName{"Untitled"};
};

class Runtime {
public:
    explicit Runtime(RuntimeSettings a_settings = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime game code's statics use; throws std::logic_error when none is installed.
    [[nodiscard]] static Runtime& Current();
    [[nodiscard]] static Runtime* CurrentOrNull() noexcept;

    // Frames on the injected clock.
    void Step();
    void Step(double a_realDelta);
    void RunFrames(int a_count);
    // Runs whole frames of the frame delta and, if needed, one shorter frame, to advance exactly a_seconds.
    void AdvanceSeconds(double a_seconds);
    [[nodiscard]] double FrameDelta() const noexcept { return m_frameDelta; }
    void SetFrameDelta(double a_delta);
    // Stopping, as when the application quits: RunFrames and AdvanceSeconds end after the frame in which
    // the stop was asked for and run no frame after it. There is no way back; Step still runs one frame
    // when called, for tests that look at a stopped runtime.
    void RequestStop() noexcept { m_stopRequested = true; }
    [[nodiscard]] bool StopRequested() const noexcept { return m_stopRequested; }

    // Scenes. Loading tears the active scene down and builds the named one from the SceneRegistry; asked
    // for during a frame, the load happens at the end of that frame. Throws std::invalid_argument for a
    // name the registry does not know.
    [[nodiscard]] Scene& ActiveScene() const noexcept { return *m_scene; }
    void LoadScene(std::string_view a_name);

    // Objects.
    // From the call on the target reads as destroyed; OnDisable, OnDestroy and freeing happen at this
    // frame's destroy stage, or at the first destroy stage a_delaySeconds of scaled time later.
    void Destroy(SceneObject& a_object, double a_delaySeconds = 0.0);
    void Destroy(Component& a_component, double a_delaySeconds = 0.0);
    // Destroys at once, hooks included; during a frame or a hook it falls back to Destroy with a warning.
    void DestroyImmediate(SceneObject& a_object);
    void DestroyImmediate(Component& a_component);
    // Deep-copies a tree under a_parent, or as a root of the active scene when a_parent is null; see
    // CloneContext. The copy is named after the original plus "(Clone)".
    SceneObject& Instantiate(const SceneObject& a_original, SceneObject* a_parent, CloneContext* a_context = nullptr);

    // Systems, owned by the runtime and run at the stages given; they end newest first, so a system may
    // use those added before it until it ends.
    template <typename T, typename... Args> T& AddSystem(std::initializer_list<FrameStage> a_stages, Args&&... a_args) {
        auto system = std::make_unique<T>(std::forward<Args>(a_args)...);
        T& added = *system;
        RegisterSystem(std::move(system), a_stages);
        return added;
    }
    template <typename T> [[nodiscard]] T* GetSystem() const {
        for (const auto& system : m_systems)
            if (T* match = dynamic_cast<T*>(system.get())) return match;
        return nullptr;
    }

    // Application state, delivered at once to every enabled component.
    void NotifyFocus(bool a_hasFocus);
    void NotifyPause(bool a_paused);

    // Services. Steps, Destroys and Block are the engine's own; game code uses the statics instead.
    [[nodiscard]] Clock& GetClock() noexcept { return m_clock; }
    [[nodiscard]] const Clock& GetClock() const noexcept { return m_clock; }
    [[nodiscard]] MainThreadQueue& MainThread() noexcept { return m_mainThread; }
    [[nodiscard]] RoutineScheduler& Routines() noexcept { return m_routines; }
    [[nodiscard]] FrameSteps& Steps() noexcept { return m_steps; }
    [[nodiscard]] DestroyQueue& Destroys() noexcept { return m_destroys; }
    [[nodiscard]] WalkBlock& Block() noexcept { return m_block; }

private:
    friend class RuntimeScope;

    void RegisterSystem(std::unique_ptr<ISystem> a_system, std::initializer_list<FrameStage> a_stages);
    void RunSystems(FrameStage a_stage);
    void RunPhysics();
    void RunFrameSteps();
    void BuildScene(std::string_view a_name);

    double m_frameDelta{1.0 / 60.0};
    Clock m_clock;
    WalkBlock m_block;
    MainThreadQueue m_mainThread;
    FrameSteps m_steps;
    RoutineScheduler m_routines{m_clock, m_block};
    DestroyQueue m_destroys;
    std::vector<std::unique_ptr<ISystem>> m_systems{};
    std::array<std::vector<ISystem*>, FRAME_STAGE_COUNT> m_stageSystems{};
    std::optional<std::string> m_pendingScene{};
    bool m_stopRequested{};
    // Declared last so that it goes first, while everything its objects' hooks use still exists.
    std::unique_ptr<Scene> m_scene;
};

// Installs a runtime as the current one for its scope; only one may be installed at a time.
class RuntimeScope {
public:
    explicit RuntimeScope(Runtime& a_runtime);
    ~RuntimeScope();
    RuntimeScope(const RuntimeScope&) = delete;
    RuntimeScope& operator=(const RuntimeScope&) = delete;

private:
    Runtime& m_runtime;
};

} // namespace engine
