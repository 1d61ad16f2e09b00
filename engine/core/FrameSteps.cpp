/*
 * Files an enabled component into the step lists it is due in, and takes it out of all of them on
 * disable.
 */
#include "engine/core/FrameSteps.h"

#include "engine/core/Component.h"

namespace engine {

void FrameSteps::Add(Component& a_component) {
    for (std::size_t index = 0; index < STEP_HOOK_COUNT; ++index) {
        const auto hook = static_cast<StepHook>(index);
        // The first run goes by the flag, so re-enabling a component that has run does not list it
        // again.
        const bool joins = hook == StepHook::FirstRun ? !a_component.m_firstRunDone : a_component.m_stepHooks.Has(hook);
        if (joins) List(hook).Add(a_component);
    }
}

void FrameSteps::Remove(Component& a_component) {
    for (StepList& list : m_lists)
        list.Remove(a_component);
}

} // namespace engine
