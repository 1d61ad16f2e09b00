/*
 * Samples shake curves directly through ShakePlugin::Evaluate, with no engine. The random
 * generator is handed to the constructor and not to Evaluate, so a built plugin can be sampled
 * repeatedly. The tests check repeatability per seed, the bound on each axis, the exact return to
 * rest, fading and the case without randomness.
 */
#include "engine/tween/ShakePlugin.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::tween {
namespace {

// Takes 201 evenly spaced samples, including both ends of the shake.
std::vector<Vector3> Samples(const ShakePlugin<Vector3>& a_plugin, Vector3 a_start) {
    std::vector<Vector3> samples;
    for (int i = 0; i <= 200; ++i)
        samples.push_back(a_plugin.Evaluate(a_start, Vector3::Zero(), static_cast<float>(i) / 200.0f));
    return samples;
}

TEST(ShakePluginTest, TheSameSeedGivesTheSameShake) {
    Random first(7);
    Random second(7);
    Random other(8);
    const ShakeOptions options{.m_vibrato = 60};
    const Vector3 strength{70.0f, 70.0f, 0.0f};
    // Takes the generator by reference, so the second call with the same one is not seeded afresh.
    // The equality check relies on two separate generators with seed 7.
    const auto shake = [&](Random& a_random) {
        return Samples(ShakePlugin<Vector3>(strength, 0.45f, options, a_random), {});
    };
    EXPECT_EQ(shake(first), shake(second));
    EXPECT_NE(shake(first), shake(other));
}

TEST(ShakePluginTest, StaysWithinItsStrengthAndEndsExactlyAtRest) {
    Random random(3);
    const Vector3 start{0.1f, 0.7f, 0.3f};
    const Vector3 strength{1.0f, 2.0f, 3.0f};
    // A constant fade keeps full strength throughout, which makes the bound tightest to hold late
    // in the shake.
    const ShakePlugin<Vector3> plugin(strength, 0.5f, {.m_vibrato = 20, .m_fade = ShakeFade::Constant}, random);
    for (const Vector3& sample : Samples(plugin, start)) {
        // The slack covers rounding, as the start was added to the offset and is subtracted again
        // here.
        EXPECT_LE(std::abs(sample.x - start.x), strength.x + 1e-4f);
        EXPECT_LE(std::abs(sample.y - start.y), strength.y + 1e-4f);
        EXPECT_LE(std::abs(sample.z - start.z), strength.z + 1e-4f);
    }
    EXPECT_NE(plugin.Evaluate(start, Vector3::Zero(), 0.5f), start);
    const Vector3 end = plugin.Evaluate(start, Vector3::Zero(), 1.0f);
    EXPECT_EQ(end.x, start.x);
    EXPECT_EQ(end.y, start.y);
    EXPECT_EQ(end.z, start.z);
}

// With zero strength on z and a start at zero, each sample must have a z of exactly 0.
TEST(ShakePluginTest, APlanarStrengthShakesOnlyInThePlane) {
    Random random(11);
    const ShakePlugin<Vector3> plugin(Vector3{10.0f, 10.0f, 0.0f}, 0.4f, {.m_vibrato = 200}, random);
    for (const Vector3& sample : Samples(plugin, {}))
        EXPECT_EQ(sample.z, 0.0f);
}

TEST(ShakePluginTest, FadingOutShrinksTheLaterOffsets) {
    Random random(5);
    const Vector2 strength{10.0f, 10.0f};
    // 10 offsets over the shake; the one at 90 % may reach at most a tenth of the strength.
    const ShakePlugin<Vector2> plugin(strength, 1.0f, {.m_vibrato = 10, .m_fade = ShakeFade::FadeOut}, random);
    const Vector2 late = plugin.Evaluate(Vector2{}, Vector2{}, 0.9f);
    // A tenth of the strength is 1 on each axis, so the longest possible offset is the diagonal,
    // √(1² + 1²) = √2.
    EXPECT_LE(late.Magnitude(), std::sqrt(2.0f) + 1e-4f);
    float early = 0.0f;
    for (int i = 1; i < 20; ++i)
        early = std::max(early, plugin.Evaluate(Vector2{}, Vector2{}, i / 100.0f).Magnitude());
    // The first fifth of the shake must reach beyond 5 of a possible √200 ≈ 14.1, so a shake that
    // is weak throughout cannot pass.
    EXPECT_GT(early, 5.0f);
}

TEST(ShakePluginTest, NoRandomnessSwingsStraightBackAndForth) {
    Random random(1);
    const ShakePlugin<Vector2> plugin(Vector2{4.0f, 4.0f}, 1.0f,
                                      {.m_vibrato = 4, .m_randomness = 0.0f, .m_fade = ShakeFade::Constant}, random);
    // Four offsets over one second put the swings at multiples of 0.25, so the two samples fall
    // exactly on neighbouring ones. The constant fade keeps them equal in size, so the second is
    // the exact opposite of the first.
    const Vector2 first = plugin.Evaluate(Vector2{}, Vector2{}, 0.25f);
    const Vector2 second = plugin.Evaluate(Vector2{}, Vector2{}, 0.5f);
    EXPECT_EQ(second, -first);
}

} // namespace
} // namespace engine::tween
