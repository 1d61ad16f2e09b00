#pragma once

#include <memory>
#include <vector>

#include "backend/dto/tapper/TicketsNumber.h"

namespace tournament {

// The per-league tables of the tournament screens, indexed by the league number the server sends (0
// bronze to 4 diamond). A number outside them reads as no league: no entry, no tickets.
//
//   ticket.SetSprite(LeagueTables::Entry(m_tapSpr, row.League()));     // null outside 0 to 4
//   amount.SetText(std::to_string(LeagueTables::Tickets(row.Tickets(), row.League())));
struct LeagueTables {
    static constexpr int LEAGUES{5};

    [[nodiscard]] static int Tickets(const backend::TicketsNumber& a_tickets, int a_league) {
        switch (a_league) {
        case 0:
            return a_tickets.Bronze();
        case 1:
            return a_tickets.Silver();
        case 2:
            return a_tickets.Gold();
        case 3:
            return a_tickets.Platinum();
        case 4:
            return a_tickets.Diamond();
        default:
            return 0;
        }
    }

    template <typename T>
    [[nodiscard]] static std::shared_ptr<T> Entry(const std::vector<std::shared_ptr<T>>& a_table, int a_league) {
        if (a_league < 0 || a_league >= static_cast<int>(a_table.size())) return nullptr;
        return a_table[static_cast<std::size_t>(a_league)];
    }
};

} // namespace tournament
