#include "localbackend/TournamentRules.h"

#include <algorithm>
#include <array>

namespace localbackend {
namespace {

constexpr std::int64_t s_dayMs{24LL * 3600 * 1000};
constexpr std::int32_t s_powerUpKinds{8};
// The shares of the tournament's money and the Dudid of the first three places; every other place wins
// s_otherPlaceDudid.
constexpr std::array<double, 3> s_moneyShares{0.5, 0.3, 0.2};
constexpr std::array<std::int32_t, 3> s_placeDudid{100, 60, 40};
constexpr std::int32_t s_otherPlaceDudid{10};

std::int64_t CalendarDay(std::int64_t a_ms) {
    return a_ms / s_dayMs - (a_ms % s_dayMs < 0 ? 1 : 0);
}

} // namespace

std::int32_t TournamentRules::ScoreCap(std::int32_t a_scoreHits) const {
    const std::int64_t hits = std::clamp<std::int64_t>(
        a_scoreHits, 0, static_cast<std::int64_t>(m_settings.m_maxHitsPerSecond) * m_settings.m_gameSeconds);
    return static_cast<std::int32_t>(hits * m_settings.m_maxPointsPerHit);
}

std::int32_t TournamentRules::TicketsFor(std::int32_t a_score) const {
    return m_settings.m_pointsPerTicket > 0 ? std::max(0, a_score) / m_settings.m_pointsPerTicket : 0;
}

void TournamentRules::AddTickets(Account& a_account, std::int32_t a_tickets) {
    if (a_tickets <= 0) return;
    a_account.m_tickets.Of(a_account.m_league) += a_tickets;
    a_account.m_skill += a_tickets;
    while (a_account.m_league < TopLeague && a_account.m_skill >= MaxSkill(a_account.m_league)) {
        a_account.m_skill -= MaxSkill(a_account.m_league);
        ++a_account.m_league;
    }
    a_account.m_skill = std::min(a_account.m_skill, MaxSkill(a_account.m_league));
}

std::int32_t TournamentRules::MaxSkill(std::int32_t a_league) {
    return 10 * (std::clamp(a_league, 0, TopLeague) + 1);
}

std::int32_t TournamentRules::LeaguePrize(std::int32_t a_league) {
    return 50 * (std::clamp(a_league, 0, TopLeague) + 1);
}

std::vector<std::int32_t> TournamentRules::DudidByDifficulty() {
    return {10, 20, 30, 40, 50};
}

bool TournamentRules::CountDay(Account& a_account, std::int64_t a_nowMs) {
    const std::int64_t today = CalendarDay(a_nowMs);
    if (today == a_account.m_lastPlayedDay) return false;
    a_account.m_daysInARow = today == a_account.m_lastPlayedDay + 1 ? a_account.m_daysInARow + 1 : 1;
    a_account.m_lastPlayedDay = today;
    return true;
}

ItemRef TournamentRules::DailyPrize(std::int32_t a_daysInARow) {
    return ItemRef{ItemRef::PowerUps, (std::max(1, a_daysInARow) - 1) % s_powerUpKinds + 1, 1};
}

PlacePrize TournamentRules::PrizeOf(std::int32_t a_place, std::int32_t a_league) const {
    PlacePrize prize;
    const bool podium = a_place >= 1 && a_place <= static_cast<std::int32_t>(s_moneyShares.size());
    const auto index = static_cast<std::size_t>(a_place - 1);
    prize.m_money = podium ? m_settings.m_prize * s_moneyShares[index] : 0.0;
    prize.m_dudid = (podium ? s_placeDudid[index] : s_otherPlaceDudid) + LeaguePrize(a_league);
    if (podium) prize.m_powerUps.push_back(ItemRef{ItemRef::PowerUps, a_place, 1});
    return prize;
}

} // namespace localbackend
