#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "services/managers/IStoreManager.h"
#include "store/items/StoreCatalogueTypes.h"
#include "store/items/StoreViewModel.h"

namespace store {

// The sub-category request of one kind: the store facade's operation Request.
template <typename T, auto Request> [[nodiscard]] SubcategoryFetch<T> FetchOf(services::IStoreManager& a_storeManager) {
    return [&a_storeManager](std::int32_t a_subcategoryId, backend::Success<backend::StoreSubcategoryDTO<T>> a_onPage,
                             backend::TextFailure a_onFailure) {
        (a_storeManager.*Request)(a_subcategoryId, std::move(a_onPage), std::move(a_onFailure));
    };
}

// What the three category managers of the store share: the request that loads a sub-category of their
// kind, the order of its items and the event that announces the item on show.
//
//   class StorePowerUpManager final : public StoreCategoryManager<backend::StoreItemPowerUp> { … };
//   manager.ChangeSubCategory(subcategory, std::nullopt, -1);    // asks for the page, shows its first item
//
// The managers live inside the store screen's model and share its lifetime. Main thread only.
template <typename T> class StoreCategoryManager {
public:
    virtual ~StoreCategoryManager() = default;
    StoreCategoryManager(const StoreCategoryManager&) = delete;
    StoreCategoryManager& operator=(const StoreCategoryManager&) = delete;

    // Shows a sub-category: the items in hand when they belong to it, else its page from the backend.
    void ChangeSubCategory(const SubcategoryRef& a_subcategory, std::optional<std::vector<T>> a_items,
                           std::int32_t a_itemId) {
        m_storeViewModel.template ChangeSubCategoryGeneric<T>(a_subcategory, m_fetch, m_itemChange, std::move(a_items),
                                                              m_reorder, a_itemId);
    }

    // The item-change event itself, which the model raises.
    [[nodiscard]] ItemChangeEvent<T>& ItemChange() noexcept { return m_itemChange; }

protected:
    StoreCategoryManager(services::IStoreManager& a_storeManager, StoreViewModel& a_storeViewModel,
                         SubcategoryFetch<T> a_fetch, ItemOrder<T> a_reorder = {})
        : m_storeManager(a_storeManager), m_storeViewModel(a_storeViewModel), m_fetch(std::move(a_fetch)),
          m_reorder(std::move(a_reorder)) {}

    [[nodiscard]] services::IStoreManager& StoreManager() const noexcept { return m_storeManager; }
    [[nodiscard]] StoreViewModel& ViewModel() const noexcept { return m_storeViewModel; }

private:
    services::IStoreManager& m_storeManager;
    StoreViewModel& m_storeViewModel;
    SubcategoryFetch<T> m_fetch;
    ItemOrder<T> m_reorder;
    ItemChangeEvent<T> m_itemChange;
};

} // namespace store
