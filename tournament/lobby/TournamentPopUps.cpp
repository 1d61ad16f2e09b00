/*
 * Puts notification panels on screen from templates, fills them with localised texts and wires
 * their buttons. The path is the same for both kinds: instantiate under the parent, find the panel
 * component on the new object, then give it texts and callbacks. The callbacks hold an engine::Ref
 * to the panel, not a raw pointer, and ClosePopUp resolves it at the moment of the click.
 */
#include "tournament/lobby/TournamentPopUps.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/ui/NotificationPanelUIComponent.h"

namespace tournament {

// Does nothing when the reference no longer yields a panel.
void ClosePopUp(const engine::Ref<frame::NotificationPanelUIComponent>& a_panel) {
    if (frame::NotificationPanelUIComponent* panel = a_panel.Get()) engine::Destroy(panel->Object());
}

void ShowFirstDeathTimePopUp(const engine::TemplateRef& a_template, engine::SceneObject* a_parent) {
    if (!a_template) return;
    auto* panel = engine::Instantiate(a_template, a_parent).GetComponent<frame::NotificationPanelUIComponent>();
    if (panel == nullptr) return;
    const auto text = [](std::string_view a_key) { return frame::ZVKLocalizationService::GetTextByKey(a_key); };
    panel->InitNotification(
        text("TapBar_PopupPlay_Less1minuteTop"),
        "<color=\"#00DDB0\">" + text("TapBar_PopupPlay_5minutes_Top") + "</color>",
        text("TapBar_PopupPlay_5minutes_Text"), text("Common_Ok"),
        [shown = engine::Ref<frame::NotificationPanelUIComponent>(*panel)] {
            // The action is counted before the panel goes.
            frame::MyAnalytics::Torneo()[frame::TorneoAction::BotonJugarNoquedaSufTiempo].Send();
            ClosePopUp(shown);
        },
        frame::NotificationStyle(frame::TitleColors::Green, frame::ButtonColors::White), nullptr,
        frame::SoundType::Default);
}

engine::SceneObject* AskYesNo(const engine::TemplateRef& a_template, engine::SceneObject* a_parent,
                              std::string_view a_titleKey, std::string_view a_text0Key, std::string_view a_text1Key,
                              std::function<void()> a_onYes) {
    if (!a_template) return nullptr;
    engine::SceneObject& popUp = engine::Instantiate(a_template, a_parent);
    auto* panel = popUp.GetComponent<frame::NotificationPanelUIComponent>();
    // Without the panel component the caller still gets the object, but no texts or callbacks are
    // set and a_onYes is dropped.
    if (panel == nullptr) return &popUp;
    const engine::Ref<frame::NotificationPanelUIComponent> shown(*panel);
    const auto text = [](std::string_view a_key) { return frame::ZVKLocalizationService::GetTextByKey(a_key); };
    panel->InitConsult(
        text(a_titleKey), text(a_text0Key), text(a_text1Key),
        [shown, onYes = std::move(a_onYes)] {
            // Closing is requested first, so whatever the yes action opens comes after this pop-up
            // was told to go.
            ClosePopUp(shown);
            // Calling an empty std::function throws, so a question without a yes action just
            // closes.
            if (onYes) onYes();
        },
        [shown] { ClosePopUp(shown); },
        frame::ConsultStyle(frame::TitleColors::Red, frame::ButtonColors::Red, frame::ButtonColors::White), nullptr);
    return &popUp;
}

} // namespace tournament
