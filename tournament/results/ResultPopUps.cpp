/*
 * Makes the result screens' pop-ups from templates and keeps nothing itself: each call
 * instantiates, looks for the component it needs on the new object and hands it its data. A
 * missing template, or a new object without that component, ends the call quietly with no log.
 * After the failure panel is filled, control comes back only through its button's callback.
 */
#include "tournament/results/ResultPopUps.h"

#include <memory>
#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/ui/NotificationPanelUIComponent.h"
#include "frame/ui/NotificationStyle.h"
#include "home/widgets/RateAppViewPart.h"
#include "home/widgets/RateAppViewPartModel.h"
#include "tournament/results/ResultGameModelBase.h"

namespace tournament {

void ResultPopUps::ShowRatePrompt(const engine::TemplateRef& a_template, engine::SceneObject& a_parent,
                                  services::IPlayerManager& a_playerManager) {
    if (!a_template) return;
    if (auto* prompt = engine::Instantiate(a_template, &a_parent).GetComponent<home::RateAppViewPart>())
        prompt->Construct(std::make_shared<home::RateAppViewPartModel>(a_playerManager));
}

void ResultPopUps::ShowFailure(engine::SceneObject& a_screen, const engine::Lifetime& a_owner,
                               std::function<void()> a_onOk) {
    const std::shared_ptr<const engine::Template> panelTemplate = frame::NotificationPanelUIComponent::LoadTemplate();
    if (!panelTemplate) return;
    // Inactive objects count in the search, so a canvas that is hidden at the moment is still
    // preferred to a_screen as the parent.
    engine::SceneObject* popUps = engine::FindObject("PopUpCanvas", engine::IncludeInactive::Yes);
    auto* panel = engine::Instantiate(*panelTemplate, popUps != nullptr ? popUps : &a_screen)
                      .GetComponent<frame::NotificationPanelUIComponent>();
    if (panel == nullptr) return;
    using frame::ZVKLocalizationService;
    // a_onOk must hold a callable: the handler calls it without a test, and an empty std::function
    // throws.
    panel->InitNotification(
        ZVKLocalizationService::GetTextByKey(ResultGameModelBase::FAILURE_TITLE_KEY),
        ZVKLocalizationService::GetTextByKey(ResultGameModelBase::FAILURE_TEXT_KEY), "",
        ZVKLocalizationService::GetTextByKey(ResultGameModelBase::FAILURE_BUTTON_KEY),
        engine::BindToLifetime(a_owner,
                               [onOk = std::move(a_onOk), handle = engine::Ref<engine::SceneObject>(panel->Object())] {
                                   // The panel goes before a_onOk runs, so the callback can't
                                   // count on it still being there.
                                   engine::Destroy(handle);
                                   onOk();
                               }),
        frame::NotificationStyle(frame::TitleColors::Red, frame::ButtonColors::White), nullptr,
        frame::SoundType::Default);
}

} // namespace tournament
