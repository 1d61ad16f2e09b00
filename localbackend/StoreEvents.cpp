#include "localbackend/StoreEvents.h"

#include <algorithm>
#include <vector>

#include "localbackend/Inventory.h"
#include "localbackend/TournamentRecords.h"

namespace localbackend {
namespace {

// The accessory slots are the accessories' sub-categories: pet 1, top 2, bottom 3.
constexpr std::int32_t s_slots{3};
constexpr std::int32_t s_starterPowerUpKinds{4};
constexpr std::int32_t s_starterPowerUpAmount{2};

std::optional<std::vector<ItemRef>> AskedOutfit(const Account& a_account, const Json& a_attributes) {
    const std::optional<ItemList<ItemRef>> asked = RecordAttribute<ItemList<ItemRef>>(a_attributes, "accessories");
    if (!asked) return std::nullopt;
    std::vector<ItemRef> outfit;
    for (const ItemRef& item : asked->m_items) {
        const bool slotTaken = std::any_of(outfit.begin(), outfit.end(), [&item](const ItemRef& a_dressed) {
            return a_dressed.m_subcategoryId == item.m_subcategoryId;
        });
        if (item.m_categoryId != ItemRef::Accessories || item.m_subcategoryId < 1 || item.m_subcategoryId > s_slots ||
            slotTaken || OwnedAmount(a_account, item) < 1)
            return std::nullopt;
        outfit.push_back(item);
    }
    return outfit;
}

} // namespace

void StoreEvents::AddTo(EventTable& a_table) const {
    a_table.emplace("Store_GetCurrentPowerUps", [](EventCall& a_call) {
        Json powerUps = Json::array();
        for (const OwnedItem& owned : OwnedPowerUps(a_call.m_account))
            if (owned.m_amount > 0) powerUps.push_back(engine::json::ToJson(ItemAmount{owned.m_item, owned.m_amount}));
        return ScriptDataAnswer({{"powerUps", std::move(powerUps)}});
    });
    a_table.emplace("Store_DressAccessories", [](EventCall& a_call) { return Dress(a_call); });
    a_table.emplace("Store_GetDressedAccessories", [](EventCall& a_call) {
        return ScriptDataAnswer({{"dressedAccessories", ItemListJson(a_call.m_account.m_outfit)}});
    });
}

void StoreEvents::GiveStarterItems(Account& a_account) {
    for (std::int32_t kind = 1; kind <= s_starterPowerUpKinds; ++kind)
        AddOwned(a_account, ItemRef{ItemRef::PowerUps, kind, 1}, s_starterPowerUpAmount);
    for (std::int32_t slot = 1; slot <= s_slots; ++slot)
        AddOwned(a_account, ItemRef{ItemRef::Accessories, slot, 1}, 1);
}

Json StoreEvents::Dress(EventCall& a_call) {
    std::optional<std::vector<ItemRef>> outfit = AskedOutfit(a_call.m_account, a_call.m_attributes);
    if (!outfit) return PlainError("accessories", "not an outfit of owned accessories, one per slot");
    a_call.m_account.m_outfit = std::move(*outfit);
    return ScriptDataAnswer({{"ok", true}});
}

} // namespace localbackend
