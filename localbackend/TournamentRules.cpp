/*
 * Turns a game's score into tickets, tickets into skill and leagues, played days into a streak,
 * and a final place into its prize. The league is the thread through it: it picks the ticket count
 * a game adds to, the skill needed to climb, and the fixed Dudid added to each place's prize. Only
 * the score, ticket and money rules read the settings; the others work from constants and the
 * account they change.
 */
#include "localbackend/TournamentRules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace localbackend {
namespace {

constexpr std::int64_t DAY_MS{24LL * 3600 * 1000};
constexpr std::int32_t POWER_UP_KINDS{8};
// The shares of the tournament's money and the Dudid of the first three places; every other place wins
// OTHER_PLACE_DUDID.
constexpr std::array<double, 3> MONEY_SHARES{0.5, 0.3, 0.2};
constexpr std::array<std::int32_t, 3> PLACE_DUDID{100, 60, 40};
constexpr std::int32_t OTHER_PLACE_DUDID{10};

// Floors instead of truncating, so times before 1970 get a day of their own: -1 ms is day -1, not
// day 0.
std::int64_t CalendarDay(std::int64_t a_ms) {
    return a_ms / DAY_MS - (a_ms % DAY_MS < 0 ? 1 : 0);
}

} // namespace

std::int32_t TournamentRules::ScoreCap(std::int32_t a_scoreHits) const {
    // Multiplied in 64 bits, so that the hits possible in a whole game do not overflow before the
    // clamp.
    const std::int64_t hits = std::clamp<std::int64_t>(
        a_scoreHits, 0, static_cast<std::int64_t>(m_settings.m_maxHitsPerSecond) * m_settings.m_gameSeconds);
    return static_cast<std::int32_t>(hits * m_settings.m_maxPointsPerHit);
}

std::int32_t TournamentRules::TicketsFor(std::int32_t a_score) const {
    return m_settings.m_pointsPerTicket > 0 ? std::max(0, a_score) / m_settings.m_pointsPerTicket : 0;
}

void TournamentRules::AddTickets(Account& a_account, std::int32_t a_tickets) {
    if (a_tickets <= 0) return;
    // Credited before the climb below, so the tickets count for the league the game was played in.
    a_account.m_tickets.Of(a_account.m_league) += a_tickets;
    a_account.m_skill += a_tickets;
    // One game can climb several leagues, and the surplus carries over: 25 tickets at league 0
    // with skill 8 make 33, less 10 is 23 at league 1, less 20 is 3 at league 2.
    while (a_account.m_league < TOP_LEAGUE && a_account.m_skill >= MaxSkill(a_account.m_league)) {
        a_account.m_skill -= MaxSkill(a_account.m_league);
        ++a_account.m_league;
    }
    a_account.m_skill = std::min(a_account.m_skill, MaxSkill(a_account.m_league));
}

std::int32_t TournamentRules::MaxSkill(std::int32_t a_league) {
    return 10 * (std::clamp(a_league, 0, TOP_LEAGUE) + 1);
}

std::int32_t TournamentRules::LeaguePrize(std::int32_t a_league) {
    return 50 * (std::clamp(a_league, 0, TOP_LEAGUE) + 1);
}

std::vector<std::int32_t> TournamentRules::DudidByDifficulty() {
    return {10, 20, 30, 40, 50};
}

bool TournamentRules::CountDay(Account& a_account, std::int64_t a_nowMs) {
    const std::int64_t today = CalendarDay(a_nowMs);
    if (today == a_account.m_lastPlayedDay) return false;
    // Any gap other than exactly one day starts the streak at 1 again.
    a_account.m_daysInARow = today == a_account.m_lastPlayedDay + 1 ? a_account.m_daysInARow + 1 : 1;
    a_account.m_lastPlayedDay = today;
    return true;
}

ItemRef TournamentRules::DailyPrize(std::int32_t a_daysInARow) {
    // The kinds cycle from 1 to 8: day 8 gives kind 8 and day 9 gives kind 1.
    return ItemRef{ItemRef::PowerUps, (std::max(1, a_daysInARow) - 1) % POWER_UP_KINDS + 1, 1};
}

PlacePrize TournamentRules::PrizeOf(std::int32_t a_place, std::int32_t a_league, std::int32_t a_tickets) const {
    PlacePrize prize;
    const bool podium = a_tickets > 0 && a_place >= 1 && a_place <= static_cast<std::int32_t>(MONEY_SHARES.size());
    // Place 0 would wrap to a huge index, so it is used only behind the podium check.
    const auto index = static_cast<std::size_t>(a_place - 1);
    prize.m_moneyCents = podium ? std::llround(m_settings.m_prize * 100.0 * MONEY_SHARES[index]) : 0;
    prize.m_dudid = (podium ? PLACE_DUDID[index] : OTHER_PLACE_DUDID) + LeaguePrize(a_league);
    if (podium) prize.m_powerUps.push_back(ItemRef{ItemRef::PowerUps, a_place, 1});
    return prize;
}

} // namespace localbackend
