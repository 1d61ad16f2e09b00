/*
 * Shows a pack, lets the player pick wallet or market, and forwards the purchase to the model. Two
 * subscriptions drive the drawing: OnItem for the pack and OnPayingMode for the choice. A tap on a
 * pay button draws nothing itself; it changes the mode in the model, and the redraw comes back
 * through the subscription. Looks gathers the serialized colours and sprites that both kinds of
 * drawing share.
 */
#include "store/items/dialogs/BuyDudidViewpart.h"

#include "engine/core/Delegate.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/utils/NumberText.h"
#include "store/items/dialogs/DialogTexts.h"
#include "frame/ui/OptionalControls.h"

namespace store {

using services::PayMode;

void BuyDudidViewpart::OnFirstRun() {
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().LuxItem().Subscribe(
            frame::Listener<std::shared_ptr<backend::StoreItemLux>>::Bind<&BuyDudidViewpart::OnItem>(*this),
            frame::NotifyOnSubscribe::Yes),
        Disposables());
    // Also notified on subscribing, so the buttons are drawn for the model's initial mode, None,
    // before anything is tapped.
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().PayingMode().Subscribe(frame::Listener<PayMode>::Bind<&BuyDudidViewpart::OnPayingMode>(*this),
                                       frame::NotifyOnSubscribe::Yes),
        Disposables());
    frame::BindClick(m_btnWallet.Button(), engine::Delegate<>::Bind<&BuyDudidViewpart::ChooseWallet>(*this));
    frame::BindClick(m_btnMarket.Button(), engine::Delegate<>::Bind<&BuyDudidViewpart::ChooseMarket>(*this));
    frame::BindClick(m_continueButton.Button(), engine::Delegate<>::Bind<&BuyDudidViewpart::Continue>(*this));
    frame::BindClick(m_exitButton.Get(), engine::Delegate<>::Bind<&BuyDudidViewpart::Back>(*this));
    // Needed once only, since it depends on neither the pack nor the mode.
    m_btnMarket.WriteMarketInfo();
}

void BuyDudidViewpart::OnItem(const std::shared_ptr<backend::StoreItemLux>& a_item) {
    if (!a_item) return;
    frame::SetText(m_name, ItemNameText(*a_item));
    // The number is formatted by culture, unlike the invariant prices of the accessory and
    // power-up dialogs, and the euro sign follows it in every culture.
    frame::SetText(m_price, frame::NumberText::Culture(a_item->Price()) + "€");
    // The answer is worked out from the model's current pack and profile, so both must be stored
    // before the pack's listeners are notified; Initialize keeps that order.
    m_btnWallet.DrawAffordable(Model().WalletCanPay(), Looks());
}

void BuyDudidViewpart::OnPayingMode(const PayMode& a_mode) {
    PayingModeBtn::DrawPayMode(Looks(), m_btnWallet, m_btnMarket, m_continueButton, a_mode);
}

void BuyDudidViewpart::ChooseWallet() {
    Model().ChangePayingMode(PayMode::Wallet);
}

void BuyDudidViewpart::ChooseMarket() {
    Model().ChangePayingMode(PayMode::Markets);
}

void BuyDudidViewpart::Continue() {
    // The tap is passed on whatever the mode; it is the model that ignores it while the mode is
    // None.
    Model().Buy();
}

void BuyDudidViewpart::Back() {
    // Read when tapped: every opening hands a new back action.
    if (const auto& onBack = Model().OnBackBtn()) onBack();
}

PayModeLooks BuyDudidViewpart::Looks() const {
    // The order is the one PayModeLooks expects, selected before unselected, while the header
    // declares these fields the other way round. Several share a type, so two swapped values would
    // still compile.
    return {m_buttonSelectedColor,    m_buttonUnselectedColor,   m_buttonSelectedSprite,
            m_buttonUnselectedSprite, m_buttonCanContinueSprite, m_buttonCanNotContinueSprite};
}

} // namespace store
