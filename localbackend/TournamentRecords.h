#pragma once
// The tournament records the embedded backend answers with, in the members and order the client's records
// read them.
//
//   answer["scriptData"]["ranking"] = RankingJson(rows, me);
//
// Pure functions; any thread.

#include <cstdint>
#include <string>
#include <vector>

#include "localbackend/Account.h"
#include "localbackend/LivesRule.h"
#include "localbackend/Participation.h"
#include "localbackend/WireAnswers.h"

namespace localbackend {

// One row of a ranking with the player it belongs to and what its place wins.
struct RankedRow {
    const Participation* m_row{};
    const Account* m_player{};
    Cents m_prizeCents{};
};

[[nodiscard]] Json ItemJson(const ItemRef& a_item);
[[nodiscard]] Json ItemListJson(const std::vector<ItemRef>& a_items);
[[nodiscard]] Json PimboInfoJson(const Account& a_account, const LivesNow& a_lives);
[[nodiscard]] Json OpponentJson(const std::string& a_userName, const std::vector<ItemRef>& a_outfit,
                                std::int32_t a_difficulty);
// The answer to a game's report; a_dailyPrize is the power-up of the streak's new day, or none.
[[nodiscard]] Json FinishedParticipationJson(const Account& a_account, std::int32_t a_ticketsWon,
                                             const ItemRef& a_dailyPrize);
[[nodiscard]] Json TapperResultJson(const Participation& a_row);
// a_rows best first; a_me is the asking player, whose own row is also given apart (an empty one when absent).
[[nodiscard]] Json RankingJson(const std::vector<RankedRow>& a_rows, const Account& a_me);
[[nodiscard]] Json PodiumItemJson(const Account& a_account);
[[nodiscard]] Json ConscienceItemJson(const Account& a_account, std::int32_t a_position);

} // namespace localbackend
