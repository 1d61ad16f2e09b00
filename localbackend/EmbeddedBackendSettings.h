#pragma once
// The embedded backend's settings: the rules of this server that a deployment may tune.
//
//   EmbeddedBackendSettings settings;
//   settings.m_compilationNumber = 30;        // every client of build 29 is sent to the forced update
//   settings.m_passwordIterations = 1000;     // tests: cheaper hashes
//
// Plain copyable record.

#include <cstdint>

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
};

} // namespace localbackend
