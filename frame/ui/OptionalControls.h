#pragma once

#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace frame {

// Writes of screens and panels to controls their templates may leave out: a control that is not set is
// skipped.
//
//   SetText(m_price, "0.99€");
//   SetShown(m_loadingScreen, true);
//   BindClick(m_exitButton.Get(), engine::Delegate<>::Bind<&BuyDudidViewpart::Back>(*this));
//
// Main thread only.

inline void SetText(const engine::Ref<engine::ui::Label>& a_label, std::string a_text) {
    if (engine::ui::Label* label = a_label.Get()) label->SetText(std::move(a_text));
}

inline void SetShown(const engine::Ref<engine::SceneObject>& a_object, bool a_shown) {
    if (engine::SceneObject* object = a_object.Get()) object->SetActive(a_shown);
}

inline void SetInteractable(const engine::Ref<engine::ui::Button>& a_button, bool a_interactable) {
    if (engine::ui::Button* button = a_button.Get()) button->SetInteractable(a_interactable);
}

inline void BindClick(engine::ui::Button* a_button, const engine::Delegate<>& a_action) {
    if (a_button != nullptr) a_button->OnClick().AddListener(a_action);
}

} // namespace frame
