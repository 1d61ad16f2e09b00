#pragma once

#include "backend/dto/store/StoreItemAccessoryState.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/json/FieldList.h"

namespace backend {

// An item offered in the store. The kinds below add what their category needs.
class StoreItem {
public:
    StoreItem() = default;
    // Prices are whole numbers of Dudid or cents as the store lists them; the record keeps a float.
    StoreItem(int a_categoryId, int a_subcategoryId, int a_itemId, int a_price)
        : m_categoryId(a_categoryId), m_subcategoryId(a_subcategoryId), m_itemId(a_itemId),
          m_price(static_cast<float>(a_price)) {}

    // Fields
    [[nodiscard]] int CategoryId() const { return m_categoryId; }
    [[nodiscard]] int SubcategoryId() const { return m_subcategoryId; }
    [[nodiscard]] int ItemId() const { return m_itemId; }
    [[nodiscard]] float Price() const { return m_price; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("categoryId", &StoreItem::m_categoryId),
                                       Field("subcategoryId", &StoreItem::m_subcategoryId),
                                       Field("itemId", &StoreItem::m_itemId), Field("price", &StoreItem::m_price));
    }
    bool operator==(const StoreItem&) const = default;

private:
    int m_categoryId{};
    int m_subcategoryId{};
    int m_itemId{};
    float m_price{};
};

// An accessory; its sub-category is the slot it is worn in (pet 1, top 2, bottom 3).
class StoreItemAccessory : public StoreItem {
public:
    StoreItemAccessory() = default;
    StoreItemAccessory(int a_categoryId, int a_subcategoryId, int a_itemId, int a_price,
                       store::StoreItemAccessoryState a_state)
        : StoreItem(a_categoryId, a_subcategoryId, a_itemId, a_price), m_state(a_state) {}

    // Operations
    [[nodiscard]] int AccessoryType() const { return SubcategoryId(); }
    void UpdateState(store::StoreItemAccessoryState a_state) { m_state = a_state; }
    [[nodiscard]] bool Owned() const {
        return m_state == store::StoreItemAccessoryState::Bought || m_state == store::StoreItemAccessoryState::Equiped;
    }
    [[nodiscard]] StoreItemIdentifier ToStoreItemIdentifier() const { return StoreItemIdentifier(*this); }

    // Fields
    [[nodiscard]] store::StoreItemAccessoryState State() const { return m_state; }
    void SetState(store::StoreItemAccessoryState a_state) { m_state = a_state; }

    // JSON form
    static constexpr auto Fields() {
        return engine::json::FieldList(StoreItem::Fields(), engine::json::Field("state", &StoreItemAccessory::m_state));
    }
    bool operator==(const StoreItemAccessory&) const = default;

private:
    store::StoreItemAccessoryState m_state{store::StoreItemAccessoryState::Locked};
};

// A power-up, with how many of it the player owns.
class StoreItemPowerUp : public StoreItem {
public:
    StoreItemPowerUp() = default;
    StoreItemPowerUp(int a_categoryId, int a_subcategoryId, int a_itemId, int a_price, int a_amount)
        : StoreItem(a_categoryId, a_subcategoryId, a_itemId, a_price), m_amount(a_amount) {}

    void UpdateAmount(int a_amount) { m_amount = a_amount; }

    // Fields
    [[nodiscard]] int Amount() const { return m_amount; }

    // JSON form
    static constexpr auto Fields() {
        return engine::json::FieldList(StoreItem::Fields(), engine::json::Field("amount", &StoreItemPowerUp::m_amount));
    }
    bool operator==(const StoreItemPowerUp&) const = default;

private:
    int m_amount{};
};

// A Dudid pack.
class StoreItemLux : public StoreItem {
public:
    using StoreItem::StoreItem;

    bool operator==(const StoreItemLux&) const = default;
};

} // namespace backend
