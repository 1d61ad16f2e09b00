#pragma once

#include <vector>

#include "backend/dto/player/League.h"
#include "backend/dto/tapper/TicketsNumber.h"

namespace tournament {

// The tickets a player holds, read by league: the own league's count beside its ticket, and a box for each
// other league with tickets.
//
//   const int own = TicketCounts::Of(dto.TicketsNumber(), dto.League());
//   for (const TicketCounts::Box& box : TicketCounts::Extra(dto.TicketsNumber(), dto.League(), Order::DiamondFirst))
//
// Rules only; no state.
class TicketCounts {
public:
    // The lobby lists the extra boxes from diamond down, the attack set-up from bronze up.
    enum class Order { DiamondFirst, BronzeFirst };

    struct Box {
        backend::League m_league{};
        int m_count{};
        bool operator==(const Box&) const = default;
    };

    TicketCounts() = delete;

    [[nodiscard]] static int Of(const backend::TicketsNumber& a_tickets, backend::League a_league) noexcept;
    // Every league but the player's with more than 0 tickets, in the given order.
    [[nodiscard]] static std::vector<Box> Extra(const backend::TicketsNumber& a_tickets, backend::League a_own,
                                                Order a_order);
};

} // namespace tournament
