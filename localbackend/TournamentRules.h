#pragma once
// The embedded backend's rules of a tournament game and of its results: what a score is worth, how a
// league is climbed, the daily streak and what each place of the final ranking wins.
//
//   TournamentRules rules(settings.m_tournaments);
//   const std::int32_t score = std::min(reported, rules.ScoreCap(hits));
//   rules.AddTickets(account, rules.TicketsFor(score));
//   if (TournamentRules::CountDay(account, nowMs)) AddOwned(account, TournamentRules::DailyPrize(account.m_daysInARow),
//   1);
//
// Our own rules, the least that makes the tournament road real. Pure; any thread.

#include <cstdint>
#include <vector>

#include "localbackend/Account.h"
#include "localbackend/EmbeddedBackendSettings.h"
#include "localbackend/ItemRef.h"
#include "localbackend/Money.h"

namespace localbackend {

// What one place of a closed tournament's ranking wins.
struct PlacePrize {
    Cents m_moneyCents{};
    std::int32_t m_dudid{};
    std::vector<ItemRef> m_powerUps;
};

class TournamentRules {
public:
    static constexpr std::int32_t TOP_LEAGUE = 4;

    explicit TournamentRules(const TournamentSettings& a_settings) : m_settings(a_settings) {}

    // A game ----------------------------------------------------------------------------------------------
    // The highest score a game with a_scoreHits recorded hits can have.
    [[nodiscard]] std::int32_t ScoreCap(std::int32_t a_scoreHits) const;
    [[nodiscard]] std::int32_t TicketsFor(std::int32_t a_score) const;

    // Leagues ---------------------------------------------------------------------------------------------
    // Adds the tickets to the player's league and its skill; a full skill moves the player up a league.
    static void AddTickets(Account& a_account, std::int32_t a_tickets);
    [[nodiscard]] static std::int32_t MaxSkill(std::int32_t a_league);
    // The Dudid a league's players win on top of their places.
    [[nodiscard]] static std::int32_t LeaguePrize(std::int32_t a_league);
    // The Dudid a game is worth at each difficulty level; a player's difficulty is the player's league.
    [[nodiscard]] static std::vector<std::int32_t> DudidByDifficulty();

    // The daily streak ------------------------------------------------------------------------------------
    // Counts the calendar day (UTC) of a_nowMs: true for the first game of the day, which moves the streak on
    // (or starts it again after a day without a game).
    [[nodiscard]] static bool CountDay(Account& a_account, std::int64_t a_nowMs);
    // The power-up the streak's day wins.
    [[nodiscard]] static ItemRef DailyPrize(std::int32_t a_daysInARow);

    // Results ---------------------------------------------------------------------------------------------
    // a_place counts from 1. A place without tickets has nothing in the result's prize box: it wins neither
    // money nor the podium's power-ups, only the Dudid of the places below the podium.
    [[nodiscard]] PlacePrize PrizeOf(std::int32_t a_place, std::int32_t a_league, std::int32_t a_tickets) const;

private:
    const TournamentSettings& m_settings;
};

} // namespace localbackend
