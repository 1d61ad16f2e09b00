/*
 * Answers the store's script events from two sources: the catalogue, and the account carried by
 * the call, which holds what the player owns and wears. AddTo registers the handlers. A page
 * request goes through ItemsOf, which turns each matching catalogue item into JSON together with
 * the player's own amount or state. Dressing is the one handler that changes the account, and it
 * does so only after the whole outfit has passed its checks. A refused request gets a PlainError
 * that names the attribute.
 */
#include "localbackend/StoreEvents.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "localbackend/Catalogue.h"
#include "localbackend/Inventory.h"
#include "localbackend/TournamentRecords.h"
#include "localbackend/TournamentSchedule.h"

namespace localbackend {
namespace {

// The accessory slots are the accessories' sub-categories: pet 1, top 2, bottom 3.
constexpr std::int32_t OUTFIT_SLOTS{3};

// StoreItemAccessoryState.
enum class AccessoryState : std::int32_t { Locked = 0, Available = 1, Bought = 2, Equiped = 3 };

// The order of the tests is the rule: worn wins over owned, and owned wins over the league. An
// accessory the player already has therefore stays Bought even when its league is above the
// player's. Otherwise a player in league 2 sees a league 3 item as Locked and a league 2 item as
// Available.
AccessoryState StateOf(const Account& a_account, const CatalogueItem& a_item) {
    if (std::find(a_account.m_outfit.begin(), a_account.m_outfit.end(), a_item) != a_account.m_outfit.end())
        return AccessoryState::Equiped;
    if (OwnedAmount(a_account, a_item) > 0) return AccessoryState::Bought;
    return a_account.m_league < a_item.m_league ? AccessoryState::Locked : AccessoryState::Available;
}

// The outfit the "accessories" list asks for; nothing when an entry is not an owned accessory or two fill one slot.
std::optional<std::vector<ItemRef>> AskedOutfit(const Account& a_account, const Json& a_attributes) {
    const std::optional<ItemList<ItemRef>> asked = RecordAttribute<ItemList<ItemRef>>(a_attributes, "accessories");
    if (!asked) return std::nullopt;
    std::vector<ItemRef> outfit;
    // One bad entry refuses the whole list, so no partial outfit comes out. When two tops are
    // asked for, the second finds slot 2 taken and the result is nullopt. An empty list passes and
    // gives an empty outfit, which undresses the Pimbo.
    for (const ItemRef& item : asked->m_items) {
        const bool slotTaken = std::any_of(outfit.begin(), outfit.end(), [&item](const ItemRef& a_dressed) {
            return a_dressed.m_subcategoryId == item.m_subcategoryId;
        });
        if (item.m_categoryId != ItemRef::Accessories || item.m_subcategoryId < 1 ||
            item.m_subcategoryId > OUTFIT_SLOTS || slotTaken || OwnedAmount(a_account, item) < 1)
            return std::nullopt;
        outfit.push_back(item);
    }
    return outfit;
}

// A missing id reads as 0, so the handlers need no separate case for it.
std::int32_t IdAttribute(const EventCall& a_call, std::string_view a_name) {
    return static_cast<std::int32_t>(IntegerAttribute(a_call.m_attributes, a_name).value_or(0));
}

} // namespace

void StoreEvents::AddTo(EventTable& a_table) const {
    // The handlers that capture this need the StoreEvents object to outlive the table.
    a_table.emplace("Store_GetCategory", [this](EventCall& a_call) { return Category(a_call); });
    a_table.emplace("Store_GetSubcategory", [this](EventCall& a_call) { return Subcategory(a_call); });
    a_table.emplace("Store_GetCurrentPowerUps", [](EventCall& a_call) {
        Json powerUps = Json::array();
        for (const OwnedItem& owned : OwnedPowerUps(a_call.m_account))
            if (owned.m_amount > 0) powerUps.push_back(engine::json::ToJson(ItemAmount{owned.m_item, owned.m_amount}));
        return ScriptDataAnswer({{"powerUps", std::move(powerUps)}});
    });
    a_table.emplace("Store_DressAccessories", [this](EventCall& a_call) { return Dress(a_call); });
    a_table.emplace("Store_GetDressedAccessories", [](EventCall& a_call) {
        return ScriptDataAnswer({{"dressedAccessories", ItemListJson(a_call.m_account.m_outfit)}});
    });
}

Json StoreEvents::Category(const EventCall& a_call) const {
    const std::int32_t categoryId = IdAttribute(a_call, "categoryId");
    const std::vector<std::int32_t> subcategories = m_catalogue.SubcategoriesOf(categoryId);
    // The call to front() below needs at least one sub-category, so an empty list has to leave
    // here.
    if (subcategories.empty()) return PlainError("categoryId", "no such category");
    Json pages = Json::array();
    for (const std::int32_t subcategoryId : subcategories)
        pages.push_back({{"categoryId", categoryId}, {"subcategoryId", subcategoryId}});
    // The page carries the items of its first sub-category; the others come one sub-category at a time.
    return ScriptDataAnswer({{"category",
                              {{"subcategories", std::move(pages)},
                               {"items", ItemsOf(a_call.m_account, categoryId, subcategories.front())}}}});
}

Json StoreEvents::Subcategory(const EventCall& a_call) const {
    const std::int32_t categoryId = IdAttribute(a_call, "categoryId");
    const std::int32_t subcategoryId = IdAttribute(a_call, "subcategoryId");
    const std::vector<std::int32_t> subcategories = m_catalogue.SubcategoriesOf(categoryId);
    // A missing sub-category id arrives as 0 and is refused before the search.
    if (subcategoryId == 0 ||
        std::find(subcategories.begin(), subcategories.end(), subcategoryId) == subcategories.end())
        return PlainError("subcategoryId", "no such sub-category");
    return ScriptDataAnswer({{"subcategory", {{"items", ItemsOf(a_call.m_account, categoryId, subcategoryId)}}}});
}

Json StoreEvents::Dress(EventCall& a_call) const {
    std::optional<std::vector<ItemRef>> outfit = AskedOutfit(a_call.m_account, a_call.m_attributes);
    if (!outfit) return PlainError("accessories", "not an outfit of owned accessories, one per slot");
    // The new outfit replaces the old one as a whole, so a slot left out of the list ends up bare.
    // A refused list has returned above and leaves the account as it was.
    a_call.m_account.m_outfit = std::move(*outfit);
    a_call.m_account.m_dressedTapperId = m_schedule.At(a_call.m_nowMs).m_current.Id();
    return ScriptDataAnswer({{"ok", true}});
}

Json StoreEvents::ItemsOf(const Account& a_account, std::int32_t a_categoryId, std::int32_t a_subcategoryId) const {
    Json items = Json::array();
    for (const CatalogueItem& item : m_catalogue.Items())
        if (item.m_categoryId == a_categoryId && item.m_subcategoryId == a_subcategoryId)
            items.push_back(ShownItemJson(a_account, item));
    return items;
}

Json StoreEvents::ShownItemJson(const Account& a_account, const CatalogueItem& a_item) {
    // The cast picks the JSON form of the plain item reference; the price and the player's own
    // fields are then added by hand.
    Json item = engine::json::ToJson(static_cast<const ItemRef&>(a_item));
    item["price"] = a_item.m_price;
    if (a_item.m_categoryId == ItemRef::PowerUps) item["amount"] = OwnedAmount(a_account, a_item);
    if (a_item.m_categoryId == ItemRef::Accessories)
        item["state"] = static_cast<std::int32_t>(StateOf(a_account, a_item));
    return item;
}

} // namespace localbackend
