/*
 * Confirms a purchase by showing the item's name and, when the model has one, the quantity with
 * its picture. Name and quantity arrive through separate subscriptions, so each is drawn without
 * waiting for the other. The OK tap runs whatever action the model holds at that moment.
 */
#include "store/items/dialogs/ItemBoughtViewpart.h"

#include <string>

#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "store/items/dialogs/DialogTexts.h"
#include "frame/ui/OptionalControls.h"

namespace store {

void ItemBoughtViewpart::OnFirstRun() {
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().Item().Subscribe(
            frame::Listener<std::shared_ptr<backend::StoreItem>>::Bind<&ItemBoughtViewpart::OnItem>(*this),
            frame::NotifyOnSubscribe::Yes),
        Disposables());
    // Notified on subscribing as well, so the quantity zone is shown or hidden from the first run
    // on, even while the model has no pair.
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().QuantityPair().Subscribe(
            frame::Listener<std::optional<ItemBoughQuantityPair>>::Bind<&ItemBoughtViewpart::OnQuantityPair>(*this),
            frame::NotifyOnSubscribe::Yes),
        Disposables());
    frame::BindClick(m_okButton.Get(), engine::Delegate<>::Bind<&ItemBoughtViewpart::Ok>(*this));
}

void ItemBoughtViewpart::OnItem(const std::shared_ptr<backend::StoreItem>& a_item) {
    // Null is the value before Initialize; the name label is then left as it is.
    if (!a_item) return;
    frame::SetText(m_itemName, ItemNameText(*a_item));
}

void ItemBoughtViewpart::OnQuantityPair(const std::optional<ItemBoughQuantityPair>& a_pair) {
    // Comes before the early return, so that a purchase without a pair hides the zone an earlier
    // one had shown.
    frame::SetShown(m_quantityZone, a_pair.has_value());
    if (!a_pair) return;
    frame::SetText(m_quantityAmount, std::to_string(a_pair->Amount));
    // The picture is optional: a pair of a null sprite and 7 writes "7" and leaves the image with
    // the sprite it already has.
    if (a_pair->Sprite)
        if (engine::ui::Image* image = m_quantityImage.Get()) image->SetSprite(a_pair->Sprite);
}

void ItemBoughtViewpart::Ok() {
    // Read when tapped: every confirmation hands a new OK action.
    if (const auto& onOk = Model().OnOkAction()) onOk();
}

} // namespace store
