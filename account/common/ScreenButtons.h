#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace account {

// Wires a button a template set to a screen's handler, as the editor did; a button the template leaves
// out is skipped, so a screen without its optional link still opens.
//
//   WireClick<&ZVKLoginView::BtnDontRememberPassword>(m_forgotButton, *this);
//
// The listener is a delegate of (screen, handler), skipped once the screen is gone. Main thread only.
template <auto Method, typename T> void WireClick(const engine::Ref<engine::ui::Button>& a_button, T& a_screen) {
    if (engine::ui::Button* button = a_button.Get())
        button->OnClick().AddListener(engine::Delegate<>::Bind<Method>(a_screen));
}

} // namespace account
