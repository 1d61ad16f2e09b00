/*
 * Holds the two ids that name a sub-category, from which ItemNomenclature builds bundle, title and
 * picture names.
 */
#pragma once

#include "engine/json/FieldList.h"

namespace backend {

// One sub-category of a store category.
class StoreSubcategory {
public:
    StoreSubcategory() = default;
    StoreSubcategory(int a_categoryId, int a_subcategoryId)
        : m_categoryId(a_categoryId), m_subcategoryId(a_subcategoryId) {}

    // Fields
    [[nodiscard]] int CategoryId() const { return m_categoryId; }
    [[nodiscard]] int SubcategoryId() const { return m_subcategoryId; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        // The quoted keys are the JSON names, so a member can be renamed freely but a key can't.
        return engine::json::FieldList(Field("categoryId", &StoreSubcategory::m_categoryId),
                                       Field("subcategoryId", &StoreSubcategory::m_subcategoryId));
    }
    // Both ids must match: (3, 1) differs from (3, 2).
    bool operator==(const StoreSubcategory&) const = default;

private:
    int m_categoryId{};
    int m_subcategoryId{};
};

} // namespace backend
