#pragma once
// A pointer, typed text and keys fed by tests and player scripts, read by the event system in the next
// frame's input stage.
//
//   ScriptedPointerInput& pointer = UiSystem::Ensure(runtime).InstallScriptedInput();
//   pointer.Press({540.0f, 960.0f});  runtime.Step();        // pointer down this frame
//   pointer.MoveTo({540.0f, 700.0f}); runtime.Step();        // a drag past the threshold
//   pointer.Release();                runtime.Step();        // up, click (when still over), end drag
//
// Each call describes the next frame; several calls before one frame combine (Tap presses and releases
// in the same frame). Per-frame parts (went down, went up, scroll, typed text, keys) are cleared after
// the event system has read them. Main thread only.

#include <string>

#include "engine/ui/PointerInput.h"

namespace engine::ui {

class ScriptedPointerInput : public PointerInput {
public:
    explicit ScriptedPointerInput(PointerKind a_kind = PointerKind::Touch) : m_kind(a_kind) {}

    // Scripting the next frame.
    void Press(Vector2 a_position);
    void MoveTo(Vector2 a_position);
    void Release();
    // Down and up at one point in the same frame.
    void Tap(Vector2 a_position);
    void Scroll(Vector2 a_delta) { m_sample.m_scrollDelta += a_delta; }
    void Type(std::string_view a_text) { m_typed += a_text; }
    void PressKey(UiKey a_key);

    // Reading, for the event system.
    [[nodiscard]] PointerSample Pointer() const override { return m_sample; }
    [[nodiscard]] PointerKind Kind() const override { return m_kind; }
    [[nodiscard]] std::string_view TypedText() const override { return m_typed; }
    [[nodiscard]] bool KeyDown(UiKey a_key) const override;
    void EndFrame() override;

private:
    PointerKind m_kind{PointerKind::Touch};
    PointerSample m_sample{};
    std::string m_typed{};
    bool m_submit{};
    bool m_cancel{};
};

} // namespace engine::ui
