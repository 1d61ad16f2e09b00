/*
 * Registers the system for the input stage and starts each input frame; the clock is held by
 * reference, so it must outlive the system.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace engine {

InputSystem& InputSystem::AddTo(Runtime& a_runtime) {
    return a_runtime.AddSystem<InputSystem>({FrameStage::Input}, a_runtime.GetClock());
}

InputSystem::InputSystem(const Clock& a_clock) : m_clock(a_clock) {}

void InputSystem::Run(FrameStage /*a_stage*/) {
    m_state.BeginFrame(m_clock.UnscaledDeltaTime());
}

} // namespace engine
