/*
 * Draws one accessory into the dialog's labels and passes the taps back to the model. The first
 * run binds both buttons and subscribes to the model's accessory, so a newly published accessory
 * reaches the labels through OnAccessory. Taps travel the other way, through Continue and Exit, to
 * the callbacks that the model was given in Initialize.
 */
#include "store/items/dialogs/BuyAccesoriesViewpart.h"

#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/utils/NumberText.h"
#include "store/items/dialogs/DialogTexts.h"
#include "frame/ui/OptionalControls.h"

namespace store {

void BuyAccesoriesViewpart::OnFirstRun() {
    frame::BindClick(m_exitButton.Get(), engine::Delegate<>::Bind<&BuyAccesoriesViewpart::Exit>(*this));
    frame::BindClick(m_continueButton.Get(), engine::Delegate<>::Bind<&BuyAccesoriesViewpart::Continue>(*this));
    // Asks to be notified on subscribing, so that an accessory set before the first run is drawn
    // too.
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().Accessory().Subscribe(
            frame::Listener<std::shared_ptr<backend::StoreItemAccessory>>::Bind<&BuyAccesoriesViewpart::OnAccessory>(
                *this),
            frame::NotifyOnSubscribe::Yes),
        Disposables());
}

void BuyAccesoriesViewpart::OnAccessory(const std::shared_ptr<backend::StoreItemAccessory>& a_accessory) {
    // The property is empty until Initialize fills it, so null can arrive here; the labels then
    // keep their text.
    if (!a_accessory) return;
    frame::SetText(m_nameText, ItemNameText(*a_accessory));
    frame::SetText(m_priceText, frame::NumberText::Invariant(a_accessory->Price()));
}

void BuyAccesoriesViewpart::Continue() {
    Model().Continue();
}

void BuyAccesoriesViewpart::Exit() {
    Model().Exit();
}

} // namespace store
