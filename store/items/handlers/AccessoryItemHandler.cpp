/*
 * Shows an accessory by dressing the viewer's Pimbo in it instead of loading a separate model. The
 * base handler's Start calls CustomQueries, which puts the item in its slot and merges the
 * outfit's requests into the item's query; OnOutfit then dresses the Pimbo and frames it.
 * DrawButton runs when a profile arrives and picks the button by state and, for an available
 * accessory, by balance. A try-on loads the outfit again through TestAction and hands it to the
 * viewer with an empty power-up group.
 */
#include "store/items/handlers/AccessoryItemHandler.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "backend/dto/store/StoreItemAccesoryType.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "frame/components/StoreViewerBounds.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/NumberText.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "store/items/viewer/IStoreScreen.h"
#include "store/items/viewer/StoreItemViewer.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tapgame/powerups/PowerUpGroup.h"

namespace store {
namespace {

using backend::StoreItemAccesoryType;

// The item in its own slot, nothing in the other two, in the order (top, bottom, pet).
template <typename Value> struct Slots {
    std::optional<Value> m_top{};
    std::optional<Value> m_bottom{};
    std::optional<Value> m_pet{};
};

// The sub-category id alone picks the slot: a Top item gives m_top the value and leaves m_bottom
// and m_pet empty. An id outside the enum matches no case and reaches the throw, so a new
// accessory slot needs a case here.
template <typename Value> Slots<Value> InItsSlot(const backend::StoreItemAccessory& a_item, Value a_value) {
    Slots<Value> slots;
    switch (static_cast<StoreItemAccesoryType>(a_item.SubcategoryId())) {
    case StoreItemAccesoryType::Pet:
        slots.m_pet = std::move(a_value);
        return slots;
    case StoreItemAccesoryType::Top:
        slots.m_top = std::move(a_value);
        return slots;
    case StoreItemAccesoryType::Bottom:
        slots.m_bottom = std::move(a_value);
        return slots;
    }
    throw std::out_of_range("AccessoryItemHandler: sub-category " + std::to_string(a_item.SubcategoryId()) +
                            " is not an accessory slot");
}

template <typename Part> void AddBounds(std::vector<frame::StoreViewerBounds*>& a_bounds, Part* a_part) {
    // A null part or a part without bounds adds no entry, so the list holds no null pointers.
    if (a_part == nullptr) return;
    if (auto* bounds = a_part->Object().template GetComponent<frame::StoreViewerBounds>()) a_bounds.push_back(bounds);
}

} // namespace

AccessoryItemHandler::AccessoryItemHandler(StoreItemViewer& a_viewer,
                                           std::shared_ptr<backend::StoreItemAccessory> a_item, StoreViewModel& a_model,
                                           tapgame::IDressingManager& a_dressingManager)
    : StoreItemHandler(a_viewer, std::move(a_item), a_model), m_dressingManager(a_dressingManager) {}

std::string AccessoryItemHandler::Price() const {
    // "0" hides the price row of an owned accessory.
    return Item()->Owned() ? "0" : frame::NumberText::Invariant(Item()->Price());
}

std::shared_ptr<engine::Sprite> AccessoryItemHandler::CurrencyImage() const {
    return Viewer().m_currencySpriteDudid.Shared();
}

std::function<void()> AccessoryItemHandler::OnClickDetailButton() {
    return [this] { Viewer().View().OpenAccessoryDetail(Item()); };
}

StoreItemHandlerBase::TryConfiguration AccessoryItemHandler::TestConfiguration() {
    return {frame::ZVKLocalizationService::GetTextByKey("ProveDefense_btn"), [this] { TestAction(); }};
}

void AccessoryItemHandler::TestAction() {
    const Slots<backend::StoreItemIdentifier> slots = InItsSlot(*Item(), Item()->ToStoreItemIdentifier());
    // LoadOutfit takes pet, top, bottom, while LoadOutfitQuery below takes top, bottom, pet. The
    // three arguments share one type, so a swap would compile and put the item in the wrong slot.
    // WhileLive, not WhileShown: the try-on still starts if another item is on show by then, as
    // long as this handler lives.
    m_dressingManager.LoadOutfit(slots.m_pet, slots.m_top, slots.m_bottom,
                                 WhileLive([this](const tapgame::PimboOutfit& a_outfit) {
                                     Viewer().OnTryItem(a_outfit, tapgame::PowerUpGroup());
                                 }));
}

void AccessoryItemHandler::CustomQueries(services::AssetBundleQuery& a_query) {
    const Slots<tapgame::AssetBundleTuple> slots = InItsSlot(*Item(), Item()->ToStoreItemIdentifier().AsQuery());
    const std::shared_ptr<services::AssetBundleQuery> outfit = m_dressingManager.LoadOutfitQuery(
        slots.m_top, slots.m_bottom, slots.m_pet,
        WhileShown([this](const tapgame::PimboOutfit& a_outfit) { OnOutfit(a_outfit); }));
    // Absorbed, not started here: the base handler starts the whole query once the kind's requests
    // are in. A null outfit query adds nothing.
    if (outfit) a_query.Absorb(*outfit);
}

void AccessoryItemHandler::AfterQueries() {
    if (engine::SceneObject* old = Viewer().ActualItemAsset.Get()) engine::Destroy(*old);
    // The reference is emptied too, so the viewer keeps no handle on the destroyed model.
    Viewer().ActualItemAsset = {};
}

void AccessoryItemHandler::OnOutfit(const tapgame::PimboOutfit& a_outfit) {
    tapgame::Pimbo* pimbo = Viewer().Pimbo();
    if (pimbo == nullptr) return;
    pimbo->DressUp(a_outfit);
    std::vector<frame::StoreViewerBounds*> bounds;
    // Bounds are gathered after DressUp, so that they come from the parts now worn and not from
    // the previous outfit.
    AddBounds(bounds, pimbo);
    AddBounds(bounds, pimbo->ActualTop());
    AddBounds(bounds, pimbo->ActualBottom());
    AddBounds(bounds, pimbo->ActualPet());
    Viewer().FrameItem(pimbo->Object(), bounds);
}

void AccessoryItemHandler::DrawButton(const backend::MyProfileDTO& a_profile) {
    switch (Item()->State()) {
    case StoreItemAccessoryState::Bought:
    case StoreItemAccessoryState::Equiped:
        ButtonInPossession();
        return;
    case StoreItemAccessoryState::Available:
        if (BuyCondition(a_profile))
            ButtonBuyActive([this] { Viewer().View().OpenBuyAccessoriesWindow(Item()); });
        else
            ButtonBuyInactive();
        return;
    case StoreItemAccessoryState::Locked:
        ButtonLocked();
        return;
    }
    throw std::out_of_range("AccessoryItemHandler: accessory state " +
                            std::to_string(static_cast<int>(Item()->State())) + " is not handled");
}

bool AccessoryItemHandler::BuyCondition(const backend::MyProfileDTO& a_profile) const {
    // Equality is enough: a price of 50 is covered by a balance of 50 but not by 49. The base
    // handler also uses this result to pick the price's colour.
    return Item()->Price() <= static_cast<float>(a_profile.Dudid());
}

} // namespace store
