/*
 * Runs a player's way through a tournament, from the lobby to the rankings. CanPlay checks and
 * charges the entry and opens a game on the player's participation row, ScoreHit counts hits on
 * that row, and Report closes the game and books score, tickets and daily prize. Results made
 * after the close wait on the same row until PendingResult hands them over. Handlers change the
 * account in place inside the call but save participation rows to the store themselves. Nearly
 * every handler takes its tournament from the schedule at the call's own time.
 */
#include "localbackend/TournamentEvents.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "localbackend/BackendStore.h"
#include "localbackend/Inventory.h"
#include "localbackend/LivesRule.h"
#include "localbackend/TournamentRecords.h"
#include "localbackend/TournamentRules.h"
#include "localbackend/TournamentSchedule.h"

namespace localbackend {
namespace {

// The longest list a ranking answer carries, for tournament rankings and the conscience ranking
// alike.
constexpr std::size_t RANKING_ROWS{50};

// The power-ups a game takes, one unit each, from the entry's "powerUps" list; nothing when it does not read.
std::optional<std::vector<ItemRef>> ChosenPowerUps(const Json& a_attributes) {
    // Leaving the list out is a valid entry without power-ups; only a list that is there but
    // cannot be read gives nullopt.
    if (!a_attributes.contains("powerUps")) return std::vector<ItemRef>{};
    const std::optional<ItemList<ItemAmount>> list = RecordAttribute<ItemList<ItemAmount>>(a_attributes, "powerUps");
    if (!list) return std::nullopt;
    std::vector<ItemRef> chosen;
    // The amount only says whether the power-up is chosen: an entry with amount 3 still adds one
    // unit, and an entry with 0 adds none.
    for (const ItemAmount& entry : list->m_items)
        if (entry.m_amount > 0) chosen.push_back(entry);
    return chosen;
}

// Compares the owned amount with the number of times the item stands in the list, so a power-up
// listed twice needs two owned units. An empty list passes.
bool OwnsAll(const Account& a_account, const std::vector<ItemRef>& a_items) {
    return std::all_of(a_items.begin(), a_items.end(), [&](const ItemRef& a_item) {
        return OwnedAmount(a_account, a_item) >= std::count(a_items.begin(), a_items.end(), a_item);
    });
}

// A rival made up for a player who has nobody else to face: its outfit changes with the player's games.
Json GeneratedRival(const Account& a_account) {
    // The counters drive the choice, so the same counts give the same rival. With turn 7 the pet
    // is 7 % 4 + 1 = 4, the top and the bottom are 7 % 3 + 1 = 2, and the name is Rival8.
    const std::int32_t turn = a_account.m_gamesPlayed + a_account.m_tappersPlayed;
    const std::vector<ItemRef> outfit{{ItemRef::Accessories, 1, turn % 4 + 1},
                                      {ItemRef::Accessories, 2, turn % 3 + 1},
                                      {ItemRef::Accessories, 3, turn % 3 + 1}};
    return OpponentJson("Rival" + std::to_string(turn % 100 + 1), outfit, a_account.m_league);
}

// Negative once the close has passed, so a comparison with a death time would hold then too;
// callers test m_open first.
std::int64_t MsToClose(const TournamentMoment& a_moment, std::int64_t a_nowMs) {
    return a_moment.m_current.m_closesAtMs - a_nowMs;
}

Json NoGameToReport() {
    return PlainError("error", "no game of this player is waiting for its report");
}

} // namespace

TournamentEvents::TournamentEvents(BackendStore& a_store, const TournamentSchedule& a_schedule,
                                   const LivesRule& a_lives, const TournamentRules& a_rules)
    : m_store(a_store), m_schedule(a_schedule), m_lives(a_lives), m_rules(a_rules) {}

void TournamentEvents::AddTo(EventTable& a_table) const {
    // The handlers capture this, so the TournamentEvents object must outlive the table.
    a_table.emplace("Tapper_GetPimboInfoAttackAndDefense", [this](EventCall& a_call) { return PimboInfo(a_call); });
    a_table.emplace("Tapper_CheckIfTapperInFirstDeathTime",
                    [this](EventCall& a_call) { return FirstDeathTime(a_call); });
    a_table.emplace("Tapper_GetPimboOponent", [this](EventCall& a_call) { return Opponent(a_call); });
    a_table.emplace("Tapper_CanPlayToTapper", [this](EventCall& a_call) { return CanPlay(a_call); });
    a_table.emplace("Tapper_ScoreHit", [this](EventCall& a_call) { return ScoreHit(a_call); });
    a_table.emplace("Tapper_SendParticipationReport", [this](EventCall& a_call) { return Report(a_call); });
    a_table.emplace("Tapper_GetTapperPendingResult", [this](EventCall& a_call) { return PendingResult(a_call); });
    a_table.emplace("Tapper_GetActiveTapperRanking", [this](EventCall& a_call) { return ActiveRanking(a_call); });
    a_table.emplace("Tapper_GetLastTapperRanking", [this](EventCall& a_call) { return LastRanking(a_call); });
    a_table.emplace("Tapper_GetHomePodium", [this](EventCall&) { return HomePodium(); });
    a_table.emplace("Player_GetConscienceRanking", [this](EventCall&) { return ConscienceRanking(); });
}

Json TournamentEvents::PimboInfo(EventCall& a_call) const {
    const LivesNow lives = m_lives.At(a_call.m_account, a_call.m_nowMs);
    return ScriptDataAnswer({{"pimboInfoAttackAndDefense", PimboInfoJson(a_call.m_account, lives)}});
}

Json TournamentEvents::FirstDeathTime(const EventCall& a_call) const {
    const TournamentMoment moment = m_schedule.At(a_call.m_nowMs);
    // The limit itself belongs to the death time: with a limit of 600 ms, exactly 600 ms before
    // the close already answers true. Between tournaments the answer is false.
    const bool inDeathTime =
        moment.m_open && MsToClose(moment, a_call.m_nowMs) <= m_schedule.Settings().m_firstDeathTimeMs;
    return ScriptDataAnswer({{"tapperInFirstDeathTime", inDeathTime}});
}

Json TournamentEvents::Opponent(EventCall& a_call) const {
    const TournamentMoment moment = m_schedule.At(a_call.m_nowMs);
    if (!moment.m_open) return CodeError("PlayerCanNotPlayToTapperByInactiveTapper");
    // This second limit is the one CanPlay applies as well, so a player is turned away here before
    // choosing a game that the entry would refuse.
    if (MsToClose(moment, a_call.m_nowMs) <= m_schedule.Settings().m_secondDeathTimeMs)
        return CodeError("TapperIsInDeathTime");
    const Account& me = a_call.m_account;
    const std::string deviceId = TextAttribute(a_call.m_attributes, "deviceId").value_or("");
    // The player's own id goes along with the question so that the store can tell this player from
    // others on the device. A call without a device id skips the test.
    if (!deviceId.empty() && m_store.IsDeviceTaken(moment.m_current.Id(), deviceId, me.m_playerId))
        return CodeError("PlayerCanNotPlayToTapperByDeviceAlreadyPlayed");

    std::vector<Account> rivals = m_store.Accounts();
    // An account with nothing on is left out, as is the player's own. The rest are met in the
    // order the store lists them: with 3 rivals and m_gamesPlayed at 4, the index is 4 % 3 = 1,
    // the second one.
    std::erase_if(rivals, [&me](const Account& a_other) {
        return a_other.m_playerId == me.m_playerId || a_other.m_outfit.empty();
    });
    if (rivals.empty()) return ScriptDataAnswer({{"opponent", GeneratedRival(me)}});
    // Each game of the player meets the next rival in turn.
    const Account& rival = rivals[static_cast<std::size_t>(me.m_gamesPlayed) % rivals.size()];
    return ScriptDataAnswer({{"opponent", OpponentJson(rival.m_userName, rival.m_outfit, rival.m_league)}});
}

// Tests everything that can refuse the game before the first power-up is taken, because a refusal
// must cost the player nothing. An inactive tournament and used-up retries get error codes, an
// unreadable power-up list a PlainError, and the remaining refusals a plain false.
Json TournamentEvents::CanPlay(EventCall& a_call) const {
    const TournamentMoment moment = m_schedule.At(a_call.m_nowMs);
    if (!moment.m_open) return CodeError("PlayerCanNotPlayToTapperByInactiveTapper");
    Account& account = a_call.m_account;
    const std::string tapperId = moment.m_current.Id();
    const std::int32_t played = account.GamesPlayedIn(tapperId);
    // With 3 retries, the games begun with played at 0, 1 and 2 are free, and the fourth, with
    // played at 3, needs an extra game. The extra game is only noted here and taken further down,
    // once the entry is certain.
    const bool usesExtraGame = played >= m_schedule.Settings().m_retries;
    if (usesExtraGame && account.m_extraGames <= 0) return CodeError("PlayerCanNotPlayToTapperByZeroRetries");
    // The attack screen sends no failure handler with this event and reads false as "too late to play": a
    // game that cannot start for lack of time, lives or power-ups is answered false.
    const Json refused = ScriptDataAnswer({{"response", false}});
    if (MsToClose(moment, a_call.m_nowMs) <= m_schedule.Settings().m_secondDeathTimeMs) return refused;
    const std::optional<std::vector<ItemRef>> powerUps = ChosenPowerUps(a_call.m_attributes);
    if (!powerUps) return PlainError("powerUps", "not a list of power-ups");
    if (!OwnsAll(account, *powerUps)) return refused;
    // Spending a life changes the account, so it stands last among the conditions; placed earlier,
    // a missing power-up could refuse the game after the life was gone.
    if (!m_lives.Spend(account, a_call.m_nowMs)) return refused;
    for (const ItemRef& powerUp : *powerUps)
        static_cast<void>(TakeOwned(account, powerUp, 1));
    if (usesExtraGame) --account.m_extraGames;
    // The tournament id and the count are written together, since the count belongs to that
    // tournament. Starting from played rather than from the old m_gamesPlayed lets the count begin
    // again in a new tournament.
    account.m_playedTapperId = tapperId;
    account.m_gamesPlayed = played + 1;

    Participation row = ParticipationOf(a_call, moment);
    row.m_details.m_gameOpen = true;
    row.m_details.m_gameStartedAtMs = a_call.m_nowMs;
    // Hits are counted per game, so the cap in Report covers this game alone. The best score and
    // the tickets of earlier games stay on the row.
    row.m_details.m_scoreHits = 0;
    m_store.SaveParticipation(row);
    return ScriptDataAnswer({{"response", true}});
}

Json TournamentEvents::ScoreHit(EventCall& a_call) const {
    const TournamentMoment moment = m_schedule.At(a_call.m_nowMs);
    // The hit goes to the row of the schedule's current tournament, without asking whether it is
    // still open, so a game begun before the close can go on counting.
    std::optional<Participation> row = m_store.FindParticipation(moment.m_current.Id(), a_call.m_account.m_playerId);
    // A hit outside a running game counts for nothing; the client does not read the answer.
    if (row && row->m_details.m_gameOpen) {
        ++row->m_details.m_scoreHits;
        m_store.SaveParticipation(*row);
    }
    return ScriptDataAnswer();
}

// Ends the running game and books what it earned. It does not test m_open: a game begun in time
// may be reported after the close, as long as the schedule still has that tournament as current
// and its results are not yet made.
Json TournamentEvents::Report(EventCall& a_call) const {
    const Json* report = ObjectAttribute(a_call.m_attributes, "participationReport");
    if (!report) return PlainError("participationReport", "missing");
    const TournamentMoment moment = m_schedule.At(a_call.m_nowMs);
    Account& account = a_call.m_account;
    std::optional<Participation> row = m_store.FindParticipation(moment.m_current.Id(), account.m_playerId);
    if (!row) return NoGameToReport();
    // Once the results are made the ranking is settled, so even a game still open can no longer
    // change its score.
    if (!row->m_details.m_gameOpen || m_store.IsTournamentClosed(row->m_tapperNumber)) {
        // The same report sent again, without its request id, gets the first answer and changes nothing.
        if (!row->m_details.m_lastReportAnswer.empty()) return Json::parse(row->m_details.m_lastReportAnswer);
        return NoGameToReport();
    }

    // A missing or negative score counts as 0. The value stays 64 bits wide until the cap has been
    // applied, so the narrowing below works on a number no larger than the cap.
    const std::int64_t reported = std::max<std::int64_t>(0, IntegerAttribute(*report, "score").value_or(0));
    const std::int32_t cap = m_rules.ScoreCap(row->m_details.m_scoreHits);
    const auto score = static_cast<std::int32_t>(std::min<std::int64_t>(reported, cap));
    // With a cap of 600, a report of 900 is booked as 600 and logged, while a report of 450 passes
    // unchanged.
    if (score < reported)
        engine::Log::Warning("LocalBackend: capped the score reported by " + account.m_playerId + " in " +
                             row->m_tapperId + " from " + std::to_string(reported) + " to " + std::to_string(score) +
                             " for " + std::to_string(row->m_details.m_scoreHits) + " score hits");
    const std::int32_t tickets = m_rules.TicketsFor(score);
    TournamentRules::AddTickets(account, tickets);
    ItemRef dailyPrize{};
    // CountDay has to run before DailyPrize, which reads the day count of the account. When it
    // answers false, dailyPrize stays a default item and nothing is added to the inventory.
    if (TournamentRules::CountDay(account, a_call.m_nowMs)) {
        dailyPrize = TournamentRules::DailyPrize(account.m_daysInARow);
        AddOwned(account, dailyPrize, 1);
    }
    ParticipationDetails& details = row->m_details;
    // m_reported stays set on the row after the first report, so several games in one tournament
    // raise m_tappersPlayed by one.
    if (!details.m_reported) ++account.m_tappersPlayed;
    // The row keeps the player's best game. After a 300, a 250 changes nothing, and an equal 300
    // keeps the earlier report time. The first report is stored even when its score is 0.
    if (!details.m_reported || score > row->m_score) {
        row->m_score = score;
        row->m_reportedAtMs = a_call.m_nowMs;
    }
    details.m_gameOpen = false;
    details.m_reported = true;
    // Tickets add up over the games, unlike the score: games worth 3 and 2 tickets leave 5 on the
    // row, whichever scored higher.
    details.m_ticketsWon += tickets;
    row->m_deviceId = TextAttribute(*report, "deviceId").value_or(row->m_deviceId);
    // Built after tickets and daily prize are booked, because it reads league, skill and day count
    // from the account.
    Json answer =
        ScriptDataAnswer({{"finishedParticipation", FinishedParticipationJson(account, tickets, dailyPrize)}});
    // Kept on the row before the save, so that a repeated report can be answered from the store
    // with the same text.
    details.m_lastReportAnswer = CompactText(answer);
    m_store.SaveParticipation(*row);
    return answer;
}

Json TournamentEvents::PendingResult(EventCall& a_call) const {
    const std::string tapperId = TextAttribute(a_call.m_attributes, "tapperId").value_or("");
    std::optional<Participation> row = m_store.FindParticipation(tapperId, a_call.m_account.m_playerId);
    // No row, results not made yet and a result already fetched all give the same empty answer.
    if (!row || row->m_resultState != ResultState::Pending) return ScriptDataAnswer();
    // What the place won reached the account when the results were made; this only hands the result over once.
    row->m_resultState = ResultState::Fetched;
    m_store.SaveParticipation(*row);
    return ScriptDataAnswer({{"tapperResults", TapperResultJson(*row)}});
}

Json TournamentEvents::ActiveRanking(const EventCall& a_call) const {
    const TournamentMoment moment = m_schedule.At(a_call.m_nowMs);
    if (!moment.m_open) return CodeError("NoActiveTapper");
    return ScriptDataAnswer({{"ranking", RankingOf(moment.m_current.Id(), a_call)}});
}

Json TournamentEvents::LastRanking(const EventCall& a_call) const {
    const std::optional<std::int64_t> last = m_store.LastClosedTournament();
    // Before the first closing there is no tournament to name; the empty id makes RankingOf answer
    // with an empty list.
    const std::string tapperId = last ? TournamentWindow{*last, 0, 0}.Id() : std::string();
    return ScriptDataAnswer({{"ranking", RankingOf(tapperId, a_call)}});
}

Json TournamentEvents::HomePodium() const {
    Json podium = Json::array();
    if (const std::optional<std::int64_t> last = m_store.LastClosedTournament()) {
        for (const Participation& row : m_store.Ranking(TournamentWindow{*last, 0, 0}.Id())) {
            // Stops at three podium entries, not three rows: a row whose account is not found is
            // passed over and the next one is tried.
            if (podium.size() == 3) break;
            if (const std::optional<Account> winner = m_store.FindAccountById(row.m_playerId))
                podium.push_back(PodiumItemJson(*winner));
        }
    }
    return ScriptDataAnswer({{"homePodium", {{"podiumItems", std::move(podium)}}}});
}

Json TournamentEvents::ConscienceRanking() const {
    std::vector<Account> accounts = m_store.Accounts();
    // Sorts by money donated, then by money won, both highest first. Of two players who each
    // donated 500, the one who won 200 stands before the one who won 0. Full ties keep the store's
    // order but still get different positions.
    std::stable_sort(accounts.begin(), accounts.end(), [](const Account& a_first, const Account& a_second) {
        if (a_first.m_moneyDonatedCents != a_second.m_moneyDonatedCents)
            return a_first.m_moneyDonatedCents > a_second.m_moneyDonatedCents;
        return a_first.m_moneyWonCents > a_second.m_moneyWonCents;
    });
    Json players = Json::array();
    for (std::size_t index = 0; index < accounts.size() && index < RANKING_ROWS; ++index)
        players.push_back(ConscienceItemJson(accounts[index], static_cast<std::int32_t>(index + 1)));
    return ScriptDataAnswer({{"conscienceRanking", {{"players", std::move(players)}}}});
}

// Gives back a row that is not saved yet when it is new; CanPlay fills in the game and saves it.
Participation TournamentEvents::ParticipationOf(const EventCall& a_call, const TournamentMoment& a_moment) const {
    const std::string tapperId = a_moment.m_current.Id();
    if (std::optional<Participation> row = m_store.FindParticipation(tapperId, a_call.m_account.m_playerId))
        return std::move(*row);
    Participation row;
    row.m_tapperId = tapperId;
    row.m_tapperNumber = a_moment.m_current.m_number;
    row.m_playerId = a_call.m_account.m_playerId;
    // The league is fixed at the player's first entry. Later entries find the stored row, so the
    // prize is worked out for this league even if the player has changed league since.
    row.m_details.m_league = a_call.m_account.m_league;
    return row;
}

// Joins the first ranking rows with their accounts and prizes. RankingJson gets pointers into rows
// and players, so both vectors must stay alive and unmoved until it returns.
Json TournamentEvents::RankingOf(const std::string& a_tapperId, const EventCall& a_call) const {
    std::vector<Participation> rows = a_tapperId.empty() ? std::vector<Participation>{} : m_store.Ranking(a_tapperId);
    if (rows.size() > RANKING_ROWS) rows.resize(RANKING_ROWS);
    std::vector<Account> players;
    players.reserve(rows.size());
    std::vector<RankedRow> ranked;
    ranked.reserve(rows.size());
    for (const Participation& row : rows) {
        // The player's own account comes from the call, which may hold changes the store does not
        // have yet.
        std::optional<Account> player = row.m_playerId == a_call.m_account.m_playerId
                                            ? std::optional<Account>(a_call.m_account)
                                            : m_store.FindAccountById(row.m_playerId);
        if (!player) continue;
        players.push_back(std::move(*player));
        // An open tournament's rows show what their place would win now.
        const Cents prize =
            row.m_resultState == ResultState::None
                ? m_rules.PrizeOf(static_cast<std::int32_t>(ranked.size() + 1), 0, row.m_details.m_ticketsWon)
                      .m_moneyCents
                : row.m_details.m_prizeCents;
        ranked.push_back({&row, nullptr, prize});
    }
    // The player pointers are set once players has stopped growing. Both vectors gained one
    // element per kept row, so equal indexes belong together.
    for (std::size_t index = 0; index < ranked.size(); ++index)
        ranked[index].m_player = &players[index];
    return RankingJson(ranked, a_call.m_account);
}

} // namespace localbackend
