#pragma once
// Makes the results of the tournaments that closed: ranks their reported games, gives each place its prize
// (money into the wallet, Dudid, power-ups) and keeps each player's result until the player fetches it.
//
//   TournamentClosing closing(store, schedule, rules);
//   for (const std::int64_t number : closing.CloseDue(nowMs)) Announce(number);
//
// Results are made once per tournament, a delay after its close (TournamentSettings::m_resultsDelayMs), in
// the caller's transaction. Main thread.

#include <cstdint>
#include <vector>

namespace localbackend {

class BackendStore;
class TournamentRules;
class TournamentSchedule;

class TournamentClosing {
public:
    TournamentClosing(BackendStore& a_store, const TournamentSchedule& a_schedule, const TournamentRules& a_rules);
    TournamentClosing(const TournamentClosing&) = delete;
    TournamentClosing& operator=(const TournamentClosing&) = delete;

    // Makes the results that are due at a_nowMs and gives the numbers of their tournaments, oldest first.
    [[nodiscard]] std::vector<std::int64_t> CloseDue(std::int64_t a_nowMs);

private:
    void Close(std::int64_t a_tapperNumber);

    BackendStore& m_store;
    const TournamentSchedule& m_schedule;
    const TournamentRules& m_rules;
};

} // namespace localbackend
