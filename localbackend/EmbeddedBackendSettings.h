#pragma once
// The embedded backend's settings: the rules of this server that a deployment may tune.
//
//   EmbeddedBackendSettings settings;
//   settings.m_compilationNumber = 30;        // every client of build 29 is sent to the forced update
//   settings.m_passwordIterations = 1000;     // tests: cheaper hashes
//
// Plain copyable record.

#include <cstdint>

#include "localbackend/Catalogue.h"

namespace localbackend {

struct TournamentSettings {
    // Tournament n opens at m_firstOpeningMs + n * m_periodMs (milliseconds since 1970-01-01 UTC) and stays
    // open for m_openMs; the rest of the period it waits for its results.
    std::int64_t m_firstOpeningMs{0};
    std::int64_t m_periodMs{24LL * 3600 * 1000};
    std::int64_t m_openMs{22LL * 3600 * 1000};
    std::int32_t m_prize{100};
    // Games a player may still play in a tournament.
    std::int32_t m_retries{3};
    // The lobby warns from m_firstDeathTimeMs before the close; no opponent is given from m_secondDeathTimeMs.
    std::int64_t m_firstDeathTimeMs{5LL * 60 * 1000};
    std::int64_t m_secondDeathTimeMs{60LL * 1000};
    // Results are made this long after the close, so that a game begun just before it can still report.
    std::int64_t m_resultsDelayMs{2LL * 60 * 1000};
    // A reported score is at most m_maxPointsPerHit for each score hit recorded during the game, and the
    // game's length allows at most m_maxHitsPerSecond hits in each of its seconds.
    std::int32_t m_gameSeconds{90};
    std::int32_t m_maxHitsPerSecond{12};
    std::int32_t m_maxPointsPerHit{15};
    // Every m_pointsPerTicket points of a game win one ticket of the player's league.
    std::int32_t m_pointsPerTicket{10};
};

struct LivesSettings {
    std::int32_t m_maxLives{5};
    // One life comes back every interval until the player has the maximum again.
    std::int64_t m_regenerationMs{30LL * 60 * 1000};
};

struct EmbeddedBackendSettings {
    // What "Project_GetCompilationNumber" answers and the player record carries.
    std::int32_t m_compilationNumber{29};
    // PBKDF2 iterations of new password hashes.
    std::int32_t m_passwordIterations{210000};
    // A stored hash of more iterations is refused as damaged; at least m_passwordIterations.
    std::int32_t m_maxPasswordIterations{1000000};
    // How many answered requests are kept to answer re-sends with.
    std::int32_t m_answeredRequestsKept{512};
    TournamentSettings m_tournaments{};
    LivesSettings m_lives{};
    // What the store sells; empty, the store has nothing and a new player owns nothing.
    Catalogue m_catalogue{};
};

} // namespace localbackend
