#pragma once

#include <utility>
#include <vector>

#include "backend/dto/store/StoreSubcategory.h"
#include "engine/json/FieldList.h"

namespace backend {

// A store category as "Store_GetCategory" answers it, with T the item kind of that category
// (StoreItemAccessory, StoreItemPowerUp or StoreItemLux).
template <typename T> class StoreCategoryDTO {
public:
    StoreCategoryDTO() = default;
    StoreCategoryDTO(std::vector<StoreSubcategory> a_subcategories, std::vector<T> a_items)
        : m_subcategories(std::move(a_subcategories)), m_items(std::move(a_items)) {}

    // Fields
    [[nodiscard]] const std::vector<StoreSubcategory>& Subcategories() const { return m_subcategories; }
    [[nodiscard]] const std::vector<T>& Items() const { return m_items; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("subcategories", &StoreCategoryDTO::m_subcategories),
                                       Field("items", &StoreCategoryDTO::m_items));
    }
    bool operator==(const StoreCategoryDTO&) const = default;

private:
    std::vector<StoreSubcategory> m_subcategories;
    std::vector<T> m_items;
};

// One sub-category's items as "Store_GetSubcategory" answers them.
template <typename T> class StoreSubcategoryDTO {
public:
    StoreSubcategoryDTO() = default;
    explicit StoreSubcategoryDTO(std::vector<T> a_items) : m_items(std::move(a_items)) {}

    // Fields
    [[nodiscard]] const std::vector<T>& Items() const { return m_items; }

    // JSON form
    static constexpr auto Fields() {
        return engine::json::FieldList(engine::json::Field("items", &StoreSubcategoryDTO::m_items));
    }
    bool operator==(const StoreSubcategoryDTO&) const = default;

private:
    std::vector<T> m_items;
};

} // namespace backend
