/*
 * Guards and reads the three accessory slots. The constructor, the setters and Parse all go
 * through SetNewObject, which asks Valid before it writes, so none of them can put an item of
 * another category or sub-category in a member slot. The list and the comparison then read the
 * slots in the order top, bottom, pet.
 */
#include "backend/dto/store/PimboAccessories.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace backend {
namespace {

// Gives the nullable pointer that StoreItemIdentifier::SameAs takes. It points into the slot, so
// it must not outlive it.
const StoreItemIdentifier* Pointer(const PimboAccessories::Slot& a_slot) {
    return a_slot ? &*a_slot : nullptr;
}

} // namespace

PimboAccessories::PimboAccessories(const Slot& a_hat, const Slot& a_glasses, const Slot& a_pet) {
    SetTop(a_hat);
    SetBottom(a_glasses);
    SetPet(a_pet);
}

bool PimboAccessories::Valid(const Slot& a_item, StoreItemAccesoryType a_type) {
    if (!a_item) return true;
    // Both ids must fit: (3, 2, 15) passes for Top, whose number is 2, and fails for Pet, whose
    // number is 1.
    if (a_item->CategoryId() == ACCESSORIES_CATEGORY && a_item->SubcategoryId() == static_cast<int>(a_type))
        return true;
    engine::Log::Error("Trying to equip an incorrect item.");
    return false;
}

void PimboAccessories::SetNewObject(const Slot& a_value, StoreItemAccesoryType a_type, Slot& a_slot) {
    if (Valid(a_value, a_type)) a_slot = a_value;
}

PimboAccessories PimboAccessories::Parse(const std::vector<StoreItemIdentifier>& a_accesories) {
    PimboAccessories parsed;
    for (const StoreItemIdentifier& item : a_accesories) {
        // Only the sub-category picks the slot. (2, 1, 1) reaches SetPet, where Valid refuses it
        // for its category, while sub-category 4 throws whatever its category, and the slots
        // filled so far are lost.
        switch (static_cast<StoreItemAccesoryType>(item.SubcategoryId())) {
        case StoreItemAccesoryType::Pet:
            parsed.SetPet(item);
            break;
        case StoreItemAccesoryType::Top:
            parsed.SetTop(item);
            break;
        case StoreItemAccesoryType::Bottom:
            parsed.SetBottom(item);
            break;
        default:
            throw std::out_of_range("PimboAccessories::Parse: no accessory slot for sub-category " +
                                    std::to_string(item.SubcategoryId()));
        }
    }
    return parsed;
}

StoreItemIdentifierList PimboAccessories::ToStoreItemIdentifierList() const {
    std::vector<StoreItemIdentifier> filled;
    for (const Slot& slot : ToEnumerable())
        if (slot) filled.push_back(*slot);
    return StoreItemIdentifierList(std::move(filled));
}

bool PimboAccessories::SameAs(const PimboAccessories* a_other) const {
    if (a_other == nullptr) return false;
    return StoreItemIdentifier::SameAs(Pointer(m_top), Pointer(a_other->m_top)) &&
           StoreItemIdentifier::SameAs(Pointer(m_bottom), Pointer(a_other->m_bottom)) &&
           StoreItemIdentifier::SameAs(Pointer(m_pet), Pointer(a_other->m_pet));
}

} // namespace backend
