#pragma once
// The embedded backend's tournament road: the lobby's profile, the death times, the opponent, the entry with
// its power-ups, the score hits, the participation report with its daily streak, the pending results, the
// rankings and the podium.
//
//   TournamentEvents tournaments(store, schedule, lives, rules);
//   tournaments.AddTo(events);
//
// Events: "Tapper_GetPimboInfoAttackAndDefense", "Tapper_CheckIfTapperInFirstDeathTime", "Tapper_GetPimboOponent",
// "Tapper_CanPlayToTapper", "Tapper_ScoreHit", "Tapper_SendParticipationReport", "Tapper_GetTapperPendingResult",
// "Tapper_GetActiveTapperRanking", "Tapper_GetLastTapperRanking", "Tapper_GetHomePodium",
// "Player_GetConscienceRanking". A game is let in by the entry and ends with its report; score hits count
// only while it runs, and the report's score is capped by them. Main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "localbackend/EventTable.h"
#include "localbackend/Participation.h"

namespace localbackend {

class BackendStore;
class LivesRule;
class TournamentRules;
class TournamentSchedule;
struct TournamentMoment;

class TournamentEvents {
public:
    TournamentEvents(BackendStore& a_store, const TournamentSchedule& a_schedule, const LivesRule& a_lives,
                     const TournamentRules& a_rules);
    TournamentEvents(const TournamentEvents&) = delete;
    TournamentEvents& operator=(const TournamentEvents&) = delete;

    void AddTo(EventTable& a_table) const;

private:
    [[nodiscard]] Json PimboInfo(EventCall& a_call) const;
    [[nodiscard]] Json FirstDeathTime(const EventCall& a_call) const;
    [[nodiscard]] Json Opponent(EventCall& a_call) const;
    [[nodiscard]] Json CanPlay(EventCall& a_call) const;
    [[nodiscard]] Json ScoreHit(EventCall& a_call) const;
    [[nodiscard]] Json Report(EventCall& a_call) const;
    [[nodiscard]] Json PendingResult(EventCall& a_call) const;
    [[nodiscard]] Json ActiveRanking(const EventCall& a_call) const;
    [[nodiscard]] Json LastRanking(const EventCall& a_call) const;
    [[nodiscard]] Json HomePodium() const;
    [[nodiscard]] Json ConscienceRanking() const;

    // The open tournament's participation of the player, a new one when there is none yet.
    [[nodiscard]] Participation ParticipationOf(const EventCall& a_call, const TournamentMoment& a_moment) const;
    [[nodiscard]] Json RankingOf(const std::string& a_tapperId, const EventCall& a_call) const;

    BackendStore& m_store;
    const TournamentSchedule& m_schedule;
    const LivesRule& m_lives;
    const TournamentRules& m_rules;
};

} // namespace localbackend
