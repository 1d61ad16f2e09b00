#pragma once
// The embedded backend's store events: the player's power-ups and the Pimbo's outfit.
//
//   StoreEvents store;
//   store.AddTo(events);
//
// Events: "Store_GetCurrentPowerUps" (the owned power-ups with their amounts), "Store_DressAccessories" (keeps
// the outfit of owned accessories, at most one per slot) and "Store_GetDressedAccessories". Main thread.

#include "localbackend/EventTable.h"

namespace localbackend {

class StoreEvents {
public:
    StoreEvents() = default;
    StoreEvents(const StoreEvents&) = delete;
    StoreEvents& operator=(const StoreEvents&) = delete;

    void AddTo(EventTable& a_table) const;

    // What a new player owns: a few power-ups and one accessory of each slot.
    static void GiveStarterItems(Account& a_account);

private:
    [[nodiscard]] static Json Dress(EventCall& a_call);
};

} // namespace localbackend
