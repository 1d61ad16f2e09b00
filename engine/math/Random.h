#pragma once
// A seedable source of random numbers with the engine's range rules. The game draws through a
// Random& so that tests and the player can hand in a seeded one; Shared() is the process default,
// which the player seeds from --seed.
//
//   engine::Random& random = engine::Random::Shared();
//   const int index = random.Range(0, count);             // 0 .. count − 1
//   const float pitch = random.Range(0.9f, 1.1f);         // both ends included
//
// Ranges: Range(int min, int max) includes min and excludes max; when max < min the roles stay the
// same (min included, max excluded: the result lies in max + 1 .. min), and max == min gives min.
// Range(float min, float max) and Value() include both ends.
// Not thread-safe: one instance belongs to one thread, Shared() to the main thread. Identity type:
// copying would silently fork a sequence, so it is not copyable. The generator is xoshiro128**,
// seeded through SplitMix64, so the same seed gives the same sequence on every platform.

#include <array>
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t a_seed);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    // The process default, seeded from the operating system's entropy until someone calls Seed.
    [[nodiscard]] static Random& Shared();
    // Restarts the sequence; the same seed always gives the same draws.
    void Seed(std::uint64_t a_seed);

    // Scalars.
    [[nodiscard]] int Range(int a_min, int a_max);
    [[nodiscard]] float Range(float a_min, float a_max);
    [[nodiscard]] float Value();
    // 32 uniformly random bits.
    [[nodiscard]] std::uint32_t NextBits();

    // Geometry, uniform over the area, volume or rotation group.
    [[nodiscard]] Vector2 InsideUnitCircle();
    [[nodiscard]] Vector3 InsideUnitSphere();
    [[nodiscard]] Vector3 OnUnitSphere();
    [[nodiscard]] Quaternion RotationUniform();

private:
    // Uniform in 0 .. a_bound − 1 without modulo bias; a_bound must not be 0.
    std::uint32_t Below(std::uint32_t a_bound);

    std::array<std::uint32_t, 4> m_state{};
};

} // namespace engine
