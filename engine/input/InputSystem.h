#pragma once
// Plugs the input into the frame loop: at the input stage of every frame the installed input state
// begins its frame, with the frame's unscaled delta from the runtime's clock.
//
//   engine::InputSystem& input = engine::InputSystem::AddTo(runtime);
//   input.State().Script().PressKey(engine::KeyCode::Escape);
//   runtime.Step();                       // components' OnFrame see Input::GetKeyDown(Escape)
//
// The system owns its InputState and installs it behind engine::Input for as long as it lives, so it
// reads for every hook of the runtime, OnDestroy at the runtime's end included (systems end after the
// scene). Input runs on unscaled time: a frozen game still feels the finger and the turning phone.
// Main thread only.

#include "engine/core/FrameStage.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

namespace engine {

class Clock;
class Runtime;

class InputSystem : public ISystem {
public:
    // Adds the system to a_runtime's input stage.
    static InputSystem& AddTo(Runtime& a_runtime);

    explicit InputSystem(const Clock& a_clock);
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    [[nodiscard]] InputState& State() noexcept { return m_state; }

    void Run(FrameStage a_stage) override;

private:
    const Clock& m_clock;
    InputState m_state;
    // Last, so that it ends first and the facade never reads a state on its way out.
    Input::Installation m_installed{m_state};
};

} // namespace engine
