#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class TemplateRef;
} // namespace engine

namespace frame {
class NotificationPanelUIComponent;
}

namespace tournament {

// Closes a pop-up of the tournament screens: its whole object goes, not only the panel's component.
void ClosePopUp(const engine::Ref<frame::NotificationPanelUIComponent>& a_panel);

// The notice of the lobby and the defence set-up that the tournament closes in a few minutes: a green
// title, one white OK that counts the analytics action and closes it. Nothing without a template.
void ShowFirstDeathTimePopUp(const engine::TemplateRef& a_template, engine::SceneObject* a_parent);

// A yes/no question of the tournament screens, its texts given by their localisation keys: red title, red
// yes, white no. Both close it; yes then runs a_onYes. Answers the pop-up's object, null without a template.
engine::SceneObject* AskYesNo(const engine::TemplateRef& a_template, engine::SceneObject* a_parent,
                              std::string_view a_titleKey, std::string_view a_text0Key, std::string_view a_text1Key,
                              std::function<void()> a_onYes);

} // namespace tournament
