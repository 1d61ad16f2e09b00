/*
 * Keeps the store's selection as a chain from category to sub-category to item and publishes each
 * link through observable values. Choosing a category clears the links below it and requests a
 * page; the answer picks a sub-category and hands it to the manager of that item kind, and the
 * managers change the selection through ChangeSubCategoryGeneric and ChangeItem here. A new
 * category or sub-category takes a fresh selection number, and an answer carrying an outdated one
 * is ignored, so replies may arrive in any order. The player's balances are fetched apart from
 * this chain.
 */
#include "store/items/StoreViewModel.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "frame/navigation/INavigator.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "store/items/StoreAccessoryManager.h"
#include "store/items/StoreLuxPackManager.h"
#include "store/items/StorePowerUpManager.h"
#include "tapgame/pimbo/IDressingManager.h"

namespace store {

using backend::StoreItemAccessory;
using backend::StoreItemLux;
using backend::StoreItemPowerUp;

namespace {

// The index of the first entry whose id is a_id, and 0 for no preference (-1) or an id none has.
template <typename List, typename IdOf> std::size_t IndexOfId(const List& a_list, std::int32_t a_id, IdOf a_idOf) {
    // With ids 12, 15 and 18, asking for 15 gives 1, while -1 and 99 both give 0. An empty list
    // gives 0 as well, which is no valid index, so callers deal with an empty list before they use
    // the result.
    if (a_id == -1) return 0;
    const auto found =
        std::find_if(a_list.begin(), a_list.end(), [&](const auto& a_entry) { return a_idOf(*a_entry) == a_id; });
    return found == a_list.end() ? 0 : static_cast<std::size_t>(found - a_list.begin());
}

// The items of a page that belong to the sub-category. A category page should hold the items of its
// first sub-category only; a page that holds more, or none, is not taken for any sub-category's list.
template <typename T> StoreItemList<T> ItemsOfSubcategory(const std::vector<T>& a_items, std::int32_t a_subcategoryId) {
    StoreItemList<T> items;
    // Each match is copied into an object of its own, so the list does not depend on the page
    // after the answer's callback returns. For items of sub-categories 4, 4 and 7, asking for 4
    // gives two entries and asking for 9 gives an empty list, which makes ChangeSubCategoryGeneric
    // send a request instead.
    for (const T& item : a_items)
        if (item.SubcategoryId() == a_subcategoryId) items.push_back(std::make_shared<T>(item));
    return items;
}

} // namespace

// The three item managers are built from *m_storeManager and *this inside the initialiser list.
// Members are initialised in the order the class declares them, so m_storeManager has to stay
// declared before the managers, and their constructors receive a model that is still being built.
StoreViewModel::StoreViewModel(frame::INavigator& a_navigator, std::unique_ptr<services::IStoreManager> a_storeManager,
                               std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                               std::unique_ptr<services::IPlayerManager> a_playerManager,
                               std::unique_ptr<tapgame::IDressingManager> a_dressingManager, frame::NavigateFrom a_from,
                               std::optional<backend::StoreItem> a_preselectedItem)
    : ZVKViewModelBase(a_navigator), m_storeManager(std::move(a_storeManager)),
      m_playerManager(std::move(a_playerManager)), m_dressingManager(std::move(a_dressingManager)),
      m_assetBundleManager(std::move(a_assetBundleManager)),
      m_accessoryManager(std::make_unique<StoreAccessoryManager>(*m_storeManager, *this)),
      m_powerUpManager(std::make_unique<StorePowerUpManager>(*m_storeManager, *this)),
      m_luxPackManager(std::make_unique<StoreLuxPackManager>(*m_storeManager, *this)), m_from(a_from),
      m_preselectedItem(std::move(a_preselectedItem)) {
    // The balances are asked for as soon as the model exists, before the screen has wired itself.
    UpdatePlayerCurrency();
    // Connected last, when the item managers and the other members exist, so that a credit
    // reported from here on meets a fully initialised model.
    m_lateCredit = m_storeManager->ConnectLateCredit(engine::Delegate<>::Bind<&StoreViewModel::OnLateCredit>(*this));
}

// Defined here because destroying a unique_ptr needs the complete type, and the headers of the
// owned managers are included above.
StoreViewModel::~StoreViewModel() = default;

// Balances ---------------------------------------------------------------------------------------------------

void StoreViewModel::UpdatePlayerCurrency(Action a_onSuccess, Action a_onFailure) {
    m_playerManager->GetMyProfile(
        engine::BindToLifetime(GetLifetime(),
                               [this, onSuccess = std::move(a_onSuccess)](const backend::MyProfileDTO& a_profile) {
                                   // The profile is stored before onSuccess runs, so the callback
                                   // already reads the new balances. On failure the previous
                                   // profile stays in place. Either callback may be empty.
                                   m_profileData.SetValue(a_profile);
                                   if (onSuccess) onSuccess();
                               }),
        engine::BindToLifetime(GetLifetime(), [onFailure = std::move(a_onFailure)](const std::string& a_error) {
            engine::Log::Error(a_error);
            if (onFailure) onFailure();
        }));
}

// Categories -------------------------------------------------------------------------------------------------

void StoreViewModel::Start() {
    // Without a preselected item the store opens on Dudid, and the two -1 values let the first
    // sub-category and the first item be chosen.
    if (!m_preselectedItem) {
        ChangeCategory(StoreCategory::Dudid, -1, -1);
        return;
    }
    // The cast accepts any number; ChangeCategory checks it and throws for an id that is no store
    // category. Sub-category and item ids that are not found fall back to the first entry.
    ChangeCategory(static_cast<StoreCategory>(m_preselectedItem->CategoryId()), m_preselectedItem->SubcategoryId(),
                   m_preselectedItem->ItemId());
}

void StoreViewModel::ChangeCategory(StoreCategory a_category, std::int32_t a_subcategoryId, std::int32_t a_itemId) {
    // Choosing the category already on show keeps its sub-category and item and sends no request.
    if (m_currentCategory.Value() == a_category) return;
    switch (a_category) {
    case StoreCategory::None:
    case StoreCategory::Dudid:
    case StoreCategory::PowerUps:
    case StoreCategory::Accessories:
        break;
    // The check stands before the first change of state, so a bad value throws while the old
    // selection is still whole and no listener has been told anything.
    default:
        throw std::out_of_range("StoreViewModel::ChangeCategory: a_category " +
                                std::to_string(static_cast<int>(a_category)) + " is not a store category");
    }
    // Taken before the values below change. The answer callbacks carry this number and compare it
    // through IsCurrent, so a slow Dudid page cannot overwrite the screen once Power-ups has been
    // chosen.
    const std::uint64_t selection = NewSelection();
    m_currentCategory.SetValue(a_category);
    // No value means that no page has arrived yet; OnCategoryPage later stores a real list, which
    // may be empty. Listeners can therefore tell waiting from an empty category.
    m_subcategoryEntries.SetValue(std::nullopt);
    m_currentSubcategory.SetValue(nullptr);
    ClearItem();
    SetEmpty(false);
    switch (a_category) {
    case StoreCategory::Dudid:
        RequestCategory<StoreItemLux, &services::IStoreManager::GetCategoryDudid>(selection, a_subcategoryId, a_itemId);
        return;
    case StoreCategory::PowerUps:
        RequestCategory<StoreItemPowerUp, &services::IStoreManager::GetCategoryPowerUps>(selection, a_subcategoryId,
                                                                                         a_itemId);
        return;
    case StoreCategory::Accessories:
        // The dressed accessories are not read: their answer only opens the category's request.
        m_playerManager->GetDressedAccessories(
            engine::BindToLifetime(
                GetLifetime(),
                [this, selection, a_subcategoryId,
                 a_itemId](const std::vector<backend::StoreItemIdentifier>& /*a_dressed*/) {
                    // The selection is checked here and again when the category page arrives,
                    // because the player may move on during either of the two requests.
                    if (!IsCurrent(selection)) return;
                    RequestCategory<StoreItemAccessory, &services::IStoreManager::GetCategoryAccessories>(
                        selection, a_subcategoryId, a_itemId);
                }),
            LogFailure());
        // If the dressed accessories cannot be read, the failure is only logged and the category
        // page is not requested.
        return;
    case StoreCategory::None:
        return;
    }
}

// Request is a pointer to the store manager's member function for the category, so one body serves
// all three page types. T has to match the page type that function delivers, otherwise the
// callback does not fit.
template <typename T, auto Request>
void StoreViewModel::RequestCategory(std::uint64_t a_selection, std::int32_t a_subcategoryId, std::int32_t a_itemId) {
    ((*m_storeManager).*Request)(engine::BindToLifetime(GetLifetime(),
                                                        [this, a_selection, a_subcategoryId,
                                                         a_itemId](const backend::StoreCategoryDTO<T>& a_page) {
                                                            if (IsCurrent(a_selection))
                                                                OnCategoryPage(a_page, a_subcategoryId, a_itemId);
                                                        }),
                                 LogFailure());
}

template <typename T>
void StoreViewModel::OnCategoryPage(const backend::StoreCategoryDTO<T>& a_page, std::int32_t a_subcategoryId,
                                    std::int32_t a_itemId) {
    SubcategoryList entries;
    entries.reserve(a_page.Subcategories().size());
    for (const backend::StoreSubcategory& subcategory : a_page.Subcategories())
        entries.push_back(std::make_shared<const backend::StoreSubcategory>(subcategory));
    // The entries are published before one of them is chosen, so listeners know the whole list
    // when the current sub-category changes. The chosen entry is the same shared object as the one
    // in this list.
    m_subcategoryEntries.SetValue(entries);
    if (entries.empty()) {
        SetEmpty(true);
        return;
    }
    // With sub-categories 3 and 5 and a wanted id of 5 the index is 1; with -1 or an unknown id it
    // is 0. The empty list has already returned above.
    const std::size_t index = IndexOfId(
        entries, a_subcategoryId, [](const backend::StoreSubcategory& a_entry) { return a_entry.SubcategoryId(); });
    // The page's items go along so that a sub-category they cover can be shown without a second
    // request.
    ManagerOf<T>().ChangeSubCategory(entries[index], a_page.Items(), a_itemId);
}

void StoreViewModel::ChangeSubcategoryFromView(const SubcategoryRef& a_subcategory) {
    switch (m_currentCategory.Value()) {
    case StoreCategory::Dudid:
        // No items are in hand for a choice made on the screen. The item id 0 is not the "no
        // preference" value -1, but it also ends at the first item unless an entry really has the
        // id 0.
        m_luxPackManager->ChangeSubCategory(a_subcategory, std::nullopt, 0);
        return;
    case StoreCategory::PowerUps:
        m_powerUpManager->ChangeSubCategory(a_subcategory, std::nullopt, 0);
        return;
    case StoreCategory::Accessories:
        m_accessoryManager->ChangeSubCategory(a_subcategory, std::nullopt, 0);
        return;
    case StoreCategory::None:
        break;
    }
    // Reached when no category is chosen, since no manager could then take the sub-category.
    throw std::out_of_range("StoreViewModel::ChangeSubcategoryFromView: no store category is on show (" +
                            std::to_string(static_cast<int>(m_currentCategory.Value())) + ")");
}

// Maps an item kind to its manager at compile time. A new kind needs a branch here, or the
// static_assert stops the build.
template <typename T> StoreCategoryManager<T>& StoreViewModel::ManagerOf() const noexcept {
    if constexpr (std::is_same_v<T, StoreItemLux>) {
        return *m_luxPackManager;
    } else if constexpr (std::is_same_v<T, StoreItemPowerUp>) {
        return *m_powerUpManager;
    } else {
        static_assert(std::is_same_v<T, StoreItemAccessory>, "a store item kind");
        return *m_accessoryManager;
    }
}

// Sub-categories and items -----------------------------------------------------------------------------------

template <typename T>
void StoreViewModel::ChangeSubCategoryGeneric(const SubcategoryRef& a_subcategory, const SubcategoryFetch<T>& a_fetch,
                                              ItemChangeEvent<T>& a_itemChange, std::optional<std::vector<T>> a_items,
                                              const ItemOrder<T>& a_reorder, std::int32_t a_itemId) {
    // This compares shared pointers, not ids. OnCategoryPage makes new entries for each page, so
    // the same sub-category from a later page counts as a different one.
    if (m_currentSubcategory.Value() == a_subcategory) return;
    // A new number also outdates the request of the sub-category chosen before, so two quick taps
    // end with the items of the second.
    const std::uint64_t selection = NewSelection();
    m_currentSubcategory.SetValue(a_subcategory);
    ClearItem();
    SetEmpty(false);
    // A null sub-category just clears the selection; the old item and its steps are already gone
    // and nothing is requested.
    if (!a_subcategory) return;
    const std::int32_t subcategoryId = a_subcategory->SubcategoryId();
    if (a_items) {
        StoreItemList<T> inHand = ItemsOfSubcategory(*a_items, subcategoryId);
        if (!inHand.empty()) {
            ShowItems(a_itemChange, std::move(inHand), a_reorder, a_itemId);
            return;
        }
    }
    // Nothing is cached: every choice of a sub-category asks again.
    a_fetch(subcategoryId,
            engine::BindToLifetime(GetLifetime(),
                                   [this, selection, &a_itemChange, reorder = a_reorder,
                                    a_itemId](const backend::StoreSubcategoryDTO<T>& a_page) {
                                       // The answer may come after this call has returned, so the
                                       // order function was copied into the callback. The event is
                                       // held by reference and therefore has to live as long as
                                       // the model.
                                       if (IsCurrent(selection))
                                           ShowItems(a_itemChange, ShareItems(a_page.Items()), reorder, a_itemId);
                                   }),
            LogFailure());
}

template <typename T>
void StoreViewModel::ShowItems(ItemChangeEvent<T>& a_itemChange, StoreItemList<T> a_items,
                               const ItemOrder<T>& a_reorder, std::int32_t a_itemId) {
    // Reordering comes first, so the index below refers to the order on show, and a function that
    // removes every item still leads to the empty state.
    if (a_reorder) a_items = a_reorder(std::move(a_items));
    if (a_items.empty()) {
        m_currentSubcategoryItemCount.SetValue(0);
        SetEmpty(true);
        return;
    }
    const std::size_t index = IndexOfId(a_items, a_itemId, [](const T& a_item) { return a_item.ItemId(); });
    auto list = std::make_shared<const StoreItemList<T>>(std::move(a_items));
    // Copied out before the list is moved into the call below, where the order in which arguments
    // are evaluated would otherwise matter.
    const std::shared_ptr<T> item = (*list)[index];
    ChangeItem(a_itemChange, std::move(list), item);
}

// Puts one item on show and rebuilds the next and previous steps around it. The list must not be
// empty, because its size is the divisor in the step; ShowItems returns early in that case.
template <typename T>
void StoreViewModel::ChangeItem(ItemChangeEvent<T>& a_itemChange, std::shared_ptr<const StoreItemList<T>> a_list,
                                const std::shared_ptr<T>& a_item) {
    m_currentSubcategoryItemCount.SetValue(static_cast<int>(a_list->size()));
    m_currentItem.SetValue(a_item);
    a_itemChange.Raise(a_item);
    // The item's place is looked up when a step runs, so that the steps wrap around from either end.
    const auto step = [this, &a_itemChange, list = std::move(a_list), item = a_item](std::ptrdiff_t a_offset) {
        const auto count = static_cast<std::ptrdiff_t>(list->size());
        const auto found = std::find(list->begin(), list->end(), item);
        const std::ptrdiff_t index = found == list->end() ? 0 : found - list->begin();
        // Adding count before the second remainder is needed because C++ keeps the sign of a
        // negative dividend. With three items, a step back from index 0 gives (-1 + 3) % 3 = 2,
        // and a step on from index 2 gives 0. A single item leads back to itself and is announced
        // again.
        const std::shared_ptr<T> next = (*list)[static_cast<std::size_t>(((index + a_offset) % count + count) % count)];
        ChangeItem(a_itemChange, list, next);
    };
    // Both actions hold copies of the step, which share one list and remember the item they start
    // from. ChangeItem replaces them after each move.
    m_actionNextItem = [step] { step(1); };
    m_actionPreviousItem = [step] { step(-1); };
}

void StoreViewModel::MoveToNextItem() {
    // A copy runs, because the step replaces the stored action while it runs.
    const Action step = m_actionNextItem;
    // Empty after ClearItem, so a tap while items are still loading does nothing.
    if (step) step();
}

void StoreViewModel::MoveToPreviousItem() {
    const Action step = m_actionPreviousItem;
    if (step) step();
}

// The steps are dropped together with the item; otherwise a tap during loading would bring back an
// item of the sub-category just left.
void StoreViewModel::ClearItem() {
    m_currentItem.SetValue(nullptr);
    m_actionNextItem = {};
    m_actionPreviousItem = {};
}

void StoreViewModel::SetEmpty(bool a_empty) {
    // Written only on a real change, so repeated calls during one selection do not set the same
    // value again.
    if (m_isEmpty.Value() != a_empty) m_isEmpty.SetValue(a_empty);
}

backend::TextFailure StoreViewModel::LogFailure() const {
    // The function captures nothing from the model, so it can be handed out without BindToLifetime
    // and may run after the model is gone.
    return [](const std::string& a_error) { engine::Log::Message(a_error); };
}

// Leaving and the information panel ----------------------------------------------------------------------------

void StoreViewModel::OnTryExitView() {
    // A player who came from the tournament returns to its intro; every other origin leads to the
    // home screen.
    if (m_from == frame::NavigateFrom::Tournament) {
        Navigator().TournamentIntro(frame::NavigateFrom::Shop, 0.0F);
        return;
    }
    Navigator().Home(frame::NavigateFrom::Shop);
}

bool StoreViewModel::InfoStoreHasBeenWatched() const {
    // Only the presence of the key counts. The text saved with it is not read here.
    return m_infoStoreLocalStorage.Contains(INFO_STORE_KEY);
}

void StoreViewModel::SetInfoStoreAsWatched() {
    m_infoStoreLocalStorage.Save(INFO_STORE_KEY, "true");
}

// The three kinds the managers change sub-categories and items with.
template void StoreViewModel::ChangeSubCategoryGeneric<StoreItemLux>(const SubcategoryRef&,
                                                                     const SubcategoryFetch<StoreItemLux>&,
                                                                     ItemChangeEvent<StoreItemLux>&,
                                                                     std::optional<std::vector<StoreItemLux>>,
                                                                     const ItemOrder<StoreItemLux>&, std::int32_t);
// The template bodies live in this source file, so code elsewhere can link only to the kinds
// instantiated here. A new item kind needs its own entries for both templates, and a changed
// signature has to be repeated in each of them.
template void StoreViewModel::ChangeSubCategoryGeneric<StoreItemPowerUp>(
    const SubcategoryRef&, const SubcategoryFetch<StoreItemPowerUp>&, ItemChangeEvent<StoreItemPowerUp>&,
    std::optional<std::vector<StoreItemPowerUp>>, const ItemOrder<StoreItemPowerUp>&, std::int32_t);
template void StoreViewModel::ChangeSubCategoryGeneric<StoreItemAccessory>(
    const SubcategoryRef&, const SubcategoryFetch<StoreItemAccessory>&, ItemChangeEvent<StoreItemAccessory>&,
    std::optional<std::vector<StoreItemAccessory>>, const ItemOrder<StoreItemAccessory>&, std::int32_t);
template void StoreViewModel::ChangeItem<StoreItemLux>(ItemChangeEvent<StoreItemLux>&,
                                                       std::shared_ptr<const StoreItemList<StoreItemLux>>,
                                                       const std::shared_ptr<StoreItemLux>&);
template void StoreViewModel::ChangeItem<StoreItemPowerUp>(ItemChangeEvent<StoreItemPowerUp>&,
                                                           std::shared_ptr<const StoreItemList<StoreItemPowerUp>>,
                                                           const std::shared_ptr<StoreItemPowerUp>&);
template void StoreViewModel::ChangeItem<StoreItemAccessory>(ItemChangeEvent<StoreItemAccessory>&,
                                                             std::shared_ptr<const StoreItemList<StoreItemAccessory>>,
                                                             const std::shared_ptr<StoreItemAccessory>&);

} // namespace store
