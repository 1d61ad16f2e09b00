/*
 * Turns the stored participations of a closed tournament into prizes. The caller asks IsDue, runs
 * CloseDue inside its transaction and calls MarkDone after the commit; all three rest on
 * NewestDue. Close walks the ranking once and writes each prize both to the player's account and
 * to the participation row, from which the player later fetches the result.
 */
#include "localbackend/TournamentClosing.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "localbackend/BackendStore.h"
#include "localbackend/Inventory.h"
#include "localbackend/TournamentRules.h"
#include "localbackend/TournamentSchedule.h"
#include "localbackend/WalletLedger.h"

namespace localbackend {

TournamentClosing::TournamentClosing(BackendStore& a_store, const TournamentSchedule& a_schedule,
                                     const TournamentRules& a_rules, const WalletLedger& a_ledger)
    : m_store(a_store), m_schedule(a_schedule), m_rules(a_rules), m_ledger(a_ledger) {}

bool TournamentClosing::IsDue(std::int64_t a_nowMs) const {
    // m_doneUpTo starts empty, and an empty optional differs from any number, so the answer is
    // true until the first MarkDone.
    return m_doneUpTo != NewestDue(a_nowMs);
}

std::vector<std::int64_t> TournamentClosing::CloseDue(std::int64_t a_nowMs) {
    const std::int64_t newest = NewestDue(a_nowMs);
    std::vector<std::int64_t> due = m_store.UnclosedTournamentsBefore(newest);
    if (!m_store.IsTournamentClosed(newest)) due.push_back(newest);
    for (const std::int64_t number : due)
        Close(number, a_nowMs);
    return due;
}

std::int64_t TournamentClosing::NewestDue(std::int64_t a_nowMs) const {
    const TournamentMoment moment = m_schedule.At(a_nowMs);
    // The one waiting now, once the delay is over, else the one before.
    std::int64_t newest = moment.m_current.m_number;
    // Say tournament 7 closes at 1000 with a delay of 300: while it is open, and up to 1299, the
    // answer is 6; from 1300 on it is 7.
    if (moment.m_open || a_nowMs < moment.m_current.m_closesAtMs + m_schedule.Settings().m_resultsDelayMs) --newest;
    return newest;
}

void TournamentClosing::Close(std::int64_t a_tapperNumber, std::int64_t a_nowMs) {
    const std::string tapperId = TournamentWindow{a_tapperNumber, 0, 0}.Id();
    std::vector<Participation> rows = m_store.Ranking(tapperId);
    std::int32_t place = 0;
    for (Participation& row : rows) {
        // Counted before the account is looked up, so a row whose account is not found still uses
        // up its place and the later rows do not move up.
        ++place;
        std::optional<Account> player = m_store.FindAccountById(row.m_playerId);
        if (!player) continue;
        const PlacePrize prize = m_rules.PrizeOf(place, row.m_details.m_league, row.m_details.m_ticketsWon);
        player->m_dudid += prize.m_dudid;
        m_ledger.Credit(*player, prize.m_moneyCents, WalletMovementKind::Prize, a_nowMs);
        for (const ItemRef& powerUp : prize.m_powerUps)
            AddOwned(*player, powerUp, 1);
        if (place == 1 && !prize.m_powerUps.empty()) ++player->m_tappersWon;
        // A place that wins no money gets its Dudid shown as the consolation prize.
        if (prize.m_moneyCents == 0) player->m_loserPrize = {true, false, {prize.m_dudid, {}}};
        m_store.SaveAccount(*player);

        row.m_details.m_place = place;
        row.m_details.m_prizeCents = prize.m_moneyCents;
        row.m_details.m_dudid = prize.m_dudid;
        row.m_details.m_powerUps = prize.m_powerUps;
        row.m_resultState = ResultState::Pending;
        m_store.SaveParticipation(row);
    }
    // Comes after the loop, so the mark stands for a fully paid ranking. A tournament without rows
    // is marked as well.
    m_store.MarkTournamentClosed(a_tapperNumber);
    if (place > 0)
        engine::Log::Message("LocalBackend: made the results of " + tapperId + " for " + std::to_string(place) +
                             " players");
}

} // namespace localbackend
