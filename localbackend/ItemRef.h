#pragma once
// The small records the embedded backend keeps inside its accounts and participations and reads from the
// client's attributes, in the client's wire form: a store item by its three ids, with an amount, lists of
// them, an owned amount of one, and tickets per league.
//
//   const ItemRef nuke{ItemRef::PowerUps, 3, 1};
//   AddOwned(account, nuke, 2);                       // Inventory.h
//   answer["ticketsNumber"] = engine::json::ToJson(account.m_tickets);
//
// Plain copyable records whose fields are their JSON keys.

#include <cstdint>
#include <vector>

#include "engine/json/FieldList.h"

namespace localbackend {

struct ItemRef {
    // The store's categories.
    static constexpr std::int32_t Dudid = 1;
    static constexpr std::int32_t PowerUps = 2;
    static constexpr std::int32_t Accessories = 3;

    std::int32_t m_categoryId{};
    std::int32_t m_subcategoryId{};
    std::int32_t m_itemId{};

    bool operator==(const ItemRef&) const = default;
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("categoryId", &ItemRef::m_categoryId),
                                       Field("subcategoryId", &ItemRef::m_subcategoryId),
                                       Field("itemId", &ItemRef::m_itemId));
    }
};

// An item with an amount, as the client's power-up records travel.
struct ItemAmount : ItemRef {
    std::int32_t m_amount{};

    static constexpr auto Fields() {
        return engine::json::FieldList(ItemRef::Fields(), engine::json::Field("amount", &ItemAmount::m_amount));
    }
};

// The client's lists of items travel as {"items": [...]}.
template <typename Item> struct ItemList {
    std::vector<Item> m_items;

    static constexpr auto Fields() { return engine::json::FieldList(engine::json::Field("items", &ItemList::m_items)); }
};

// How many of an item a player owns: a power-up's count, or 1 for a bought accessory.
struct OwnedItem {
    ItemRef m_item;
    std::int32_t m_amount{};

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("item", &OwnedItem::m_item), Field("amount", &OwnedItem::m_amount));
    }
};

// Tickets per league (League: bronze 0 … diamond 4), as the client's tickets record reads them.
struct LeagueTickets {
    std::int32_t m_bronze{};
    std::int32_t m_silver{};
    std::int32_t m_gold{};
    std::int32_t m_platinum{};
    std::int32_t m_diamond{};

    // The count of a league; leagues outside 0 to 4 count as the nearest one.
    [[nodiscard]] std::int32_t& Of(std::int32_t a_league);

    bool operator==(const LeagueTickets&) const = default;
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("bronze", &LeagueTickets::m_bronze),
                                       Field("silver", &LeagueTickets::m_silver), Field("gold", &LeagueTickets::m_gold),
                                       Field("platinum", &LeagueTickets::m_platinum),
                                       Field("diamond", &LeagueTickets::m_diamond));
    }
};

} // namespace localbackend
