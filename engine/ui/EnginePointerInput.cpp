/*
 * Translates the engine's touches, typed text and keys into the event system's terms, reading the
 * input anew at each call and keeping no state between frames.
 */
#include "engine/ui/EnginePointerInput.h"

#include "engine/input/Input.h"

namespace engine::ui {

void EnginePointerInput::Pointers(std::vector<PointerSample>& a_out) const {
    // Cleared before the installed check, so a reused vector never keeps an earlier frame's
    // pointers.
    a_out.clear();
    if (!Input::IsInstalled()) return;
    for (const Touch& touch : Input::Touches()) {
        PointerSample& sample = a_out.emplace_back();
        sample.m_pointerId = touch.m_fingerId;
        sample.m_position = touch.m_position;
        sample.m_present = true;
        // An ending touch is still reported, present but not held, so that its release can be
        // seen.
        sample.m_held = !touch.IsFinished();
        sample.m_pressedThisFrame = touch.m_phase == TouchPhase::Began;
        sample.m_releasedThisFrame = touch.IsFinished();
    }
}

std::string_view EnginePointerInput::TypedText() const {
    return Input::IsInstalled() ? Input::InputString() : std::string_view{};
}

bool EnginePointerInput::KeyDown(UiKey a_key) const {
    if (!Input::IsInstalled()) return false;
    switch (a_key) {
    case UiKey::Submit:
        return Input::GetKeyDown(KeyCode::Return);
    case UiKey::Cancel:
        return Input::GetKeyDown(KeyCode::Escape);
    case UiKey::Backspace:
        return Input::GetKeyDown(KeyCode::Backspace);
    }
    return false;
}

} // namespace engine::ui
