/*
 * Turns a list of options into live buttons: the children found under the buttons parent serve as
 * templates, each option clones the one at its type's index, and the templates are destroyed once
 * the list is done. Init therefore suits one call per menu, and BtnClose has an action to run only
 * after it.
 */
#include "home/widgets/MenuUIComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "home/widgets/Localize.h"

namespace home {

void MenuUIComponent::Init(const std::vector<std::optional<MenuOption>>& a_options,
                           std::shared_ptr<engine::Texture2D> a_customBackground) {
    engine::ui::RectTransform* parentRect = m_buttonsParent.Get();
    if (parentRect == nullptr) {
        engine::Log::Error("MenuUIComponent: buttonsParent is not set; set it in the menu's template");
        return;
    }
    engine::SceneObject& parent = parentRect->Object();
    // Collected before the first clone is made, because clones join the same parent and would
    // otherwise be taken for templates.
    std::vector<engine::SceneObject*> templates;
    for (std::size_t index = 0; index < parent.ChildCount(); ++index)
        templates.push_back(&parent.GetChild(index));
    if (engine::ui::RawImage* background = m_customBackground.Get()) {
        if (a_customBackground)
            background->SetTexture(std::move(a_customBackground));
        else
            engine::Destroy(background->Object());
    }
    for (const std::optional<MenuOption>& option : a_options) {
        if (!option) continue;
        // The type's number is a child position: with a single child, Black_blue (0) finds its
        // template, while Hollow (1) fails the check below and is logged.
        const auto type = static_cast<std::size_t>(option->type);
        if (type >= templates.size()) {
            engine::Log::Error("MenuUIComponent: no button template for the option " + option->key);
            continue;
        }
        engine::SceneObject& clone = engine::Instantiate(*templates[type], &parent);
        // Named by its option, so that scripts and tests find each button.
        clone.SetName(option->key);
        if (clone.ChildCount() > 0)
            if (auto* label = clone.GetChild(0).GetComponent<Localize>()) label->SetTerm(option->key);
        if (auto* button = clone.GetComponent<engine::ui::Button>())
            button->OnClick().AddListener(GetLifetime(), option->action);
        // If several options carry the cancel key, the last one's action is kept.
        if (option->key == CANCEL_KEY) m_actionCancel = option->action;
    }
    // Templates go only after the loop, since several options may clone the same one.
    for (engine::SceneObject* buttonTemplate : templates)
        engine::Destroy(*buttonTemplate);
}

void MenuUIComponent::BtnClose() {
    if (m_actionCancel) m_actionCancel();
}

} // namespace home
