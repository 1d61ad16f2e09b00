/*
 * Counts particles without tracking each one: an emission becomes a cohort of a count and a death
 * time on m_clock, and m_particleCount stays the sum of the cohort counts. Advance scales the step
 * and hands it to RunEmission, which uses up the start delay, cuts the rest into cycle windows and
 * passes each to EmitWindow for the rate and the bursts. Both end in Add, which applies the
 * particle limit and draws the lifetime. Advance then moves the clock, and RemoveDead drops
 * expired cohorts.
 */
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Keeps rounding from losing a particle that a sum of frames owes exactly (60 × 10/60 is 9.999…).
constexpr double kCountTolerance = 1e-9;
constexpr int kReservedCohorts = 32;

} // namespace

ParticleSimulation::ParticleSimulation(Random& a_random) : m_random(&a_random) {
    m_cohorts.reserve(kReservedCohorts);
}

ParticleSimulation::ParticleSimulation(const ParticleSimulation& a_other)
    : m_random(a_other.m_random), m_main(a_other.m_main), m_emission(a_other.m_emission),
      m_externalForces(a_other.m_externalForces), m_rotationOverLifetime(a_other.m_rotationOverLifetime) {
    m_cohorts.reserve(kReservedCohorts);
}

// Playback

void ParticleSimulation::Play() {
    if (m_phase == Phase::Playing) return;
    if (m_phase == Phase::Paused) {
        m_phase = Phase::Playing;
        return;
    }
    // m_clock is not reset, because cohorts left from an earlier run hold death times measured on
    // it.
    m_phase = Phase::Playing;
    m_emitting = true;
    m_cycleTime = 0.0;
    m_rateDebt = 0.0;
    m_delayLeft = std::max(0.0f, m_main.m_startDelay.Draw(*m_random));
}

