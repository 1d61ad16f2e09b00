/*
 * Turns an accessory into the record the panel displays and keeps that record up to date while the
 * player steps through items. ChangeAccessory publishes the texts at once and the pictures later
 * through the same property. The arrows only ask the store model to move; the new accessory comes
 * back from the viewer through ChangeAccessory.
 */
#include "store/items/detail/ItemDetailModel.h"

#include <utility>

#include "backend/dto/store/ItemNomenclature.h"
#include "engine/core/Lifetime.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/NumberText.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "services/assetbundles/AssetBundleRequest.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/StoreCategory.h"
#include "store/items/StoreViewModel.h"
#include "store/items/viewer/StoreItemViewer.h"

namespace store::Store {

using services::ItemNomenclature;

// The profile and backdrop properties are held by reference, so the store model and viewer must
// outlive their use here. The lifetime token lets disposal check the viewer first.
ItemDetailModel::ItemDetailModel(StoreViewModel& a_viewModel, std::shared_ptr<backend::StoreItemAccessory> a_accessory,
                                 StoreItemViewer& a_viewer)
    : m_viewModel(a_viewModel), m_viewer(a_viewer), m_profileData(a_viewModel.ProfileData()),
      m_backgroundRP(a_viewer.BackgroundProperty()), m_viewerAlive(a_viewer.LifetimeToken()) {
    m_viewer.ItemDetailModel = this;
    ChangeAccessory(a_accessory);
}

services::IAssetBundleManager& ItemDetailModel::AssetBundleManager() const {
    return m_viewModel.AssetBundleManager();
}

bool ItemDetailModel::IsOwned(const backend::StoreItemAccessory& a_accessory) {
    const StoreItemAccessoryState state = a_accessory.State();
    return state == StoreItemAccessoryState::Bought || state == StoreItemAccessoryState::Equiped;
}

std::vector<std::shared_ptr<ColorChanger>>
ItemDetailModel::SubscribeToColorChanging(const std::vector<ColorChangerEntry>& a_entries) const {
    return m_viewer.SubscribeToColorChanging(a_entries);
}

// Null keeps the accessory on show. The first one, given to the constructor, must not be null,
// because the panel dereferences ActualAccessory unchecked.
void ItemDetailModel::ChangeAccessory(const std::shared_ptr<backend::StoreItemAccessory>& a_accessory) {
    if (!a_accessory) return;
    m_actualAccessory = a_accessory;
    const backend::StoreItemIdentifier identifier(*a_accessory);
    const bool owned = IsOwned(*a_accessory);
    DetailStruct record;
    record.Name = frame::ZVKLocalizationService::GetTextByKey(ItemNomenclature::GetItemName(identifier));
    record.Description =
        frame::ZVKLocalizationService::GetTextByKey(ItemNomenclature::GetItemDescription(*a_accessory));
    // An unowned accessory at 300 shows its formatted price with the Dudid icon, one at 0 shows
    // the number without icon, and an owned one shows neither.
    record.Price = owned ? std::string() : frame::NumberText::Culture(a_accessory->Price());
    if (a_accessory->Price() > 0 && !owned) record.CurrencyImg = m_viewer.m_currencySpriteDudid.Shared();
    // Published without pictures, so name and price change immediately and the panel starts its
    // spinner delay.
    m_info.SetValue(record);

    // Both pictures are shown together, once both have answered; an answer for an accessory the panel has
    // left meanwhile is dropped.
    auto pictures = std::make_shared<DetailStruct>(record);
    // The check compares pointers: after stepping from A to B and back to the same A object, the
    // first answer for A is still accepted. Binding to the lifetime keeps the callback from using
    // a model that is gone.
    const std::shared_ptr<services::AssetBundleQuery> query =
        AssetBundleManager().LoadCoordinated(engine::BindToLifetime(GetLifetime(), [this, pictures, a_accessory] {
            if (m_actualAccessory == a_accessory) m_info.SetValue(*pictures);
        }));
    const std::string bundle = ItemNomenclature::GetItemDetail(*a_accessory);
    // The picture callbacks capture only the shared record, not this model, so they do not depend
    // on its lifetime. Both requests are added before Start so that the completion covers the
    // pair.
    query->AddRequest(services::AssetBundleRequest<engine::Sprite>(
        bundle, HEADER_ASSET,
        [pictures](std::shared_ptr<engine::Sprite> a_sprite) { pictures->HeaderImage = std::move(a_sprite); }));
    query->AddRequest(services::AssetBundleRequest<engine::Sprite>(
        bundle, BOTTOM_IMAGE_ASSET,
        [pictures](std::shared_ptr<engine::Sprite> a_sprite) { pictures->BottomImage = std::move(a_sprite); }));
    query->Start();
}

void ItemDetailModel::OnCLickLeft() {
    m_viewModel.MoveToPreviousItem();
}

void ItemDetailModel::OnClickRight() {
    m_viewModel.MoveToNextItem();
}

// The viewer's pointer is cleared only if it still names this model, so a newer panel that has
// registered itself stays connected.
void ItemDetailModel::UniqueDisposing() {
    // The screen may be torn down with its viewer before the panel under it.
    if (!m_viewerAlive.expired() && m_viewer.ItemDetailModel == this) m_viewer.ItemDetailModel = nullptr;
}

} // namespace store::Store
