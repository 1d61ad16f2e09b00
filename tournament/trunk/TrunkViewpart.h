/*
 * Declares the view half of the trunk picker, a component that pairs scene widgets with a
 * TrunkViewpartModel. Widgets, fonts, sprites and templates arrive through the JSON field list,
 * while the two pools, the current tab and the lifetime exist only at run time. The selection is
 * not stored here: the slot callbacks carry the same values as the model's own methods, and the
 * model's arrays decide what Continue hands back. Slot indexes count from 0, but reordering works
 * with child positions in the slot row, so the two must not be mixed.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "tournament/trunk/HandInfo.h"
#include "tournament/trunk/TrunkEntry.h"
#include "tournament/trunk/TrunkSlot.h"
#include "tournament/trunk/TrunkViewpartModel.h"

namespace tournament::TournamentViewParts {

// The trunk picker: the player drags owned power-ups into four slots, or accessories into the Pet, Top
// and Bottom slots behind three tabs, and hands the selection back.
//
//   auto& picker = *engine::Instantiate(*engine::Resources::Load(TrunkViewpart::TEMPLATE_PATH), canvas)
//                       .GetComponent<TrunkViewpart>();
//   picker.Construct(model);          // a TrunkViewpartModel over the caller's current selection
//
// Continue hands the model's selection to its continue callback and destroys the picker; Exit destroys
// it without a word. Entries and slots come from pools that re-use hidden copies of their templates.
// Main thread only.
class TrunkViewpart final : public engine::CopyableComponent<TrunkViewpart, frame::ZVKViewPart<TrunkViewpartModel>> {
public:
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Components/TrunkViewpart"};
    // The slot row holds these children ahead of its slots, the slot template among them.
    static constexpr int SLOT_ROW_LEAD{2};

    TrunkViewpart() = default;

    // Pairs each stored key with a member pointer. The keys are plain strings, so renaming a
    // member leaves its key unchanged, and changing a key cuts the field off from data saved under
    // the old one. A new widget reference has to be added here as well as below. m_itemPool,
    // m_itemsSelected, m_currentSubcategorySelected and m_lifetime are left out because they hold
    // run-time state.
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = TrunkViewpart;
        return engine::json::FieldList(
            Field("m_nameText", &Self::m_nameText), Field("m_buttonContinue", &Self::m_buttonContinue),
            Field("m_buttonReset", &Self::m_buttonReset), Field("m_buttonExit", &Self::m_buttonExit),
            Field("m_spinnerList", &Self::m_spinnerList), Field("m_spinnerSelection", &Self::m_spinnerSelection),
            Field("m_powerUpSlotSprite", &Self::m_powerUpSlotSprite),
            Field("m_accessorySlotSprites", &Self::m_accessorySlotSprites),
            Field("m_regularFont", &Self::m_regularFont), Field("m_blackFont", &Self::m_blackFont),
            Field("m_titleColors", &Self::m_titleColors), Field("m_sortLayer", &Self::m_sortLayer),
            Field("m_btnSortOpen", &Self::m_btnSortOpen), Field("m_btnSortClose", &Self::m_btnSortClose),
            Field("m_btnSortName", &Self::m_btnSortName), Field("m_btnSortAmount", &Self::m_btnSortAmount),
            Field("m_subcategoryButtons", &Self::m_subcategoryButtons),
            Field("m_subcategoryTexts", &Self::m_subcategoryTexts), Field("m_btnSub0", &Self::m_btnSub0),
            Field("m_btnSub1", &Self::m_btnSub1), Field("m_btnSub2", &Self::m_btnSub2),
            Field("m_textSubs", &Self::m_textSubs), Field("m_itemEntryBase", &Self::m_itemEntryBase),
            Field("m_itemSlotBase", &Self::m_itemSlotBase), Field("m_itemDetailViewpart", &Self::m_itemDetailViewpart),
            Field("m_Info", &Self::m_Info));
    }

    // What the item detail walks through and acts on.
    [[nodiscard]] const std::vector<engine::Ref<TrunkEntry>>& ItemPool() const noexcept { return m_itemPool; }
    // Like ItemPool, this returns the live vector and not a copy. The caller sees later changes,
    // and iterators into it do not survive a reallocation.
    [[nodiscard]] const std::vector<engine::Ref<TrunkSlot>>& Slots() const noexcept { return m_itemsSelected; }

protected:
    void OnFirstRun() override;

private:
    // The list is an optional, so two cases look alike but differ: the model publishes a present
    // but empty vector when there are no power-ups to show, while an absent list is the request to
    // hide every entry.
    void ListItems(const TrunkViewpartModel::ItemList& a_items);
    void ListItemsSelected(std::size_t a_count);
    void FillPowerUpSlot(TrunkSlot& a_slot);
    void FillAccessorySlot(TrunkSlot& a_slot);
    [[nodiscard]] TrunkEntry* FindShownEntry(const GeneralItem& a_item) const;
    void RequestIcon(const GeneralItem& a_item, engine::Ref<TrunkEntry> a_entry) const;
    void RequestIcon(const GeneralItem& a_item, engine::Ref<TrunkSlot> a_slot) const;

    // Slot callbacks.
    void FindSlot(TrunkEntry& a_entry);
    // The index is the slot's place in the model's selection array, 0 to 3 for power-ups and 0 to
    // 2 for accessories. The model ignores an index past the end.
    void OnSlotSelected(const GeneralItem& a_item, std::size_t a_index);
    void OnSlotDeselected(std::size_t a_index, int a_subcategoryId);
    // The model's ChangeOrder takes sibling positions, not slot indexes: positions 2 and 5 stand
    // for slots 0 and 3.
    void OnChangeOrder(int a_first, int a_second);

    // Controls.
    void SelectSubcategoryButton(engine::ui::Button& a_tab);
    void SortByName();
    void SortByAmount();
    void ApplyPoolOrder();
    void ShowSortLayer(bool a_shown);
    void OnReset();
    void OnContinue();
    void OnExit();
    void OnEntryPressed(int a_siblingPosition);
    void LockEntries();
    // Has the shape of the callback that the model's OnDeselect takes, which it runs in Accessory
    // mode only.
    void ReleaseEntries(int a_subcategoryId);
    void UpdateAccessoryButtons();

    engine::Ref<engine::ui::Label> m_nameText;
    engine::Ref<engine::ui::Button> m_buttonContinue;
    engine::Ref<engine::ui::Button> m_buttonReset;
    engine::Ref<engine::ui::Button> m_buttonExit;
    engine::Ref<engine::SceneObject> m_spinnerList;
    engine::Ref<engine::SceneObject> m_spinnerSelection;
    engine::AssetRef<engine::Sprite> m_powerUpSlotSprite;
    // The length comes from the loaded data and is not tied to MAXACCESORIESSLOTS by the type, so
    // a change to the number of accessory slots concerns the data too.
    std::vector<engine::AssetRef<engine::Sprite>> m_accessorySlotSprites;
    engine::AssetRef<engine::ui::Font> m_regularFont;
    engine::AssetRef<engine::ui::Font> m_blackFont;
    std::vector<engine::Color> m_titleColors;
    engine::Ref<engine::SceneObject> m_sortLayer;
    engine::Ref<engine::ui::Button> m_btnSortOpen;
    engine::Ref<engine::ui::Button> m_btnSortClose;
    engine::Ref<engine::ui::Button> m_btnSortName;
    engine::Ref<engine::ui::Button> m_btnSortAmount;
    engine::Ref<engine::SceneObject> m_subcategoryButtons;
    engine::Ref<engine::SceneObject> m_subcategoryTexts;
    engine::Ref<engine::ui::Button> m_btnSub0;
    engine::Ref<engine::ui::Button> m_btnSub1;
    engine::Ref<engine::ui::Button> m_btnSub2;
    std::vector<engine::Ref<engine::ui::Label>> m_textSubs;
    engine::Ref<TrunkEntry> m_itemEntryBase;
    // This template sits in the slot row and is counted in SLOT_ROW_LEAD. Moving it out of the row
    // would shift every slot's sibling position.
    engine::Ref<TrunkSlot> m_itemSlotBase;
    engine::TemplateRef m_itemDetailViewpart;
    engine::Ref<HandInfo> m_Info;

    std::vector<engine::Ref<TrunkEntry>> m_itemPool{};
    std::vector<engine::Ref<TrunkSlot>> m_itemsSelected{};
    // Starts as an empty reference, so no tab counts as current until one is assigned.
    engine::Ref<engine::ui::Button> m_currentSubcategorySelected{};
    // Members are destroyed in reverse order, so as the last one this ends first, while the pools
    // and references above still exist. Keep new members above it.
    engine::Lifetime m_lifetime;
};

} // namespace tournament::TournamentViewParts
