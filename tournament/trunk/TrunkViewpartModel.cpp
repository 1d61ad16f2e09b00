/*
 * Turns store answers into one observable item list and keeps the player's picks in fixed arrays
 * of optional entries. Power-ups load in two stages, first the category for its ids and then one
 * request per id, with a countdown deciding when to publish. Accessories need a single request per
 * tab, checked against the latest tab when it answers. Slot edits touch only the selection arrays
 * and never republish the list.
 */
#include "tournament/trunk/TrunkViewpartModel.h"

#include <string>
#include <utility>

#include "backend/dto/store/StoreCategoryDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "services/managers/IStoreManager.h"

namespace tournament::TournamentViewParts {
namespace {

// An equipped accessory has its own state and is no longer reported as Bought, so both states must
// be tested for it to count as owned.
bool IsOwned(store::StoreItemAccessoryState a_state) {
    return a_state == store::StoreItemAccessoryState::Bought || a_state == store::StoreItemAccessoryState::Equiped;
}

} // namespace

TrunkViewpartModel::TrunkViewpartModel(services::IStoreManager& a_storeManager,
                                       services::IAssetBundleManager& a_assetBundleManager,
                                       PowerUpSelection a_selection, engine::Transform* a_canvas,
                                       PlaySoundAction a_playSound,
                                       std::function<void(const PowerUpSelection&)> a_onContinue)
    : m_storeManager(&a_storeManager), m_assetBundleManager(&a_assetBundleManager), m_itemType(ItemType::PowerUp),
      selectedPowerUps(std::move(a_selection)), OnContinueWithPowerUps(std::move(a_onContinue)), m_canvas(a_canvas),
      m_playSound(std::move(a_playSound)) {
    // Called from the body, when every member is already constructed, so even an answer given
    // during the call finds the list and the counter ready.
    LoadPowerUps();
}

// The overload chosen fixes the mode for the model's life. Nothing is requested here; the first
// list needs a call to GetItems.
TrunkViewpartModel::TrunkViewpartModel(services::IStoreManager& a_storeManager,
                                       services::IAssetBundleManager& a_assetBundleManager,
                                       AccessorySelection a_selection, engine::Transform* a_canvas,
                                       PlaySoundAction a_playSound,
                                       std::function<void(const AccessorySelection&)> a_onContinue)
    : m_storeManager(&a_storeManager), m_assetBundleManager(&a_assetBundleManager), m_itemType(ItemType::Accessory),
      selectedAccessories(std::move(a_selection)), OnContinueWithAccessories(std::move(a_onContinue)),
      m_canvas(a_canvas), m_playSound(std::move(a_playSound)) {}

void TrunkViewpartModel::PlaySound(const std::shared_ptr<engine::AudioClip>& a_clip) const {
    // Calling an empty std::function throws, so a model built without a sound action stays silent
    // instead. A null clip is dropped too.
    if (m_playSound && a_clip) m_playSound(a_clip);
}

void TrunkViewpartModel::LoadPowerUps() {
    // Both callbacks capture a raw this, which is why each is bound to the model's lifetime.
    m_storeManager->GetCategoryPowerUps(
        engine::BindToLifetime(GetLifetime(),
                               [this](const backend::StoreCategoryDTO<backend::StoreItemPowerUp>& a_category) {
                                   std::vector<int> ids;
                                   for (const backend::StoreSubcategory& subcategory : a_category.Subcategories())
                                       ids.push_back(subcategory.SubcategoryId());
                                   OnPowerUpCategory(ids);
                               }),
        engine::BindToLifetime(GetLifetime(), [this](const std::string& a_error) {
            // Without the sub-categories there is nothing to list; an empty list stops the spinners.
            engine::Log::Error("TrunkViewpartModel: the power-up category failed: " + a_error);
            PublishItems({});
        }));
}

// Every sub-category is asked at once; the list is published when the last one has answered.
void TrunkViewpartModel::OnPowerUpCategory(const std::vector<int>& a_subcategoryIds) {
    ItemPowerUpEntries.clear();
    // Set to the full count before the first request. With three ids, counting up inside the loop
    // would let an immediate first answer bring the count back to zero and publish a partial list.
    m_powerUpAnswersLeft = a_subcategoryIds.size();
    // With no ids the loop sends nothing and no answer would ever trigger publishing, so the empty
    // list goes out here.
    if (a_subcategoryIds.empty()) {
        PublishItems({});
        return;
    }
    for (const int id : a_subcategoryIds) {
        m_storeManager->GetSubcategoryPowerUps(
            id,
            engine::BindToLifetime(
                GetLifetime(),
                [this](const backend::StoreSubcategoryDTO<backend::StoreItemPowerUp>& a_subcategory) {
                    for (const backend::StoreItemPowerUp& item : a_subcategory.Items())
                        ItemPowerUpEntries.emplace_back(item.CategoryId(), item.SubcategoryId(), item.ItemId(),
                                                        item.Amount());
                    // Must follow the appends, because the last answer publishes whatever has been
                    // gathered by then.
                    OnPowerUpAnswered();
                }),
            engine::BindToLifetime(GetLifetime(), [this, id](const std::string& a_error) {
                engine::Log::Error("TrunkViewpartModel: the power-up sub-category " + std::to_string(id) +
                                   " failed: " + a_error);
                // A failure has to count down as well, or one failed sub-category would hold back
                // the items of all the others.
                OnPowerUpAnswered();
            }));
    }
}

void TrunkViewpartModel::OnPowerUpAnswered() {
    // The zero test comes first because the counter is unsigned and would wrap if decremented at
    // zero. With three answers awaited, the first two leave 2 and 1 and return, and the third
    // reaches 0 and publishes.
    if (m_powerUpAnswersLeft == 0 || --m_powerUpAnswersLeft > 0) return;
    PublishItems(ItemPowerUpEntries);
}

void TrunkViewpartModel::PublishItems(std::vector<GeneralItem> a_items) {
    // The wrapped optional always holds a vector, even an empty one, so this method never
    // publishes the absent list.
    m_generalItemEntries.SetValue(ItemList(std::move(a_items)));
}

void TrunkViewpartModel::GetItems(int a_subcategory) {
    // Recorded before the request goes out, so an answer arriving during the call is already
    // compared with the new tab.
    m_requestedSubcategory = a_subcategory;
    m_storeManager->GetSubcategoryAccessories(
        a_subcategory,
        engine::BindToLifetime(
            GetLifetime(),
            [this, a_subcategory](const backend::StoreSubcategoryDTO<backend::StoreItemAccessory>& a_answer) {
                // If sub-category 1 is asked for and then 2, the late answer for 1 finds 2
                // recorded here and cannot overwrite the list.
                if (a_subcategory != m_requestedSubcategory) return; // the player chose another tab meanwhile
                std::vector<GeneralItem> items;
                // Ownership travels in the amount: 1 for Bought or Equiped, 0 for other states.
                // Accessories not owned stay in the list.
                for (const backend::StoreItemAccessory& item : a_answer.Items())
                    items.emplace_back(item.CategoryId(), item.SubcategoryId(), item.ItemId(),
                                       IsOwned(item.State()) ? 1 : 0);
                PublishItems(std::move(items));
            }),
        engine::BindToLifetime(GetLifetime(), [a_subcategory](const std::string& a_error) {
            engine::Log::Error("TrunkViewpartModel: the accessory sub-category " + std::to_string(a_subcategory) +
                               " failed: " + a_error);
        }));
}

// Replaces the slot's entry whole. A power-up keeps the amount the item had at this moment, while
// an accessory stores only its three ids. An index outside the mode's array changes nothing.
void TrunkViewpartModel::OnSelected(const GeneralItem& a_item, std::size_t a_index) {
    if (m_itemType == ItemType::PowerUp && a_index < selectedPowerUps.size())
        selectedPowerUps[a_index] =
            backend::TournamentPowerUp(a_item.CategoryId(), a_item.SubcategoryId(), a_item.ItemId(), a_item.Amount());
    else if (m_itemType == ItemType::Accessory && a_index < selectedAccessories.size())
        selectedAccessories[a_index] =
            backend::StoreItemIdentifier(a_item.CategoryId(), a_item.SubcategoryId(), a_item.ItemId());
}

void TrunkViewpartModel::OnDeselect(const std::function<void(int)>& a_releaseEntries, std::size_t a_index,
                                    int a_subcategoryId) {
    if (m_itemType == ItemType::PowerUp) {
        if (a_index < selectedPowerUps.size()) selectedPowerUps[a_index].reset();
        return;
    }
    if (a_index < selectedAccessories.size()) selectedAccessories[a_index].reset();
    // Runs after the entry is reset, so a callback that reads the selection already sees this slot
    // as empty.
    if (a_releaseEntries) a_releaseEntries(a_subcategoryId);
}

void TrunkViewpartModel::ChangeOrder(int a_first, int a_second) {
    // The 2 has to equal TrunkViewpart::SLOT_ROW_LEAD. Positions 3 and 5 become slots 1 and 3. The
    // arithmetic stays signed so that position 0 gives -2 and is rejected below, where an unsigned
    // value would wrap.
    const int first = a_first - 2;
    const int second = a_second - 2;
    const int slots = static_cast<int>(selectedPowerUps.size());
    if (first < 0 || second < 0 || first >= slots || second >= slots) return;
    std::swap(selectedPowerUps[static_cast<std::size_t>(first)], selectedPowerUps[static_cast<std::size_t>(second)]);
}

void TrunkViewpartModel::DeselectAll() {
    // Both arrays are cleared without testing the mode, since the other mode's array is empty
    // anyway.
    selectedPowerUps = {};
    selectedAccessories = {};
}

void TrunkViewpartModel::Continue() const {
    // The callback receives a reference to the model's own array, so a caller that keeps the
    // selection beyond the model's life must copy it. Without a callback nothing happens.
    if (m_itemType == ItemType::PowerUp && OnContinueWithPowerUps) OnContinueWithPowerUps(selectedPowerUps);
    if (m_itemType == ItemType::Accessory && OnContinueWithAccessories) OnContinueWithAccessories(selectedAccessories);
}

} // namespace tournament::TournamentViewParts
