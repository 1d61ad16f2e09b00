#include "engine/ui/ScriptedPointerInput.h"

namespace engine::ui {

void ScriptedPointerInput::Press(Vector2 a_position) {
    m_sample.m_position = a_position;
    m_sample.m_present = true;
    m_sample.m_held = true;
    m_sample.m_pressedThisFrame = true;
}

void ScriptedPointerInput::MoveTo(Vector2 a_position) {
    m_sample.m_position = a_position;
    // A touch moves only while it touches; a mouse moves (hovers) at any time.
    if (m_kind == PointerKind::Mouse) m_sample.m_present = true;
}

void ScriptedPointerInput::Release() {
    if (!m_sample.m_held) return;
    m_sample.m_held = false;
    m_sample.m_releasedThisFrame = true;
}

void ScriptedPointerInput::Tap(Vector2 a_position) {
    Press(a_position);
    Release();
}

void ScriptedPointerInput::PressKey(UiKey a_key) {
    if (a_key == UiKey::Submit) m_submit = true;
    else m_cancel = true;
}

bool ScriptedPointerInput::KeyDown(UiKey a_key) const { return a_key == UiKey::Submit ? m_submit : m_cancel; }

void ScriptedPointerInput::EndFrame() {
    // A lifted touch is gone after its last frame.
    if (m_kind == PointerKind::Touch && !m_sample.m_held) m_sample.m_present = false;
    m_sample.m_pressedThisFrame = false;
    m_sample.m_releasedThisFrame = false;
    m_sample.m_scrollDelta = Vector2::Zero();
    m_typed.clear();
    m_submit = false;
    m_cancel = false;
}

} // namespace engine::ui
