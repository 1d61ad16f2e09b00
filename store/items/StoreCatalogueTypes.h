#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "backend/dto/store/StoreCategoryDTO.h"
#include "backend/dto/store/StoreSubcategory.h"
#include "backend/gateways/GatewayCallbacks.h"
#include "engine/core/Event.h"

namespace store {

// What the store screen passes around while it browses the catalogue. Sub-categories and items are shared
// objects: the screen tells "the same sub-category" and "the same item" by identity, and a purchase updates
// the item on show in place.
using SubcategoryRef = std::shared_ptr<const backend::StoreSubcategory>;
using SubcategoryList = std::vector<SubcategoryRef>;
template <typename T> using StoreItemList = std::vector<std::shared_ptr<T>>;

// Announces the item now on show; the viewer builds the item's handler from it.
template <typename T> using ItemChangeEvent = engine::Event<const std::shared_ptr<T>&>;

// A sub-category request of one kind: (sub-category id, on page, on failure).
template <typename T>
using SubcategoryFetch =
    std::function<void(std::int32_t, backend::Success<backend::StoreSubcategoryDTO<T>>, backend::TextFailure)>;

// Reorders a sub-category's items before they are shown; empty keeps the server order.
template <typename T> using ItemOrder = std::function<StoreItemList<T>(StoreItemList<T>)>;

// Shares each item of a server list, in order.
template <typename T> [[nodiscard]] StoreItemList<T> ShareItems(const std::vector<T>& a_items) {
    StoreItemList<T> shared;
    shared.reserve(a_items.size());
    for (const T& item : a_items)
        shared.push_back(std::make_shared<T>(item));
    return shared;
}

} // namespace store
