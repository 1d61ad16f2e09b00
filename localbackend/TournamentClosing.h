#pragma once
// Makes the results of the tournaments that closed: ranks their reported games, gives each place its prize
// (money into the wallet, Dudid, power-ups) and keeps each player's result until the player fetches it.
//
//   TournamentClosing closing(store, schedule, rules, ledger);
//   if (closing.IsDue(nowMs)) { Transaction change(store); closed = closing.CloseDue(nowMs); change.Commit();
//                                closing.MarkDone(nowMs); }
//
// Results are made once per tournament, a delay after its close (TournamentSettings::m_resultsDelayMs), in
// the caller's transaction; the backend asks on every frame, so the question is answered without the store
// until a new tournament's results fall due. Main thread.

#include <cstdint>
#include <optional>
#include <vector>

namespace localbackend {

class BackendStore;
class TournamentRules;
class TournamentSchedule;
class WalletLedger;

class TournamentClosing {
public:
    TournamentClosing(BackendStore& a_store, const TournamentSchedule& a_schedule, const TournamentRules& a_rules,
                      const WalletLedger& a_ledger);
    TournamentClosing(const TournamentClosing&) = delete;
    TournamentClosing& operator=(const TournamentClosing&) = delete;

    // Whether results may be due at a_nowMs: false, without looking at the store, while the newest
    // tournament whose results are due is the one last marked done.
    [[nodiscard]] bool IsDue(std::int64_t a_nowMs) const;
    // Makes the results that are due at a_nowMs and gives the numbers of their tournaments, oldest first.
    [[nodiscard]] std::vector<std::int64_t> CloseDue(std::int64_t a_nowMs);
    // Called once the caller's transaction holding CloseDue's results is committed.
    void MarkDone(std::int64_t a_nowMs) { m_doneUpTo = NewestDue(a_nowMs); }

private:
    // The newest tournament whose results are due at a_nowMs.
    [[nodiscard]] std::int64_t NewestDue(std::int64_t a_nowMs) const;
    void Close(std::int64_t a_tapperNumber, std::int64_t a_nowMs);

    BackendStore& m_store;
    const TournamentSchedule& m_schedule;
    const TournamentRules& m_rules;
    const WalletLedger& m_ledger;
    std::optional<std::int64_t> m_doneUpTo{};
};

} // namespace localbackend
