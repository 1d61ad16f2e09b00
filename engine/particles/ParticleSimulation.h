#pragma once
// A particle system as state: whether it plays, emits and still has particles, counted as the engine
// would emit them. Particles are not simulated one by one; each emission is one group with a count
// and the moment it dies, so the cost follows the number of emissions alive, bounded by the particle
// limit. The particle system component wraps one.
//
//   engine::ParticleSimulation sparks;
//   sparks.Main().m_loop = false;
//   sparks.Play();
//   sparks.Advance(frameSeconds);                 // the owner's clock, times the simulation speed
//   if (!sparks.IsAlive()) Deactivate();
//
// Rules: Play starts a cycle after the start delay (a playing system ignores it; a paused one resumes).
// During a cycle the rate over time and the bursts emit; each particle lives its start lifetime,
// drawn per emission. At the end of a cycle a looping system starts the next; a one-shot one stops
// emitting, keeps playing until its last particle dies, then is stopped. Stop ends emission at once
// (IsPlaying false, IsStopped true); with StopEmitting the particles live on, so IsAlive stays true until
// the last of them would have died; with StopEmittingAndClear they go too. Clear removes the particles
// and leaves the playback alone. Pause freezes everything until Play. Emit adds particles now, in any
// state. Emission beyond the particle limit is dropped. Rate-emitted particles of one step are born
// together at its end; burst particles at their burst's moment.
// Main thread only. Identity type: not copyable from outside (the particle system component copies its
// modules through the protected copy constructor). No allocation in a steady state.

#include <vector>

#include "engine/json/FieldList.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleModules.h"

namespace engine {

enum class ParticleStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSimulation {
public:
    // The engine's shortest cycle: shorter durations run as this one.
    static constexpr float MinDuration = 0.05f;
    // Bounds on one step, so that a long frame with tiny cycles or repeat intervals stays cheap.
    static constexpr int MaxCyclesPerStep = 1024;
    static constexpr long long MaxFiringsPerStep = 4096;

    // Random draws (start delay, lifetimes, counts, probabilities) come from a_random.
    explicit ParticleSimulation(Random& a_random = Random::Shared());
    ParticleSimulation& operator=(const ParticleSimulation&) = delete;

    // Modules.
    [[nodiscard]] ParticleMainModule& Main() { return m_main; }
    [[nodiscard]] const ParticleMainModule& Main() const { return m_main; }
    [[nodiscard]] ParticleEmissionModule& Emission() { return m_emission; }
    [[nodiscard]] const ParticleEmissionModule& Emission() const { return m_emission; }
    [[nodiscard]] ParticleExternalForcesModule& ExternalForces() { return m_externalForces; }
    [[nodiscard]] ParticleRotationOverLifetimeModule& RotationOverLifetime() { return m_rotationOverLifetime; }
    // The modules a template gives, for the component's field list.
    static constexpr auto SerializedModules() {
        using S = ParticleSimulation;
        return json::FieldList(json::Field("m_main", &S::m_main), json::Field("m_emission", &S::m_emission),
                               json::Field("m_externalForces", &S::m_externalForces),
                               json::Field("m_rotationOverLifetime", &S::m_rotationOverLifetime));
    }

    // Playback.
    void Play();
    void Stop(ParticleStopBehavior a_behavior = ParticleStopBehavior::StopEmitting);
    void Pause();
    void Clear();
    void Emit(int a_count);

    // State.
    [[nodiscard]] bool IsPlaying() const { return m_phase == Phase::Playing; }
    [[nodiscard]] bool IsPaused() const { return m_phase == Phase::Paused; }
    [[nodiscard]] bool IsStopped() const { return m_phase == Phase::Stopped; }
    [[nodiscard]] bool IsEmitting() const { return m_phase == Phase::Playing && m_emitting; }
    // Whether it still emits or has particles that have not died.
    [[nodiscard]] bool IsAlive() const { return m_particleCount > 0 || (m_phase != Phase::Stopped && m_emitting); }
    [[nodiscard]] int ParticleCount() const { return m_particleCount; }
    // Seconds into the current cycle.
    [[nodiscard]] float Time() const { return static_cast<float>(m_cycleTime); }

    // Frame step of a_seconds of the owner's clock; the system moves by that times its simulation speed.
    void Advance(float a_seconds);

protected:
    // The same modules and random source, stopped and empty: what copying a particle system component
    // makes.
    ParticleSimulation(const ParticleSimulation& a_other);

private:
    enum class Phase { Stopped, Playing, Paused };
    // Particles emitted together: how many, and when they die on the system's clock.
    struct Cohort {
        double m_deathTime{};
        int m_count{};
    };

    void RunEmission(double a_step);
    // Emits what the cycle window [a_from, a_to) holds; a_birth is the clock at a_from.
    void EmitWindow(double a_from, double a_to, double a_birth);
    void EmitBurst(const ParticleBurst& a_burst, double a_from, double a_to, double a_birth);
    // A drawn count, rounded and kept within the particle limit.
    [[nodiscard]] long long CountOf(const ParticleRange& a_count);
    void Add(long long a_count, double a_birth);
    void RemoveDead();

    Random* m_random;
    ParticleMainModule m_main;
    ParticleEmissionModule m_emission;
    ParticleExternalForcesModule m_externalForces;
    ParticleRotationOverLifetimeModule m_rotationOverLifetime;
    std::vector<Cohort> m_cohorts;
    double m_clock{};
    double m_cycleTime{};
    double m_delayLeft{};
    double m_rateDebt{};
    int m_particleCount{};
    Phase m_phase{Phase::Stopped};
    bool m_emitting{};
};

} // namespace engine
