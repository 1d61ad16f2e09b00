/*
 * Picks the ticket counter of a league by reference, so callers can change it: -2 gives bronze, 9
 * diamond.
 */
#include "localbackend/ItemRef.h"

#include <algorithm>

namespace localbackend {

std::int32_t& LeagueTickets::Of(std::int32_t a_league) {
    switch (std::clamp(a_league, 0, 4)) {
    case 0:
        return m_bronze;
    case 1:
        return m_silver;
    case 2:
        return m_gold;
    case 3:
        return m_platinum;
    default:
        return m_diamond;
    }
}

} // namespace localbackend
