#pragma once
// What a player owns of the store's items, kept in the account.
//
//   if (OwnedAmount(account, nuke) > 0) static_cast<void>(TakeOwned(account, nuke, 1));
//
// Pure functions over the plain account record; any thread.

#include <cstdint>
#include <vector>

#include "localbackend/Account.h"
#include "localbackend/ItemRef.h"

namespace localbackend {

class Catalogue;

[[nodiscard]] std::int32_t OwnedAmount(const Account& a_account, const ItemRef& a_item);
// Adds a_amount (at least 1) of the item.
void AddOwned(Account& a_account, const ItemRef& a_item, std::int32_t a_amount);
// Takes a_amount of the item; false, and nothing changes, when the player owns fewer.
[[nodiscard]] bool TakeOwned(Account& a_account, const ItemRef& a_item, std::int32_t a_amount);
// What a new player owns: the catalogue's starter amounts.
void GiveStarterItems(const Catalogue& a_catalogue, Account& a_account);
// The owned power-ups, in the order they were first owned.
[[nodiscard]] std::vector<OwnedItem> OwnedPowerUps(const Account& a_account);

} // namespace localbackend
