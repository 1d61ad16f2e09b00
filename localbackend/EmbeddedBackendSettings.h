#pragma once
// The embedded backend's settings: the rules of this server that a deployment may tune.
//
//   EmbeddedBackendSettings settings;
//   settings.m_compilationNumber = 30;        // every client of build 29 is sent to the forced update
//   settings.m_passwordIterations = 1000;     // tests: cheaper hashes
//
// Plain copyable record.

#include <array>
#include <cstddef>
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
    // Free lives: at most this many, the lives panel shows them out of 3.
    std::int32_t m_maxLives{3};
    // One life comes back every interval until the player has the maximum again.
    std::int64_t m_regenerationMs{30LL * 60 * 1000};
    // Lives packs 1 to 3: the extra lives each gives and its price in cents ("livespack1" … "livespack3").
    std::array<std::int32_t, 3> m_packLives{1, 5, 10};
    std::array<std::int64_t, 3> m_packPricesCents{99, 199, 399};
};

struct WalletSettings {
    // The pending money a claim needs, in cents.
    std::int64_t m_minimumToTransferCents{1000};
};

struct UploadSettings {
    // The largest file an upload URL takes.
    std::size_t m_maxBytes{4U * 1024 * 1024};
    // Unused upload URLs kept; the oldest stop working beyond it.
    std::size_t m_maxWaitingUrls{64};
};

struct ArcadeSettings {
    // The scores of bronze, silver and gold in each of the five levels of the one world.
    std::array<std::array<std::int32_t, 3>, 5> m_tapsToMedal{
        {{10, 25, 50}, {10, 25, 50}, {10, 25, 50}, {10, 25, 50}, {10, 25, 50}}};
    // The Dudid the first bronze, silver and gold of a level win.
    std::array<std::int32_t, 3> m_medalDudid{10, 20, 40};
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
    WalletSettings m_wallet{};
    ArcadeSettings m_arcade{};
    UploadSettings m_uploads{};
    // What the store sells; empty, the store has nothing and a new player owns nothing.
    Catalogue m_catalogue{};
};

} // namespace localbackend
