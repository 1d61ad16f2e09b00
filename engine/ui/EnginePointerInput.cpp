#include "engine/ui/EnginePointerInput.h"

#include "engine/input/Input.h"

namespace engine::ui {

PointerSample EnginePointerInput::Pointer() const {
    if (!Input::IsInstalled()) return {};
    PointerSample sample;
    const Vector3 position = Input::MousePosition();
    sample.m_position = {position.x, position.y};
    sample.m_held = Input::GetMouseButton(0);
    sample.m_pressedThisFrame = Input::GetMouseButtonDown(0);
    sample.m_releasedThisFrame = Input::GetMouseButtonUp(0);
    sample.m_present = sample.m_held || sample.m_releasedThisFrame;
    return sample;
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
