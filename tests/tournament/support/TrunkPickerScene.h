/*
 * Opens the trunk picker in a running scene and lets a test use it through the pointer and by
 * reading back its choices. An Open method builds the model over the scripted store, and Construct
 * puts the view on screen and hands it that model. Store answers then fill the entries, drags move
 * them, and the model's callback copies each reported selection into a member the test can read.
 * The picker must be opened before any of the lookups or drags, since they work on the view that
 * Construct stores.
 */
#pragma once
// Test helper: the trunk picker over its shipped template, the build's icon bundles and a scripted store,
// with its entries and slots found by name and index and pointer drags between them.
//
//   class MyTrunkTest : public tournament::test::TrunkPickerScene {};
//   OpenPowerUps();                                        // four power-ups owned 5, 3, 0 and 3 times
//   Drag(Entry("Bazooka").Object(), Slot(0).Object());

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/tournament/support/ScriptedStoreManager.h"
#include "tests/tournament/support/TournamentPartScene.h"
#include "tournament/trunk/TrunkViewpart.h"

namespace tournament::test {

using TournamentViewParts::TrunkEntry;
using TournamentViewParts::TrunkSlot;
using TournamentViewParts::TrunkViewpart;
using Model = TournamentViewParts::TrunkViewpartModel;

class TrunkPickerScene : public TournamentPartScene {
protected:
    // Power-up mode, with the store's answer for four power-ups owned 5, 3, 0 and 3 times.
    void OpenPowerUps(Model::PowerUpSelection a_selection = {}) {
        // The callback captures this fixture and overwrites m_chosenPowerUps with each report, so
        // a test sees the latest choice.
        Construct(
            std::make_shared<Model>(m_store, m_assets, a_selection, &m_popUpCanvas->GetTransform(), nullptr,
                                    [this](const Model::PowerUpSelection& a_chosen) { m_chosenPowerUps = a_chosen; }));
        // The order matters: the store throws for a request that is not waiting, so the picker is
        // constructed first and the category is answered before its sub-categories.
        m_store.AnswerPowerUpCategory({1, 2, 3, 4});
        m_store.AnswerPowerUpSubcategory(1, {ScriptedStoreManager::PowerUp(1, 5)});
        m_store.AnswerPowerUpSubcategory(2, {ScriptedStoreManager::PowerUp(2, 3)});
        // Owned 0 times, so that tests also cover a listed power-up the player has none of.
        m_store.AnswerPowerUpSubcategory(3, {ScriptedStoreManager::PowerUp(3, 0)});
        m_store.AnswerPowerUpSubcategory(4, {ScriptedStoreManager::PowerUp(4, 3)});
        StepUntilLoaded();
    }
    // Leaves the accessory requests waiting, unlike OpenPowerUps; the test answers them with
    // AnswerTab.
    void OpenAccessories(Model::AccessorySelection a_selection = {}) {
        Construct(std::make_shared<Model>(
            m_store, m_assets, a_selection, &m_popUpCanvas->GetTransform(), nullptr,
            [this](const Model::AccessorySelection& a_chosen) { m_chosenAccessories = a_chosen; }));
    }
    void AnswerTab(int a_subcategory) {
        // One item in each of three states: 1 bought, 2 equipped, 3 locked. A request for this
        // sub-category must be waiting, or the store throws.
        m_store.AnswerAccessories(
            a_subcategory, {ScriptedStoreManager::Accessory(a_subcategory, 1, store::StoreItemAccessoryState::Bought),
                            ScriptedStoreManager::Accessory(a_subcategory, 2, store::StoreItemAccessoryState::Equiped),
                            ScriptedStoreManager::Accessory(a_subcategory, 3, store::StoreItemAccessoryState::Locked)});
        StepUntilLoaded();
    }
    void Construct(std::shared_ptr<Model> a_model) {
        m_picker = &InstantiatePopUp(TrunkViewpart::TEMPLATE_PATH);
        m_pickerHandle = *m_picker;
        m_view = m_picker->GetComponent<TrunkViewpart>();
        // The model goes in before the next frame runs, so the view has it by its first update.
        m_view->Construct(std::move(a_model));
        m_runtime.Step();
    }

    [[nodiscard]] engine::SceneObject& At(std::string_view a_path) { return FindIn(*m_picker, a_path); }
    // The shown entry whose name reads a_name.
    [[nodiscard]] TrunkEntry& Entry(std::string_view a_name) const {
        // Hidden pool entries are passed over, so one with the same name is not returned by
        // mistake. With two shown entries of one name, the first in the pool wins.
        for (const engine::Ref<TrunkEntry>& entry : m_view->ItemPool())
            if (entry && entry->Object().ActiveSelf() && entry->Name() == a_name) return *entry;
        throw std::runtime_error("no shown entry " + std::string(a_name));
    }
    [[nodiscard]] TrunkSlot& Slot(std::size_t a_index) const {
        // Matches the slot's own index, not its place in the list, so the order of Slots() does
        // not matter.
        for (const engine::Ref<TrunkSlot>& slot : m_view->Slots())
            if (slot && slot->Object().ActiveSelf() && slot->m_index == a_index) return *slot;
        throw std::runtime_error("no slot " + std::to_string(a_index));
    }
    [[nodiscard]] std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const engine::Ref<TrunkEntry>& entry : m_view->ItemPool())
            if (entry && entry->Object().ActiveSelf()) names.push_back(entry->Name());
        return names;
    }
    [[nodiscard]] static engine::Vector2 Centre(const engine::SceneObject& a_object) {
        // The cast to a reference throws std::bad_cast for an object without a RectTransform, so a
        // wrong object ends the test here.
        const auto& rect = dynamic_cast<const engine::ui::RectTransform&>(a_object.GetTransform());
        return engine::ui::RectTransformUtility::ScreenRectangle(rect, nullptr).Center();
    }
    void Drag(const engine::SceneObject& a_from, const engine::SceneObject& a_to) {
        m_runtime.Step(); // the layouts of the last listing
        // Both centres are read after the step above, because a fresh layout may still move the
        // objects. The drag is played by the frames run next, so its effects can be checked when
        // this returns.
        m_systems.m_input.State().Script().Drag(0, Centre(a_from), Centre(a_to), 6);
        m_runtime.RunFrames(9);
    }
    void DragOutside(const engine::SceneObject& a_from) {
        m_runtime.Step();
        // Drops at the fixed point (5, 5), close to the screen's origin, in place of another
        // object's centre.
        m_systems.m_input.State().Script().Drag(0, Centre(a_from), {5.0f, 5.0f}, 6);
        m_runtime.RunFrames(9);
    }
    [[nodiscard]] std::optional<int> SlotPowerUp(std::size_t a_index) const {
        // Reads the last reported selection, not what the slots display; an empty place, or no
        // report yet, gives nullopt. The index is not checked here.
        const auto& chosen = m_chosenPowerUps[a_index];
        return chosen ? std::optional<int>(chosen->SubcategoryId()) : std::nullopt;
    }

    ScriptedStoreManager m_store;
    // A plain pointer that is not cleared when the picker is destroyed; ask m_pickerHandle whether
    // it still exists.
    engine::SceneObject* m_picker{};
    // Reads as null once the picker is destroyed.
    engine::Ref<engine::SceneObject> m_pickerHandle{};
    TrunkViewpart* m_view{};
    Model::PowerUpSelection m_chosenPowerUps{};
    // Optional, so a test can tell that nothing was reported from a report of an empty selection.
    // m_chosenPowerUps cannot show that difference.
    std::optional<Model::AccessorySelection> m_chosenAccessories{};
};

} // namespace tournament::test
