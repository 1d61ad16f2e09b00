/*
 * Sorts a flat accessory list into pet, top and bottom slots and dresses a character with them.
 * FirstOf fills the slots, AsAccessories can rewrite their category, and DressPimbo loads the
 * result asynchronously.
 */
#include "home/legacy/PimboDressing.h"

#include "engine/core/Ref.h"
#include "services/managers/StoreCategory.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/pimbo/Pimbo.h"

namespace home {
namespace {

PimboAccessorySlots::Item AsAccessory(const PimboAccessorySlots::Item& a_item) {
    if (!a_item) return std::nullopt;
    // Only the category is replaced; sub-category and item id are kept.
    return backend::StoreItemIdentifier(static_cast<int>(store::StoreCategory::Accessories), a_item->SubcategoryId(),
                                        a_item->ItemId());
}

} // namespace

PimboAccessorySlots PimboAccessorySlots::FirstOf(const std::vector<backend::StoreItemIdentifier>& a_accessories) {
    PimboAccessorySlots slots;
    for (const backend::StoreItemIdentifier& accessory : a_accessories) {
        Item* slot = accessory.SubcategoryId() == PET_SUBCATEGORY      ? &slots.m_pet
                     : accessory.SubcategoryId() == TOP_SUBCATEGORY    ? &slots.m_top
                     : accessory.SubcategoryId() == BOTTOM_SUBCATEGORY ? &slots.m_bottom
                                                                       : nullptr;
        // The first match wins: for tops 7 then 9, the slot keeps 7. Unknown sub-categories give a
        // null slot and are skipped.
        if (slot != nullptr && !*slot) *slot = accessory;
    }
    return slots;
}

PimboAccessorySlots PimboAccessorySlots::AsAccessories() const {
    return {AsAccessory(m_pet), AsAccessory(m_top), AsAccessory(m_bottom)};
}

void DressPimbo(tapgame::IDressingManager& a_dressing, const PimboAccessorySlots& a_slots, tapgame::Pimbo& a_pimbo) {
    a_dressing.LoadOutfit(a_slots.m_pet, a_slots.m_top, a_slots.m_bottom,
                          [pimbo = engine::Ref<tapgame::Pimbo>(a_pimbo)](const tapgame::PimboOutfit& a_outfit) {
                              // The weak reference is resolved on arrival, since the character may
                              // be destroyed while the outfit loads.
                              if (tapgame::Pimbo* live = pimbo.Get()) live->DressUp(a_outfit);
                          });
}

} // namespace home
