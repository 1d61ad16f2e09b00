#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "engine/core/Connection.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/NavigateFrom.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "services/managers/StoreCategory.h"
#include "store/items/StoreCatalogueTypes.h"

namespace services {
class IAssetBundleManager;
class IPlayerManager;
class IStoreManager;
} // namespace services

namespace tapgame {
class IDressingManager;
}

namespace store {

class StoreAccessoryManager;
class StoreLuxPackManager;
class StorePowerUpManager;
template <typename T> class StoreCategoryManager;

// The store screen's model: the player's balances, the category, sub-category and item on show, the steps
// through the items of a sub-category, where back leads and whether the information panel was seen.
//
//   auto model = std::make_unique<StoreViewModel>(navigator, std::move(store), std::move(assets),
//                                                 std::move(player), std::move(dressing), NavigateFrom::Home,
//                                                 std::nullopt);   // asks for the profile at once
//   model->Start();                                                // the Dudid packs, first sub-category
//   model->ChangeCategory(StoreCategory::Accessories);
//   model->MoveToNextItem();
//
// Only the last choice is shown: a page that answers a category or sub-category the player has left
// meanwhile is dropped, and so is every answer that comes after the model is gone. A category or
// sub-category without entries shows the empty state instead of a spinner. Main thread only.
class StoreViewModel final : public frame::ZVKViewModelBase {
public:
    using Action = std::function<void()>;

    // Preference key of the information panel; only its presence is read.
    static constexpr const char* INFO_STORE_KEY = "InfoStoreWatched";

    StoreViewModel(frame::INavigator& a_navigator, std::unique_ptr<services::IStoreManager> a_storeManager,
                   std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                   std::unique_ptr<services::IPlayerManager> a_playerManager,
                   std::unique_ptr<tapgame::IDressingManager> a_dressingManager, frame::NavigateFrom a_from,
                   std::optional<backend::StoreItem> a_preselectedItem);
    ~StoreViewModel() override;

    // Services the screen's parts read
    [[nodiscard]] services::IStoreManager& StoreManager() const noexcept { return *m_storeManager; }
    [[nodiscard]] services::IPlayerManager& PlayerManager() const noexcept { return *m_playerManager; }
    [[nodiscard]] tapgame::IDressingManager& DressingManager() const noexcept { return *m_dressingManager; }
    [[nodiscard]] services::IAssetBundleManager& AssetBundleManager() const noexcept { return *m_assetBundleManager; }
    // The category managers (the class names cannot double as member names here).
    [[nodiscard]] StoreAccessoryManager& AccessoryManager() const noexcept { return *m_accessoryManager; }
    [[nodiscard]] StorePowerUpManager& PowerUpManager() const noexcept { return *m_powerUpManager; }
    [[nodiscard]] StoreLuxPackManager& LuxPackManager() const noexcept { return *m_luxPackManager; }
    [[nodiscard]] frame::NavigateFrom NavigateFrom() const noexcept { return m_from; }
    [[nodiscard]] const std::optional<backend::StoreItem>& PreselectedItem() const noexcept {
        return m_preselectedItem;
    }

