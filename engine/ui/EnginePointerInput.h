#pragma once
// The event system's view of the engine's input: every touch of the frame as its own pointer, the
// typed text and the Return, Escape and Backspace keys of the frame.
//
//   engine::InputSystem::AddTo(runtime);                  // before the UI system, so it reads this frame
//   UiSystem::Ensure(runtime);                            // reads through EnginePointerInput by default
//   input.State().Script().Tap(0, {540.0f, 960.0f});      // a tap the event system delivers
//
// Without an installed input nothing is pressed or typed. A touch pointer exists while its touch lasts
// and is released in the frame the touch ends or is canceled. Main thread only.

#include "engine/ui/PointerInput.h"

namespace engine::ui {

class EnginePointerInput : public PointerInput {
public:
    void Pointers(std::vector<PointerSample>& a_out) const override;
    [[nodiscard]] PointerKind Kind() const override { return PointerKind::Touch; }
    [[nodiscard]] std::string_view TypedText() const override;
    [[nodiscard]] bool KeyDown(UiKey a_key) const override;
};

} // namespace engine::ui
