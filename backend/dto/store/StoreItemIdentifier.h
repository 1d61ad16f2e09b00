#pragma once

#include <utility>
#include <vector>

#include "engine/json/FieldList.h"

namespace tapgame {
class AssetBundleTuple;
}

namespace backend {

class StoreItem;

// The name of one store item by its three ids. It dresses a Pimbo, counts power-ups and is what the item
// naming rules turn into bundle and asset names.
class StoreItemIdentifier {
public:
    StoreItemIdentifier() = default;
    StoreItemIdentifier(int a_categoryId, int a_subcategoryId, int a_itemId)
        : m_categoryId(a_categoryId), m_subcategoryId(a_subcategoryId), m_itemId(a_itemId) {}
    explicit StoreItemIdentifier(const StoreItem& a_item);

    // Two absent identifiers are the same; an absent one differs from any present one.
    [[nodiscard]] static bool SameAs(const StoreItemIdentifier* a_first, const StoreItemIdentifier* a_second);

    // Where the item's model is found: its sub-category bundle and, inside it, the asset of its item name.
    [[nodiscard]] tapgame::AssetBundleTuple AsQuery() const;

    // Fields
    [[nodiscard]] int CategoryId() const { return m_categoryId; }
    [[nodiscard]] int SubcategoryId() const { return m_subcategoryId; }
    [[nodiscard]] int ItemId() const { return m_itemId; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("categoryId", &StoreItemIdentifier::m_categoryId),
                                       Field("subcategoryId", &StoreItemIdentifier::m_subcategoryId),
                                       Field("itemId", &StoreItemIdentifier::m_itemId));
    }
    bool operator==(const StoreItemIdentifier&) const = default;

private:
    int m_categoryId{};
    int m_subcategoryId{};
    int m_itemId{};
};

// An outfit to wear, sent as the attribute "accessories" of "Store_DressAccessories".
class StoreItemIdentifierList {
public:
    StoreItemIdentifierList() = default;
    explicit StoreItemIdentifierList(std::vector<StoreItemIdentifier> a_items) : m_items(std::move(a_items)) {}

    [[nodiscard]] const std::vector<StoreItemIdentifier>& Items() const { return m_items; }

    // JSON form
    static constexpr auto Fields() {
        return engine::json::FieldList(engine::json::Field("items", &StoreItemIdentifierList::m_items));
    }
    bool operator==(const StoreItemIdentifierList&) const = default;

private:
    std::vector<StoreItemIdentifier> m_items;
};

} // namespace backend
