#pragma once
// One player's part in one tournament, as the embedded backend keeps it: the game let in and not yet
// reported, the best reported score and, once the tournament's results are made, what the player's place won.
//
//   Participation row = store.FindParticipation(tapperId, playerId).value_or(Participation{tapperId, number,
//   playerId}); row.m_details.m_scoreHits += 1; store.SaveParticipation(row);
//
// Plain copyable record.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/FieldList.h"
#include "localbackend/ItemRef.h"

namespace localbackend {

enum class ResultState : std::int32_t {
    // The tournament's results are not made yet.
    None = 0,
    // Made and not yet fetched by the player.
    Pending = 1,
    Fetched = 2,
};

// What the store keeps as one JSON text; no query looks into it.
struct ParticipationDetails {
    // A game was let in ("Tapper_CanPlayToTapper") and has not reported yet.
    bool m_gameOpen{};
    std::int64_t m_gameStartedAtMs{};
    std::int32_t m_scoreHits{};
    bool m_reported{};
    std::int32_t m_ticketsWon{};
    // The player's league when the tournament's first game began; its tickets count in it.
    std::int32_t m_league{};
    // The last report's answer, given again when the same report comes back.
    std::string m_lastReportAnswer;
    std::int32_t m_place{};
    Cents m_prizeCents{};
    std::int32_t m_dudid{};
    std::vector<ItemRef> m_powerUps;

    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = ParticipationDetails;
        return engine::json::FieldList(Field("gameOpen", &Self::m_gameOpen),
                                       Field("gameStartedAtMs", &Self::m_gameStartedAtMs),
                                       Field("scoreHits", &Self::m_scoreHits), Field("reported", &Self::m_reported),
                                       Field("ticketsWon", &Self::m_ticketsWon), Field("league", &Self::m_league),
                                       Field("lastReportAnswer", &Self::m_lastReportAnswer),
                                       Field("place", &Self::m_place), Field("prizeCents", &Self::m_prizeCents),
                                       Field("dudid", &Self::m_dudid), Field("powerUps", &Self::m_powerUps));
    }
};

struct Participation {
    std::string m_tapperId;
    std::int64_t m_tapperNumber{};
    std::string m_playerId;
    // The device the last game was reported from.
    std::string m_deviceId{};
    // The best reported score.
    std::int32_t m_score{};
    std::int64_t m_reportedAtMs{};
    ResultState m_resultState{ResultState::None};
    ParticipationDetails m_details{};
};

} // namespace localbackend
