#pragma once

#include <optional>
#include <vector>

#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/core/Ref.h"
#include "frame/mvvm/ZVKViewPartModel.h"

namespace services {
class IAssetBundleManager;
}

namespace tournament::TournamentViewParts {

class TrunkEntry;
class TrunkSlot;

// What the trunk's item detail walks through: the picker's entries and slots (trunk mode), or a list of
// items to show only (read-only mode), with the index shown.
//
//   auto trunk = std::make_shared<ItemDetailModel>(assets, picker.ItemPool(), picker.Slots(), position);
//   auto rival = std::make_shared<ItemDetailModel>(assets, opponentsAccessories, 1);
//
// The loader belongs to the opener and outlives the pop-up. Main thread only.
class ItemDetailModel final : public frame::ZVKViewPartModel {
public:
    ItemDetailModel(services::IAssetBundleManager& a_assetBundleManager, std::vector<engine::Ref<TrunkEntry>> a_entrys,
                    std::vector<engine::Ref<TrunkSlot>> a_slots, int a_focus);
    ItemDetailModel(services::IAssetBundleManager& a_assetBundleManager,
                    std::vector<backend::StoreItemIdentifier> a_items, int a_focus);

    [[nodiscard]] services::IAssetBundleManager& AssetBundleManager() const noexcept { return *m_assetBundleManager; }
    [[nodiscard]] bool IsReadOnly() const noexcept { return m_items.has_value(); }
    [[nodiscard]] int Count() const noexcept;
    [[nodiscard]] int Focus() const noexcept { return m_focus; }
    void SetFocus(int a_focus) noexcept { m_focus = a_focus; }
    // Read-only mode: the item shown.
    [[nodiscard]] const backend::StoreItemIdentifier& FocusedItem() const;
    // Trunk mode: the entry at a position, null when there is none or it is gone.
    [[nodiscard]] TrunkEntry* EntryAt(int a_position) const;
    [[nodiscard]] TrunkEntry* FocusedEntry() const { return EntryAt(m_focus); }

    // The first shown, empty slot of the focused entry's kind.
    [[nodiscard]] TrunkSlot* EmptySlot() const;
    // The first slot holding exactly that item.
    [[nodiscard]] TrunkSlot* FindSlot(int a_categoryId, int a_subcategoryId, int a_itemId) const;
    // The first filled slot holding an item of that category and sub-category, else EmptySlot().
    [[nodiscard]] TrunkSlot* FindSlot(int a_categoryId, int a_subcategoryId) const;
    // Puts the focused entry into the slot FindSlot(category, sub-category) names; false when none can take it.
    bool SelectItem() const;

private:
    services::IAssetBundleManager* m_assetBundleManager;
    std::optional<std::vector<backend::StoreItemIdentifier>> m_items{};
    std::vector<engine::Ref<TrunkEntry>> m_entrys{};
    std::vector<engine::Ref<TrunkSlot>> m_slots{};
    int m_focus{};
};

} // namespace tournament::TournamentViewParts
