/*
 * Shows a power-up with an adjustable amount and keeps the total on the continue button in step
 * with it. OnPowerUp draws what depends on the item alone, while OnAmount draws the amount, the
 * total and its colour. Add and remove only change the model's amount; the new figures return
 * through the amount subscription. Continue goes to the model, which checks the balance before it
 * buys.
 */
#include "store/items/dialogs/BuyPowerUpsViewpart.h"

#include <string>

#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/utils/NumberText.h"
#include "frame/utils/StringExtensions.h"
#include "store/items/dialogs/DialogTexts.h"
#include "frame/ui/OptionalControls.h"

namespace store {

void BuyPowerUpsViewpart::OnFirstRun() {
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().PowerUp().Subscribe(
            frame::Listener<std::shared_ptr<backend::StoreItemPowerUp>>::Bind<&BuyPowerUpsViewpart::OnPowerUp>(*this),
            frame::NotifyOnSubscribe::Yes),
        Disposables());
    // Before Initialize this first notification carries 0 and there is no power-up, so the total
    // reads as zero in the unaffordable colour.
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().AmountToBuy().Subscribe(frame::Listener<int>::Bind<&BuyPowerUpsViewpart::OnAmount>(*this),
                                        frame::NotifyOnSubscribe::Yes),
        Disposables());
    frame::BindClick(m_buttonExit.Get(), engine::Delegate<>::Bind<&BuyPowerUpsViewpart::Exit>(*this));
    frame::BindClick(m_buttonContinue.Get(), engine::Delegate<>::Bind<&BuyPowerUpsViewpart::Continue>(*this));
    frame::BindClick(m_buttonAddAmount.Get(), engine::Delegate<>::Bind<&BuyPowerUpsViewpart::Increase>(*this));
    frame::BindClick(m_buttonRemoveAmount.Get(), engine::Delegate<>::Bind<&BuyPowerUpsViewpart::Decrease>(*this));
}

void BuyPowerUpsViewpart::OnPowerUp(const std::shared_ptr<backend::StoreItemPowerUp>& a_powerUp) {
    if (!a_powerUp) return;
    frame::SetText(m_nameText, ItemNameText(*a_powerUp));
    // The localized text marks the place of the number with an asterisk: a text like "Owned: *"
    // with 4 owned becomes "Owned: 4".
    frame::SetText(m_amountNowText,
                   frame::StringExtensions::Replace(frame::ZVKLocalizationService::GetTextByKey("Shop_PowerUp_Have"),
                                                    "*", std::to_string(a_powerUp->Amount())));
    frame::SetText(m_priceText, frame::NumberText::Invariant(a_powerUp->Price()));
}

void BuyPowerUpsViewpart::OnAmount(const int& a_amount) {
    frame::SetText(m_amountToBuyText, std::to_string(a_amount));
    // The total is computed from the model's power-up and amount, not from a_amount, so the
    // power-up must be set before the amount. At a price of 50 and an amount of 3 it is 150; with
    // a balance of 120 CanAfford is false and the colour below is the unaffordable one.
    frame::SetText(m_buttonText, frame::NumberText::Invariant(Model().AmountToExpend()));
    if (engine::ui::Label* total = m_buttonText.Get())
        total->SetColor(Model().CanAfford() ? AFFORDABLE_TOTAL_COLOR : UNAFFORDABLE_TOTAL_COLOR);
}

void BuyPowerUpsViewpart::Exit() {
    // Looked up at each tap, so the action from the latest Initialize is the one that runs.
    if (const auto& onExit = Model().OnExit()) onExit();
}

void BuyPowerUpsViewpart::Continue() {
    // Tapping while the total is not covered has no effect, because the model tests CanAfford
    // itself.
    Model().Continue();
}

void BuyPowerUpsViewpart::Increase() {
    Model().Increase();
}

void BuyPowerUpsViewpart::Decrease() {
    Model().Decrease();
}

} // namespace store
