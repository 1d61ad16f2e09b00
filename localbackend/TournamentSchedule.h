#pragma once
// The embedded backend's tournaments: one after another at a fixed period, each open for part of it and
// then waiting for its results until the next opens.
//
//   TournamentSchedule schedule(settings.m_tournaments);
//   const TournamentMoment now = schedule.At(clockMs);
//   if (now.m_open) Show(now.m_current.Id(), now.m_current.m_closesAtMs - clockMs);
//
// Times are milliseconds since 1970-01-01 UTC from the injected clock. Pure; any thread.

#include <cstdint>
#include <string>

#include "localbackend/EmbeddedBackendSettings.h"

namespace localbackend {

struct TournamentWindow {
    std::int64_t m_number{};
    std::int64_t m_opensAtMs{};
    std::int64_t m_closesAtMs{};

    // "tapper-<number>"
    [[nodiscard]] std::string Id() const;
};

struct TournamentMoment {
    // The tournament open now, or, between two, the last one closed, waiting for its results.
    TournamentWindow m_current;
    bool m_open{};
    TournamentWindow m_next;
};

class TournamentSchedule {
public:
    // Throws std::invalid_argument unless 0 < open time <= period.
    explicit TournamentSchedule(TournamentSettings a_settings);

    [[nodiscard]] TournamentMoment At(std::int64_t a_nowMs) const;
    [[nodiscard]] const TournamentSettings& Settings() const { return m_settings; }

private:
    [[nodiscard]] TournamentWindow Window(std::int64_t a_number) const;

    TournamentSettings m_settings;
};

} // namespace localbackend
