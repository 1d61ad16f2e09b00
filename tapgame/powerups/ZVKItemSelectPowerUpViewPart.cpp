/*
 * Ties one counter model to its labels and buttons. A click goes to the model, whose changed
 * number comes back through the subscription to UpdateUi, so the click handlers do not touch the
 * labels themselves.
 */
#include "tapgame/powerups/ZVKItemSelectPowerUpViewPart.h"

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/utils/StringExtensions.h"

namespace tapgame {

// An object that is already active binds here; an inactive one is left to OnEnable, which finds
// the model in place by then.
void ZVKItemSelectPowerUpViewPart::OnConstruct() {
    if (Object().ActiveInHierarchy()) Bind();
}

void ZVKItemSelectPowerUpViewPart::OnEnable() {
    if (HasModel()) Bind();
}

void ZVKItemSelectPowerUpViewPart::Bind() {
    ZVKItemSelectPowerUpViewModel& model = Model();
    frame::ZVKReactivePropertyExtensions::AddTo(
        model.CurrentNum().Subscribe(frame::Listener<int>::Bind<&ZVKItemSelectPowerUpViewPart::UpdateUi>(*this)),
        Disposables());
    // Draws the starting number, since no change has yet happened to trigger the subscription.
    UpdateUi(model.Quantity());
    if (engine::ui::Button* more = m_more.Get())
        more->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKItemSelectPowerUpViewPart::More>(*this));
    if (engine::ui::Button* less = m_less.Get())
        less->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKItemSelectPowerUpViewPart::Less>(*this));
}

void ZVKItemSelectPowerUpViewPart::More() {
    if (HasModel()) Model().MoreClick();
}

void ZVKItemSelectPowerUpViewPart::Less() {
    if (HasModel()) Model().LessClick();
}

void ZVKItemSelectPowerUpViewPart::UpdateUi(int a_number) {
    const ZVKItemSelectPowerUpViewModel& model = Model();
    if (engine::ui::Label* number = m_numText.Get()) number->SetText(std::to_string(a_number));
    // The amount takes the place of "*" in the localised text, and is "0" when the model has no
    // item.
    if (engine::ui::Label* owned = m_currentAmountTx.Get())
        owned->SetText(frame::StringExtensions::Replace(frame::ZVKLocalizationService::GetTextByKey(AMOUNT_KEY), "*",
                                                        model.ItemDto() ? std::to_string(model.ItemDto()->Amount())
                                                                        : std::string("0")));
    // CanUse is settled in the model's constructor, so a new number does not alter the choice made
    // here. The owned amount's label is not among those greyed below.
    if (model.CanUse()) return;
    for (const engine::Ref<engine::ui::Label>& label : {m_numText, m_moreTx, m_lessTx})
        if (engine::ui::Label* live = label.Get()) live->SetColor(m_inActive);
    Grey(m_more.Get());
    Grey(m_less.Get());
}

// Accepts null, so a template may leave a button out. The colour goes to an Image on the button's
// own object, if it has one.
void ZVKItemSelectPowerUpViewPart::Grey(engine::ui::Button* a_button) const {
    if (a_button == nullptr) return;
    if (engine::ui::Image* image = a_button->Object().GetComponent<engine::ui::Image>()) image->SetColor(m_inActive);
    a_button->SetInteractable(false);
}

} // namespace tapgame
