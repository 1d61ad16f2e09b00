#pragma once
// Where the event system reads the frame's pointer, typed text and the submit, cancel and backspace
// keys: by default the engine's input (EnginePointerInput); tests and tools may plug in their own.
//
//   class RecordedInput : public PointerInput { void Pointers(std::vector<PointerSample>&) const override { … } … };
//   uiSystem.SetInput(std::make_unique<RecordedInput>(recording));
//   // each frame the event system reads Pointers(), TypedText() and KeyDown()
//
// Pointers: every touch on the screen, each under its own id, or one mouse with its left button. A
// touch pointer exists only while it touches the screen (and in the frame it is lifted); a mouse
// pointer always exists and hovers. In
// TypedText a '\b' is a backspace and a '\n' (or '\r') a return, as the backspace and submit keys are.
// Main thread only.

#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine::ui {

enum class PointerKind { Touch, Mouse };
enum class UiKey { Submit, Cancel, Backspace };

struct PointerSample {
    // The touch's finger id; a mouse is pointer 0.
    int m_pointerId{};
    Vector2 m_position{};
    // A touch on the screen, or a mouse.
    bool m_present{};
    // Down now.
    bool m_held{};
    // Went down, or up, in this frame; a tap does both in one frame.
    bool m_pressedThisFrame{};
    bool m_releasedThisFrame{};
    Vector2 m_scrollDelta{};
};

class PointerInput {
public:
    virtual ~PointerInput() = default;

    // Replaces a_out's contents with this frame's pointers, touches in the order they began.
    virtual void Pointers(std::vector<PointerSample>& a_out) const = 0;
    [[nodiscard]] virtual PointerKind Kind() const = 0;
    [[nodiscard]] virtual std::string_view TypedText() const = 0;
    [[nodiscard]] virtual bool KeyDown(UiKey a_key) const = 0;
};

} // namespace engine::ui
