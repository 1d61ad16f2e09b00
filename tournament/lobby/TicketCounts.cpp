/*
 * Reads ticket counts by league and lists the other leagues that have some. Extra uses Of for each
 * league, so both agree on the numbers.
 */
#include "tournament/lobby/TicketCounts.h"

namespace tournament {

int TicketCounts::Of(const backend::TicketsNumber& a_tickets, backend::League a_league) noexcept {
    switch (a_league) {
    case backend::League::bronze:
        return a_tickets.Bronze();
    case backend::League::silver:
        return a_tickets.Silver();
    case backend::League::gold:
        return a_tickets.Gold();
    case backend::League::platinum:
        return a_tickets.Platinum();
    case backend::League::diamond:
        return a_tickets.Diamond();
    }
    // Reached only by a value outside the five leagues, which counts as no tickets.
    return 0;
}

std::vector<TicketCounts::Box> TicketCounts::Extra(const backend::TicketsNumber& a_tickets, backend::League a_own,
                                                   Order a_order) {
    constexpr int leagueCount = 5;
    std::vector<Box> boxes;
    for (int step = 0; step < leagueCount; ++step) {
        // Relies on the leagues being numbered 0 to 4 from bronze: with DiamondFirst, step 0 gives
        // 4 and step 4 gives 0.
        const auto league = static_cast<backend::League>(a_order == Order::BronzeFirst ? step : leagueCount - 1 - step);
        const int count = Of(a_tickets, league);
        if (league != a_own && count > 0) boxes.push_back(Box{league, count});
    }
    return boxes;
}

} // namespace tournament
