#pragma once
// The embedded backend's store events: the catalogue's pages with the player's own states, the player's
// power-ups and the Pimbo's outfit.
//
//   StoreEvents store(catalogue);
//   store.AddTo(events);
//
// Events: "Store_GetCategory" and "Store_GetSubcategory" (the catalogue's items with the owned amount of a
// power-up and the state of an accessory: Locked 0 below its league, Available 1, Bought 2, Equiped 3 while
// dressed), "Store_GetCurrentPowerUps" (the owned power-ups with their amounts), "Store_DressAccessories"
// (keeps an outfit of owned accessories, at most one per slot) and "Store_GetDressedAccessories". Main thread.

#include <cstdint>

#include "localbackend/EventTable.h"

namespace localbackend {

class Catalogue;
struct CatalogueItem;
class TournamentSchedule;

class StoreEvents {
public:
    StoreEvents(const Catalogue& a_catalogue, const TournamentSchedule& a_schedule)
        : m_catalogue(a_catalogue), m_schedule(a_schedule) {}
    StoreEvents(const StoreEvents&) = delete;
    StoreEvents& operator=(const StoreEvents&) = delete;

    void AddTo(EventTable& a_table) const;

private:
    [[nodiscard]] Json Category(const EventCall& a_call) const;
    [[nodiscard]] Json Subcategory(const EventCall& a_call) const;
    [[nodiscard]] Json Dress(EventCall& a_call) const;
    // The catalogue's items of one sub-category of a category, as the player sees them.
    [[nodiscard]] Json ItemsOf(const Account& a_account, std::int32_t a_categoryId, std::int32_t a_subcategoryId) const;
    [[nodiscard]] static Json ShownItemJson(const Account& a_account, const CatalogueItem& a_item);

    const Catalogue& m_catalogue;
    const TournamentSchedule& m_schedule;
};

} // namespace localbackend