void ParticleSimulation::Stop(ParticleStopBehavior a_behavior) {
    m_phase = Phase::Stopped;
    m_emitting = false;
    if (a_behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSimulation::Pause() {
    if (m_phase == Phase::Playing) m_phase = Phase::Paused;
}

void ParticleSimulation::Clear() {
    m_cohorts.clear();
    m_particleCount = 0;
}

void ParticleSimulation::Emit(int a_count) {
    Add(a_count, m_clock);
}

// Frame step

void ParticleSimulation::Advance(float a_seconds) {
    // A stopped system passes this test, so particles that outlived Stop still age and die.
    if (m_phase == Phase::Paused || !std::isfinite(a_seconds) || a_seconds <= 0.0f) return;
    const double step = static_cast<double>(a_seconds) * m_main.m_simulationSpeed;
    if (!(step > 0.0)) return;
    // RunEmission needs m_clock as it was at the start of the step. RemoveDead follows the clock
    // change, so a particle born and expired within one step is gone when the step ends.
    if (m_phase == Phase::Playing && m_emitting) RunEmission(step);
    m_clock += step;
    RemoveDead();
    if (m_phase == Phase::Playing && !m_emitting && m_particleCount == 0) m_phase = Phase::Stopped;
}

void ParticleSimulation::RunEmission(double a_step) {
    double left = a_step;
    double clock = m_clock;
    if (m_delayLeft > 0.0) {
        const double wait = std::min(left, m_delayLeft);
        m_delayLeft -= wait;
        left -= wait;
        clock += wait;
    }
    const double duration = std::isfinite(m_main.m_duration) ? std::max(m_main.m_duration, MinDuration) : MinDuration;
    for (int cycle = 0; left > 0.0 && cycle < MaxCyclesPerStep; ++cycle) {
        // With duration 5, m_cycleTime 4.9 and left 0.3, the first window spans 0.1 and ends the
        // cycle; a looping system spends the other 0.2 in the next.
        const double remaining = std::max(0.0, duration - m_cycleTime);
        const bool endsCycle = left >= remaining;
        const double span = endsCycle ? remaining : left;
        EmitWindow(m_cycleTime, m_cycleTime + span, clock);
        left -= span;
        clock += span;
        m_cycleTime = endsCycle ? duration : m_cycleTime + span;
        if (!endsCycle) return;
        if (!m_main.m_loop) {
            m_emitting = false;
            return;
        }
        m_cycleTime = 0.0;
    }
}

void ParticleSimulation::EmitWindow(double a_from, double a_to, double a_birth) {
    if (!m_emission.m_enabled || !(a_to > a_from)) return;
    // Fractions carry over: at 10 per second, steps of 0.04 s add 0.4 each, so the third brings
    // the debt to 1.2, emits one and leaves 0.2.
    m_rateDebt += std::max(0.0f, m_emission.m_rateOverTime.Draw(*m_random)) * (a_to - a_from);
    const double due = std::floor(m_rateDebt + kCountTolerance);
    m_rateDebt = std::max(0.0, m_rateDebt - due);
    // Debt beyond the particle limit could never be emitted; dropping it keeps the count in range.
    const double room = std::max(0, m_main.m_maxParticles);
    if (m_rateDebt > room) m_rateDebt = room;
    Add(static_cast<long long>(std::min(due, room)), a_birth + (a_to - a_from));
    for (const ParticleBurst& burst : m_emission.m_bursts)
        EmitBurst(burst, a_from, a_to, a_birth);
}

void ParticleSimulation::EmitBurst(const ParticleBurst& a_burst, double a_from, double a_to, double a_birth) {
    const double time = a_burst.m_time;
    const double interval = a_burst.m_repeatInterval;
    const long long cycles = std::max(0, a_burst.m_cycleCount); // 0: for as long as the cycle lasts
    const bool repeats = cycles != 1 && interval > 0.0;
    // Firings are numbered k = 0, 1, … at time + k × interval; this window holds those in [first, end).
    // Neighbouring windows compute the same bound from the same edge, so each firing lands in one only.
    // Without a positive interval every firing happens at the burst's time.
    double first = 0.0;
    double end = 0.0;
    if (!repeats) {
        // A cycle count of 3 fires three times at the same moment here; 0 fires once.
        end = time >= a_from && time < a_to ? std::max(1.0, static_cast<double>(cycles)) : 0.0;
    } else {
        // With time 0, interval 0.5 and the window [0.4, 1.1), first is ceil(0.8) = 1 and end is
        // ceil(2.2) = 3, so firings 1 and 2 happen, at 0.5 and 1.0.
        first = time >= a_from ? 0.0 : std::ceil((a_from - time) / interval);
        end = a_to <= time ? 0.0 : std::ceil((a_to - time) / interval);
        if (cycles > 0) end = std::min(end, static_cast<double>(cycles));
    }
    end = std::min(end, first + static_cast<double>(MaxFiringsPerStep));
    for (double firing = first; firing < end; firing += 1.0) {
        if (a_burst.m_probability < 1.0f && !(m_random->Value() < a_burst.m_probability)) continue;
        const double at = repeats ? time + firing * interval : time;
        Add(CountOf(a_burst.m_count), a_birth + (at - a_from));
    }
}

long long ParticleSimulation::CountOf(const ParticleRange& a_count) {
    const double drawn = std::round(a_count.Draw(*m_random));
    return drawn > 0.0 ? static_cast<long long>(std::min(drawn, static_cast<double>(m_main.m_maxParticles))) : 0;
}

void ParticleSimulation::Add(long long a_count, double a_birth) {
    const long long room = std::max(0, m_main.m_maxParticles) - static_cast<long long>(m_particleCount);
    const long long count = std::min(a_count, room);
    if (count <= 0) return;
    const double lifetime = m_main.m_startLifetime.Draw(*m_random);
    if (!(lifetime > 0.0)) return;
    const double death = a_birth + lifetime;
    m_particleCount += static_cast<int>(count);
    // Emissions that die at the same instant as the newest cohort join it, which keeps the list
    // short when several bursts fire together.
    if (!m_cohorts.empty() && m_cohorts.back().m_deathTime == death) {
        m_cohorts.back().m_count += static_cast<int>(count);
        return;
    }
    m_cohorts.push_back({death, static_cast<int>(count)});
}

void ParticleSimulation::RemoveDead() {
    // The predicate also lowers m_particleCount, which works because remove_if applies it exactly
    // once to each cohort. Drawn lifetimes leave the death times unsorted, so the whole list is
    // scanned.
    const auto dead = std::remove_if(m_cohorts.begin(), m_cohorts.end(), [&](const Cohort& a_cohort) {
        if (a_cohort.m_deathTime > m_clock) return false;
        m_particleCount -= a_cohort.m_count;
        return true;
    });
    m_cohorts.erase(dead, m_cohorts.end());
}

} // namespace engine
