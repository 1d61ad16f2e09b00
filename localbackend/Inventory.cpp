/*
 * Keeps a player's items as a list in the account with one entry per item, found by comparing all
 * three ids. Adding raises an existing entry or appends a new one, so the list stays in the order
 * of first ownership.
 */
#include "localbackend/Inventory.h"

#include <algorithm>

#include "localbackend/Catalogue.h"

namespace localbackend {
namespace {

// Taking the list as auto& lets one search serve const and changeable accounts; a missing item
// gives the end iterator.
auto FindOwned(auto& a_items, const ItemRef& a_item) {
    return std::find_if(a_items.begin(), a_items.end(),
                        [&a_item](const OwnedItem& a_owned) { return a_owned.m_item == a_item; });
}

} // namespace

std::int32_t OwnedAmount(const Account& a_account, const ItemRef& a_item) {
    const auto owned = FindOwned(a_account.m_ownedItems, a_item);
    return owned == a_account.m_ownedItems.end() ? 0 : owned->m_amount;
}

void AddOwned(Account& a_account, const ItemRef& a_item, std::int32_t a_amount) {
    if (a_amount < 1) return;
    const auto owned = FindOwned(a_account.m_ownedItems, a_item);
    if (owned == a_account.m_ownedItems.end())
        a_account.m_ownedItems.push_back({a_item, a_amount});
    else
        owned->m_amount += a_amount;
}

bool TakeOwned(Account& a_account, const ItemRef& a_item, std::int32_t a_amount) {
    const auto owned = FindOwned(a_account.m_ownedItems, a_item);
    if (owned == a_account.m_ownedItems.end() || owned->m_amount < a_amount) return false;
    // An entry that reaches 0 stays in the list and keeps its place for a later AddOwned.
    owned->m_amount -= a_amount;
    return true;
}

void GiveStarterItems(const Catalogue& a_catalogue, Account& a_account) {
    // Items with a starter amount below 1 add no entry, because AddOwned ignores them.
    for (const CatalogueItem& item : a_catalogue.Items())
        AddOwned(a_account, item, item.m_starterAmount);
}

std::vector<OwnedItem> OwnedPowerUps(const Account& a_account) {
    std::vector<OwnedItem> powerUps;
    for (const OwnedItem& owned : a_account.m_ownedItems)
        if (owned.m_item.m_categoryId == ItemRef::PowerUps) powerUps.push_back(owned);
    return powerUps;
}

} // namespace localbackend
