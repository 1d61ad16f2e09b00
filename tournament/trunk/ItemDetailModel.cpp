/*
 * Answers which item is in focus and which slot can take it, for two modes told apart by whether
 * m_items is set. Read-only mode uses the item list alone; trunk mode uses the entries and slots,
 * where SelectItem finds a target through FindSlot and then changes both the slot and the entries.
 * The references may have lost their objects, so they are tested at each use.
 */
#include "tournament/trunk/ItemDetailModel.h"

#include <stdexcept>
#include <utility>

#include "engine/core/SceneObject.h"
#include "tournament/trunk/TrunkEntry.h"
#include "tournament/trunk/TrunkSlot.h"

namespace tournament::TournamentViewParts {

ItemDetailModel::ItemDetailModel(services::IAssetBundleManager& a_assetBundleManager,
                                 std::vector<engine::Ref<TrunkEntry>> a_entrys,
                                 std::vector<engine::Ref<TrunkSlot>> a_slots, int a_focus)
    : m_assetBundleManager(&a_assetBundleManager), m_entrys(std::move(a_entrys)), m_slots(std::move(a_slots)),
      m_focus(a_focus) {}

// Even an empty list sets m_items and so makes the model read-only.
ItemDetailModel::ItemDetailModel(services::IAssetBundleManager& a_assetBundleManager,
                                 std::vector<backend::StoreItemIdentifier> a_items, int a_focus)
    : m_assetBundleManager(&a_assetBundleManager), m_items(std::move(a_items)), m_focus(a_focus) {}

int ItemDetailModel::Count() const noexcept {
    return static_cast<int>(m_items ? m_items->size() : m_entrys.size());
}

const backend::StoreItemIdentifier& ItemDetailModel::FocusedItem() const {
    // Also throws in trunk mode and, whatever the focus, for an empty list.
    if (!m_items || m_focus < 0 || m_focus >= Count())
        throw std::out_of_range("ItemDetailModel: no item at the focus " + std::to_string(m_focus));
    return (*m_items)[static_cast<std::size_t>(m_focus)];
}

TrunkEntry* ItemDetailModel::EntryAt(int a_position) const {
    // Positions just outside the range, such as -1 or Count(), are allowed and give null, so
    // callers can ask for neighbours without checking.
    if (m_items || a_position < 0 || a_position >= Count()) return nullptr;
    return m_entrys[static_cast<std::size_t>(a_position)].Get();
}

TrunkSlot* ItemDetailModel::EmptySlot() const {
    const TrunkEntry* entry = FocusedEntry();
    if (entry == nullptr) return nullptr;
    for (const engine::Ref<TrunkSlot>& slot : m_slots)
        if (slot && slot->Object().ActiveSelf() && slot->Sub == entry->Sub() && !slot->IsSelected()) return slot.Get();
    return nullptr;
}

TrunkSlot* ItemDetailModel::FindSlot(int a_categoryId, int a_subcategoryId, int a_itemId) const {
    for (const engine::Ref<TrunkSlot>& slot : m_slots) {
        // Hidden slots are passed over even if they still hold an item, and testing the DTO here
        // makes the dereference below valid.
        if (!slot || !slot->Object().ActiveSelf() || !slot->IsSelected() || !slot->DTO()) continue;
        const GeneralItem& held = *slot->DTO();
        if (held.CategoryId() == a_categoryId && held.SubcategoryId() == a_subcategoryId && held.ItemId() == a_itemId)
            return slot.Get();
    }
    return nullptr;
}

TrunkSlot* ItemDetailModel::FindSlot(int a_categoryId, int a_subcategoryId) const {
    for (const engine::Ref<TrunkSlot>& slot : m_slots) {
        if (!slot || !slot->Object().ActiveSelf() || !slot->IsSelected() || !slot->DTO()) continue;
        if (slot->DTO()->CategoryId() == a_categoryId && slot->DTO()->SubcategoryId() == a_subcategoryId)
            return slot.Get();
    }
    // Reached only if no filled slot matches, so an item replaces one of its own sub-category
    // before it takes up a free slot.
    return EmptySlot();
}

bool ItemDetailModel::SelectItem() const {
    TrunkEntry* entry = FocusedEntry();
    if (entry == nullptr || !entry->DTO()) return false;
    TrunkSlot* slot = FindSlot(entry->DTO()->CategoryId(), entry->DTO()->SubcategoryId());
    // Leaves before anything is changed, so a false result means entries and slots are as they
    // were.
    if (slot == nullptr) return false;
    // The slot's own entry, if any, is released as a drop releases it.
    if (TrunkEntry* current = slot->Reference()) current->ResetEntry();
    slot->SetSelected(*entry);
    return true;
}

} // namespace tournament::TournamentViewParts
