#include "engine/math/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& a_state) {
    std::uint64_t z = (a_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

constexpr float kTwoPi = 2.0f * Mathf::Pi;

} // namespace

Random::Random(std::uint64_t a_seed) {
    Seed(a_seed);
}

Random& Random::Shared() {
    static Random s_shared{EntropySeed()};
    return s_shared;
}

void Random::Seed(std::uint64_t a_seed) {
    std::uint64_t mixer = a_seed;
    const std::uint64_t first = SplitMix64(mixer);
    const std::uint64_t second = SplitMix64(mixer);
    m_state = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(first >> 32),
               static_cast<std::uint32_t>(second), static_cast<std::uint32_t>(second >> 32)};
    // The all-zero state would only ever produce zeros.
    if (m_state == std::array<std::uint32_t, 4>{}) m_state[0] = 1;
}

std::uint32_t Random::NextBits() {
    const std::uint32_t result = std::rotl(m_state[1] * 5u, 7) * 9u;
    const std::uint32_t shifted = m_state[1] << 9;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= shifted;
    m_state[3] = std::rotl(m_state[3], 11);
    return result;
}

std::uint32_t Random::Below(std::uint32_t a_bound) {
    // Multiply-and-shift, redrawing the few low products that would favour some results.
    std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * a_bound;
    if (static_cast<std::uint32_t>(product) < a_bound) {
        const std::uint32_t threshold = (0u - a_bound) % a_bound;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = static_cast<std::uint64_t>(NextBits()) * a_bound;
    }
    return static_cast<std::uint32_t>(product >> 32);
}

int Random::Range(int a_min, int a_max) {
    const std::int64_t span = static_cast<std::int64_t>(a_max) - a_min;
    if (span > 0) return static_cast<int>(a_min + static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(span))));
    if (span < 0) return static_cast<int>(a_min - static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(-span))));
    return a_min;
}

float Random::Value() {
    return static_cast<float>(NextBits() * (1.0 / 4294967295.0));
}

float Random::Range(float a_min, float a_max) {
    const double t = NextBits() * (1.0 / 4294967295.0);
    const auto value = static_cast<float>(a_min + (static_cast<double>(a_max) - a_min) * t);
    // Rounding to float cannot leave the ends' interval, but the clamp makes that a guarantee.
    return std::clamp(value, std::min(a_min, a_max), std::max(a_min, a_max));
}

Vector2 Random::InsideUnitCircle() {
    // The square root of the radius spreads the points evenly over the area, not the radii.
    const float angle = Range(0.0f, kTwoPi);
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::OnUnitSphere() {
    // A uniform height on the axis gives a uniform point on the sphere (Archimedes' hat-box rule).
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, kTwoPi);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - height * height));
    return {ring * std::cos(angle), ring * std::sin(angle), height};
}

Vector3 Random::InsideUnitSphere() {
    return OnUnitSphere() * std::cbrt(Value());
}

Quaternion Random::RotationUniform() {
    // Shoemake's method: three uniform numbers give a uniform unit quaternion.
    const float split = Value();
    const float angleA = Range(0.0f, kTwoPi);
    const float angleB = Range(0.0f, kTwoPi);
    const float lengthA = std::sqrt(1.0f - split);
    const float lengthB = std::sqrt(split);
    return Quaternion{lengthA * std::sin(angleA), lengthA * std::cos(angleA), lengthB * std::sin(angleB),
                      lengthB * std::cos(angleB)}
        .Normalized();
}

} // namespace engine
