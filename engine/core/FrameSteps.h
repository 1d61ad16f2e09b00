#pragma once
// The walks of a runtime's frame: for each hook the enabled components whose class overrides it (StepHooks.h),
// and the components still due their first run, each list in the order its members were enabled.
//
//   steps.Add(component);                                         // on OnEnable
//   steps.ForEach(StepHook::Frame, [](Component& c) { ... });     // only components with an OnFrame
//   steps.Remove(component);                                      // on OnDisable; safe during a walk
//
// Every enabled component that has not had its first run is in the first-run walk, whatever its class
// overrides, as that run opens its other steps; the walk's visitor calls FirstRunDone. The walking rules are
// StepList's. Engine-internal; main thread only.

#include <array>
#include <cstddef>

#include "engine/core/StepHooks.h"
#include "engine/core/StepList.h"

namespace engine {

class Component;

class FrameSteps {
public:
    FrameSteps() = default;
    FrameSteps(const FrameSteps&) = delete;
    FrameSteps& operator=(const FrameSteps&) = delete;

    void Add(Component& a_component);
    void Remove(Component& a_component);
    // Takes a component out of the first-run walk once its first run is under way.
    void FirstRunDone(Component& a_component) { List(StepHook::FirstRun).Remove(a_component); }
    [[nodiscard]] std::size_t Count(StepHook a_hook) const noexcept {
        return m_lists[static_cast<std::size_t>(a_hook)].Count();
    }

    template <typename Fn> void ForEach(StepHook a_hook, Fn&& a_fn) { List(a_hook).ForEach(a_fn); }

private:
    [[nodiscard]] StepList& List(StepHook a_hook) { return m_lists[static_cast<std::size_t>(a_hook)]; }

    std::array<StepList, STEP_HOOK_COUNT> m_lists{StepList(StepHook::FirstRun),   StepList(StepHook::Frame),
                                                  StepList(StepHook::AfterFrame), StepList(StepHook::PhysicsStep),
                                                  StepList(StepHook::Focus),      StepList(StepHook::Pause)};
};

} // namespace engine
