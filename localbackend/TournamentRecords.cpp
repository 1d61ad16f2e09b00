/*
 * Builds the JSON records that the tournament handlers put into their answers. The functions only
 * read the accounts and rows they are given and store nothing, so a caller must finish its changes
 * first. Money is held in cents throughout and passes through EurosOf only here, on its way into a
 * record. Small helpers shape the parts that several records share, such as items, tickets by
 * league and the player of a ranking row.
 */
#include "localbackend/TournamentRecords.h"

#include "engine/json/Json.h"
#include "localbackend/TournamentRules.h"

namespace localbackend {
namespace {

Json TapperPlayerJson(const Account& a_account) {
    return Json{{"playerId", a_account.m_playerId},
                {"userName", a_account.m_userName},
                {"uploadIdMain", a_account.m_uploadIdMain},
                {"uploadIdThumb", a_account.m_uploadIdThumb},
                {"isUpToDateTermsOfService", a_account.m_isUpToDateTermsOfService}};
}

Json ParticipationRowJson(double a_prize, const LeagueTickets& a_tickets, std::int32_t a_league, bool a_itsMe,
                          const Account& a_player) {
    return Json{{"prize", a_prize},
                {"ticketsNumber", engine::json::ToJson(a_tickets)},
                {"league", a_league},
                {"itsMe", a_itsMe},
                {"player", TapperPlayerJson(a_player)}};
}

// Puts a plain ticket count into the per-league form the records use: 5 tickets in league 2 set
// the entry of league 2 and leave the others at their defaults.
LeagueTickets TicketsIn(std::int32_t a_league, std::int32_t a_tickets) {
    LeagueTickets tickets;
    tickets.Of(a_league) = a_tickets;
    return tickets;
}

} // namespace

Json ItemJson(const ItemRef& a_item) {
    return engine::json::ToJson(a_item);
}

Json ItemListJson(const std::vector<ItemRef>& a_items) {
    return engine::json::ToJson(a_items);
}

// The lives come from a_lives, worked out for the time of the call, and not from the account.
// Difficulty and league carry the same value, the player's league.
Json PimboInfoJson(const Account& a_account, const LivesNow& a_lives) {
    return Json{{"averageTaps", 0},
                {"difficulty", a_account.m_league},
                {"dudidByDifficulty", TournamentRules::DudidByDifficulty()},
                {"ticketsNumber", engine::json::ToJson(a_account.m_tickets)},
                {"lives", a_lives.m_lives},
                {"extraLives", a_lives.m_extraLives},
                {"maxSkill", TournamentRules::MaxSkill(a_account.m_league)},
                {"skill", a_account.m_skill},
                {"league", a_account.m_league},
                {"leaguePrize", TournamentRules::LeaguePrize(a_account.m_league)}};
}

// Serves real and generated rivals alike; the difficulty is the league the caller passes.
Json OpponentJson(const std::string& a_userName, const std::vector<ItemRef>& a_outfit, std::int32_t a_difficulty) {
    return Json{{"userName", a_userName}, {"dressedAccessories", ItemListJson(a_outfit)}, {"difficulty", a_difficulty}};
}

// Expects the account as it is after the game was booked. The daily prize is a default item when
// the day had already been counted.
Json FinishedParticipationJson(const Account& a_account, std::int32_t a_ticketsWon, const ItemRef& a_dailyPrize) {
    return Json{{"ticketsNumberWin", a_ticketsWon},
                {"maxSkill", TournamentRules::MaxSkill(a_account.m_league)},
                {"skill", a_account.m_skill},
                {"league", a_account.m_league},
                {"leaguePrize", TournamentRules::LeaguePrize(a_account.m_league)},
                {"userName", a_account.m_userName},
                {"dailyParticipationPrize",
                 {{"daysInARowPlaying", a_account.m_daysInARow}, {"powerUp", ItemJson(a_dailyPrize)}}}};
}

// Reads the prize kept on the row when the results were made, so the player sees what was actually
// credited. The tickets stand under the league of the entry, not the player's present one.
Json TapperResultJson(const Participation& a_row) {
    const ParticipationDetails& details = a_row.m_details;
    return Json{{"dudid", details.m_dudid},
                {"powerUps", ItemListJson(details.m_powerUps)},
                {"ticketsNumber", engine::json::ToJson(TicketsIn(details.m_league, details.m_ticketsWon))},
                {"prize", EurosOf(details.m_prizeCents)}};
}

Json RankingJson(const std::vector<RankedRow>& a_rows, const Account& a_me) {
    // A player who is not among the rows still gets a record of their own, with prize 0 and
    // default tickets. The loop replaces it when the player's row turns up.
    Json own = ParticipationRowJson(0.0, LeagueTickets{}, a_me.m_league, true, a_me);
    Json rows = Json::array();
    for (const RankedRow& ranked : a_rows) {
        const bool itsMe = ranked.m_player->m_playerId == a_me.m_playerId;
        const ParticipationDetails& details = ranked.m_row->m_details;
        Json row = ParticipationRowJson(EurosOf(ranked.m_prizeCents), TicketsIn(details.m_league, details.m_ticketsWon),
                                        details.m_league, itsMe, *ranked.m_player);
        // The copy has to come before the move on the next line, which empties row.
        if (itsMe) own = row;
        rows.push_back(std::move(row));
    }
    return Json{{"playerParticipation", std::move(own)}, {"participations", std::move(rows)}};
}

// Shows the outfit the account wears now, under the key "accessories" where the opponent's record
// uses "dressedAccessories".
Json PodiumItemJson(const Account& a_account) {
    return Json{{"userName", a_account.m_userName}, {"accessories", ItemListJson(a_account.m_outfit)}};
}

// The position is counted from 1 by the caller, which knows the sorted order.
Json ConscienceItemJson(const Account& a_account, std::int32_t a_position) {
    return Json{{"playerId", a_account.m_playerId},
                {"userName", a_account.m_userName},
                {"uploadIdMain", a_account.m_uploadIdMain},
                {"uploadIdThumb", a_account.m_uploadIdThumb},
                {"moneyDonated", EurosOf(a_account.m_moneyDonatedCents)},
                {"moneyWon", EurosOf(a_account.m_moneyWonCents)},
                {"position", a_position},
                {"tappersPlayed", a_account.m_tappersPlayed},
                {"isUpToDateTermsOfService", a_account.m_isUpToDateTermsOfService}};
}

} // namespace localbackend