    // What the screen shows
    // The profile: nothing until the first answer, then the latest one.
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<backend::MyProfileDTO>>& ProfileData() noexcept {
        return m_profileData;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<StoreCategory>& CurrentCategory() noexcept { return m_currentCategory; }
    // Null while the category loads.
    [[nodiscard]] frame::ZVKReactiveProperty<SubcategoryRef>& CurrentSubcategory() noexcept {
        return m_currentSubcategory;
    }
    // The category's sub-categories in server order; nothing while the category loads.
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<SubcategoryList>>& SubcategoryEntries() noexcept {
        return m_subcategoryEntries;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<int>& CurrentSubcategoryItemCount() noexcept {
        return m_currentSubcategoryItemCount;
    }
    // Null while loading and while there is nothing to show.
    [[nodiscard]] frame::ZVKReactiveProperty<std::shared_ptr<backend::StoreItem>>& CurrentItem() noexcept {
        return m_currentItem;
    }
    // True while the category has no sub-category or the sub-category no item: the viewer then shows that
    // there is nothing here instead of waiting.
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& IsEmpty() noexcept { return m_isEmpty; }

    // Balances
    // Asks for the profile; a failure is logged as an error and keeps the profile shown.
    void UpdatePlayerCurrency(Action a_onSuccess = {}, Action a_onFailure = {});

    // Browsing
    // The preselected item's category, sub-category and item, else the Dudid packs.
    void Start();
    void ChangeCategory(StoreCategory a_category) { ChangeCategory(a_category, -1, -1); }
    // An id of -1 prefers nothing; an id the page does not hold falls back to its first entry. The category
    // on show reloads nothing. A value outside the enumeration throws std::out_of_range.
    void ChangeCategory(StoreCategory a_category, std::int32_t a_subcategoryId, std::int32_t a_itemId);
    // A tab of the bar: always asks the backend again. Throws std::out_of_range without a category on show.
    void ChangeSubcategoryFromView(const SubcategoryRef& a_subcategory);
    // The sub-category change of the three category managers. Items in hand are used when they belong to
    // the sub-category; otherwise fetch asks for its page.
    template <typename T>
    void ChangeSubCategoryGeneric(const SubcategoryRef& a_subcategory, const SubcategoryFetch<T>& a_fetch,
                                  ItemChangeEvent<T>& a_itemChange, std::optional<std::vector<T>> a_items,
                                  const ItemOrder<T>& a_reorder, std::int32_t a_itemId);
    // Shows one item of a list and arms the steps, which wrap around both ways.
    template <typename T>
    void ChangeItem(ItemChangeEvent<T>& a_itemChange, std::shared_ptr<const StoreItemList<T>> a_list,
                    const std::shared_ptr<T>& a_item);
    // Nothing while no item is on show.
    void MoveToNextItem();
    void MoveToPreviousItem();

    // Leaving: back to the tournament lobby when the store was opened from it, else home.
    void OnTryExitView();

    // The information panel
    [[nodiscard]] bool InfoStoreHasBeenWatched() const;
    void SetInfoStoreAsWatched();

private:
    // The balances again, for a credit that came after its purchase was reported failed.
    void OnLateCredit() { UpdatePlayerCurrency(); }
    template <typename T> [[nodiscard]] StoreCategoryManager<T>& ManagerOf() const noexcept;
    template <typename T, auto Request>
    void RequestCategory(std::uint64_t a_selection, std::int32_t a_subcategoryId, std::int32_t a_itemId);
    template <typename T>
    void OnCategoryPage(const backend::StoreCategoryDTO<T>& a_page, std::int32_t a_subcategoryId,
                        std::int32_t a_itemId);
    template <typename T>
    void ShowItems(ItemChangeEvent<T>& a_itemChange, StoreItemList<T> a_items, const ItemOrder<T>& a_reorder,
                   std::int32_t a_itemId);
    void RequestAccessories(std::uint64_t a_selection, std::int32_t a_subcategoryId, std::int32_t a_itemId);
    // Clears the item on show and the steps that went with it.
    void ClearItem();
    void SetEmpty(bool a_empty);
    // Starts a new selection; answers for an older one are dropped.
    std::uint64_t NewSelection() noexcept { return ++m_selection; }
    [[nodiscard]] bool IsCurrent(std::uint64_t a_selection) const noexcept { return a_selection == m_selection; }
    // A logging failure callback that does nothing else.
    [[nodiscard]] backend::TextFailure LogFailure() const;

    frame::ZVKReactiveProperty<std::optional<backend::MyProfileDTO>> m_profileData{};
    frame::ZVKReactiveProperty<StoreCategory> m_currentCategory{StoreCategory::None};
    frame::ZVKReactiveProperty<SubcategoryRef> m_currentSubcategory{};
    frame::ZVKReactiveProperty<std::optional<SubcategoryList>> m_subcategoryEntries{};
    frame::ZVKReactiveProperty<int> m_currentSubcategoryItemCount{0};
    frame::ZVKReactiveProperty<std::shared_ptr<backend::StoreItem>> m_currentItem{};
    frame::ZVKReactiveProperty<bool> m_isEmpty{false};

    std::unique_ptr<services::IStoreManager> m_storeManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    std::unique_ptr<StoreAccessoryManager> m_accessoryManager;
    std::unique_ptr<StorePowerUpManager> m_powerUpManager;
    std::unique_ptr<StoreLuxPackManager> m_luxPackManager;
    frame::ComplexLocalStorage<std::string> m_infoStoreLocalStorage{};
    frame::NavigateFrom m_from{frame::NavigateFrom::Undefined};
    std::optional<backend::StoreItem> m_preselectedItem{};
    Action m_actionNextItem{};
    Action m_actionPreviousItem{};
    std::uint64_t m_selection{};
    // A purchase the backend credits after its caller heard it had failed asks for the balances again.
    engine::Connection m_lateCredit{};
};

} // namespace store
