#pragma once
// The modules of a particle system as plain settings: what the game reads and writes, each with the
// engine's default. Only the main and emission modules change what the simulation counts; the others
// are kept for the game and the renderer.
//
//   system.Main().m_duration = 5.0f - system.Main().StartLifetimeMultiplier();
//   system.Emission().m_rateOverTime = engine::ParticleRange::Constant(range.Lerp(intensity));
//   system.Emission().m_bursts.at(0) = {0.0f, engine::ParticleRange::Constant(1.0f), count, 2.0f / count};
//
// Plain copyable records; no thread rules. Each lists its settings in TemplateFields(), under the member
// names, for templates (ParticleModuleFields.h reads them).

#include <vector>

#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"

namespace engine {

// A value between two constants, drawn anew where the engine draws it (for each emission); a constant
// when both ends are equal.
struct ParticleRange {
    float m_min{};
    float m_max{};

    [[nodiscard]] static constexpr ParticleRange Constant(float a_value) { return {a_value, a_value}; }
    [[nodiscard]] float Draw(Random& a_random) const { return m_min == m_max ? m_min : a_random.Range(m_min, m_max); }
    bool operator==(const ParticleRange&) const = default;
};

enum class ParticleSimulationSpace { Local, World };

struct ParticleMainModule {
    // Seconds of one emission cycle; a looping system starts the next cycle at its end.
    float m_duration{5.0f};
    bool m_loop{true};
    // Seconds from Play to the first emission, drawn at each Play.
    ParticleRange m_startDelay{};
    ParticleRange m_startLifetime{ParticleRange::Constant(5.0f)};
    ParticleRange m_startSpeed{ParticleRange::Constant(5.0f)};
    ParticleRange m_startSize{ParticleRange::Constant(1.0f)};
    Color m_startColor{Color::White()};
    float m_simulationSpeed{1.0f};
    int m_maxParticles{1000};
    bool m_playOnAwake{true};
    // Whether the system runs on real time instead of the game's scaled time.
    bool m_useUnscaledTime{};
    ParticleSimulationSpace m_simulationSpace{ParticleSimulationSpace::Local};

    // The start lifetime as one number: its upper end. Setting it scales both ends.
    [[nodiscard]] float StartLifetimeMultiplier() const { return m_startLifetime.m_max; }
    void SetStartLifetimeMultiplier(float a_seconds);

    static constexpr auto TemplateFields() {
        using M = ParticleMainModule;
        return json::FieldList(
            json::Field("m_duration", &M::m_duration), json::Field("m_loop", &M::m_loop),
            json::Field("m_startDelay", &M::m_startDelay), json::Field("m_startLifetime", &M::m_startLifetime),
            json::Field("m_startSpeed", &M::m_startSpeed), json::Field("m_startSize", &M::m_startSize),
            json::Field("m_startColor", &M::m_startColor), json::Field("m_simulationSpeed", &M::m_simulationSpeed),
            json::Field("m_maxParticles", &M::m_maxParticles), json::Field("m_playOnAwake", &M::m_playOnAwake),
            json::Field("m_useUnscaledTime", &M::m_useUnscaledTime),
            json::Field("m_simulationSpace", &M::m_simulationSpace));
    }
};

// A burst emits its count at m_time seconds into each cycle, then again every m_repeatInterval seconds
// until it has fired m_cycleCount times (0: for as long as the cycle lasts); each firing happens with
// m_probability.
struct ParticleBurst {
    float m_time{};
    ParticleRange m_count{ParticleRange::Constant(30.0f)};
    int m_cycleCount{1};
    float m_repeatInterval{0.01f};
    float m_probability{1.0f};

    static constexpr auto TemplateFields() {
        using B = ParticleBurst;
        return json::FieldList(json::Field("m_time", &B::m_time), json::Field("m_count", &B::m_count),
                               json::Field("m_cycleCount", &B::m_cycleCount),
                               json::Field("m_repeatInterval", &B::m_repeatInterval),
                               json::Field("m_probability", &B::m_probability));
    }
    bool operator==(const ParticleBurst&) const = default;
};

struct ParticleEmissionModule {
    bool m_enabled{true};
    // Particles per second of the system's time.
    ParticleRange m_rateOverTime{ParticleRange::Constant(10.0f)};
    std::vector<ParticleBurst> m_bursts{};

    static constexpr auto TemplateFields() {
        using E = ParticleEmissionModule;
        return json::FieldList(json::Field("m_enabled", &E::m_enabled),
                               json::Field("m_rateOverTime", &E::m_rateOverTime),
                               json::Field("m_bursts", &E::m_bursts));
    }
};

// How much force fields push the particles.
struct ParticleExternalForcesModule {
    bool m_enabled{};
    float m_multiplier{1.0f};

    static constexpr auto TemplateFields() {
        using F = ParticleExternalForcesModule;
        return json::FieldList(json::Field("m_enabled", &F::m_enabled), json::Field("m_multiplier", &F::m_multiplier));
    }
};

// Degrees per second about each axis over a particle's life.
struct ParticleRotationOverLifetimeModule {
    bool m_enabled{};
    ParticleRange m_x{};
    ParticleRange m_y{};
    ParticleRange m_z{ParticleRange::Constant(45.0f)};

    static constexpr auto TemplateFields() {
        using R = ParticleRotationOverLifetimeModule;
        return json::FieldList(json::Field("m_enabled", &R::m_enabled), json::Field("m_x", &R::m_x),
                               json::Field("m_y", &R::m_y), json::Field("m_z", &R::m_z));
    }
};

} // namespace engine
