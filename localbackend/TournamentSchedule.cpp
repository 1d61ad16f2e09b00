/*
 * Derives tournaments from the clock by arithmetic alone: a moment gives a number, and the number
 * gives its opening and closing times. No list is stored, so the same settings and time give the
 * same tournament and id again.
 */
#include "localbackend/TournamentSchedule.h"

#include <stdexcept>

namespace localbackend {

std::string TournamentWindow::Id() const {
    return "tapper-" + std::to_string(m_number);
}

TournamentSchedule::TournamentSchedule(TournamentSettings a_settings) : m_settings(a_settings) {
    // A positive period also keeps the divisions in At from dividing by zero.
    if (m_settings.m_periodMs <= 0 || m_settings.m_openMs <= 0 || m_settings.m_openMs > m_settings.m_periodMs)
        throw std::invalid_argument("TournamentSchedule: the open time must be positive and at most the period");
}

TournamentMoment TournamentSchedule::At(std::int64_t a_nowMs) const {
    const std::int64_t since = a_nowMs - m_settings.m_firstOpeningMs;
    // Floor division, so that a clock before the first opening counts back to earlier tournaments.
    std::int64_t number = since / m_settings.m_periodMs;
    // With a first opening at 1000 and a period of 100, time 950 gives -50, which truncates to 0
    // and is corrected to -1, the window opening at 900.
    if (since % m_settings.m_periodMs < 0) --number;
    const TournamentWindow current = Window(number);
    // The closing instant itself already counts as closed.
    return TournamentMoment{current, a_nowMs < current.m_closesAtMs, Window(number + 1)};
}

TournamentWindow TournamentSchedule::Window(std::int64_t a_number) const {
    const std::int64_t opens = m_settings.m_firstOpeningMs + a_number * m_settings.m_periodMs;
    return TournamentWindow{a_number, opens, opens + m_settings.m_openMs};
}

} // namespace localbackend
