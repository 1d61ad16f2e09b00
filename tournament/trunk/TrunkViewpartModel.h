#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/dto/tapper/TournamentPowerUp.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "tournament/trunk/TrunkItems.h"

namespace engine {
class AudioClip;
class Transform;
} // namespace engine

namespace services {
class IAssetBundleManager;
class IStoreManager;
} // namespace services

namespace tournament::TournamentViewParts {

// The trunk picker's state: the mode, the slots' selection and the list to show, with the store requests
// that fill it.
//
//   auto model = std::make_shared<TrunkViewpartModel>(store, assets, current, canvas, playSound,
//                                                     [this](const auto& a_chosen) { OnPowerUpsChosen(a_chosen); });
//   picker.Construct(model);          // the power-up list is already on its way
//
// The PowerUp model asks the store for every power-up sub-category at once and publishes the gathered
// list when each request has answered (a failure counts as an answer, and is logged). The Accessory model
// asks for a sub-category when a tab is chosen and drops an answer for a tab no longer chosen. An empty
// slot is an empty entry. The store and the loader belong to the caller and outlive the picker; every
// answer is skipped once the model is gone. Main thread only.
class TrunkViewpartModel final : public frame::ZVKViewPartModel {
public:
    static constexpr std::size_t MAXPOWERUPSLOTS{4};
    static constexpr std::size_t MAXACCESORIESSLOTS{3};
    static constexpr int POWER_UP_CATEGORY{2};
    static constexpr int ACCESSORY_CATEGORY{3};

    using PowerUpSelection = std::array<std::optional<backend::TournamentPowerUp>, MAXPOWERUPSLOTS>;
    using AccessorySelection = std::array<std::optional<backend::StoreItemIdentifier>, MAXACCESORIESSLOTS>;
    using PlaySoundAction = std::function<void(const std::shared_ptr<engine::AudioClip>&)>;
    // No list is the empty request: the view hides every entry.
    using ItemList = std::optional<std::vector<GeneralItem>>;

    TrunkViewpartModel(services::IStoreManager& a_storeManager, services::IAssetBundleManager& a_assetBundleManager,
                       PowerUpSelection a_selection, engine::Transform* a_canvas, PlaySoundAction a_playSound,
                       std::function<void(const PowerUpSelection&)> a_onContinue);
    TrunkViewpartModel(services::IStoreManager& a_storeManager, services::IAssetBundleManager& a_assetBundleManager,
                       AccessorySelection a_selection, engine::Transform* a_canvas, PlaySoundAction a_playSound,
                       std::function<void(const AccessorySelection&)> a_onContinue);

    // What the view reads.
    [[nodiscard]] ItemType Mode() const noexcept { return m_itemType; }
    [[nodiscard]] const PowerUpSelection& SelectedPowerUps() const noexcept { return selectedPowerUps; }
    [[nodiscard]] const AccessorySelection& SelectedAccessories() const noexcept { return selectedAccessories; }
    [[nodiscard]] frame::ZVKReactiveProperty<ItemList>& GeneralItemEntries() noexcept { return m_generalItemEntries; }
    [[nodiscard]] services::IAssetBundleManager& AssetBundleManager() const noexcept { return *m_assetBundleManager; }
    [[nodiscard]] engine::Transform* Canvas() const noexcept { return m_canvas; }
    void PlaySound(const std::shared_ptr<engine::AudioClip>& a_clip) const;

    // Requests.
    // Asks the store for an accessory sub-category; the list follows its answer.
    void GetItems(int a_subcategory);

    // The slots' changes.
    void OnSelected(const GeneralItem& a_item, std::size_t a_index);
    // Empties the mode's entry; in Accessory mode then releases the sub-category's entries.
    void OnDeselect(const std::function<void(int)>& a_releaseEntries, std::size_t a_index, int a_subcategoryId);
    // Swaps the power-up entries at two slot-row sibling positions (slots start at position 2).
    void ChangeOrder(int a_first, int a_second);
    void DeselectAll();
    // Hands the mode's selection, empty entries included, to the caller.
    void Continue() const;

private:
    void LoadPowerUps();
    void OnPowerUpCategory(const std::vector<int>& a_subcategoryIds);
    void OnPowerUpAnswered();
    void PublishItems(std::vector<GeneralItem> a_items);

    services::IStoreManager* m_storeManager;
    services::IAssetBundleManager* m_assetBundleManager;
    ItemType m_itemType;
    PowerUpSelection selectedPowerUps{};
    AccessorySelection selectedAccessories{};
    std::function<void(const PowerUpSelection&)> OnContinueWithPowerUps{};
    std::function<void(const AccessorySelection&)> OnContinueWithAccessories{};
    engine::Transform* m_canvas;
    PlaySoundAction m_playSound;
    frame::ZVKReactiveProperty<ItemList> m_generalItemEntries;
    // The power-up items gathered so far, in arrival order, and the answers still awaited.
    std::vector<GeneralItem> ItemPowerUpEntries{};
    std::size_t m_powerUpAnswersLeft{};
    // The accessory sub-category whose answer is awaited; answers for another are late and dropped.
    int m_requestedSubcategory{};
};

} // namespace tournament::TournamentViewParts
