/*
 * Samples the punch curve directly through PunchPlugin::Evaluate, which takes a start value, a
 * second vector left at zero here, and a ratio from 0 to 1, so no engine or clock is involved. A
 * table varies vibrato and elasticity and checks how far the value swings to either side, and a
 * separate test covers snapping.
 */
#include "engine/tween/PunchPlugin.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace engine::tween {
namespace {

struct PunchCase {
    std::string_view m_name;
    int m_vibrato;
    float m_elasticity;
    float m_duration;
    float m_lowest; // the lowest fraction of the punch the value reaches (its far-side swing)
};

class PunchPluginTest : public testing::TestWithParam<PunchCase> {};

TEST_P(PunchPluginTest, SwingsWithinThePunchAndRestsAtBothEnds) {
    const PunchCase& row = GetParam();
    const Vector3 start{1.0f, 2.0f, 3.0f};
    const PunchPlugin<Vector3> plugin(Vector3{0.0f, 10.0f, 0.0f}, row.m_duration,
                                      {.m_vibrato = row.m_vibrato, .m_elasticity = row.m_elasticity});
    // Both extremes start at 0, the rest position, so a punch that never crosses to the far side
    // reports a lowest of 0, as two rows of the table expect.
    float lowest = 0.0f;
    float highest = 0.0f;
    // A swing's peak can fall between two of the 1001 samples, which is why the extremes are
    // compared with a tolerance.
    for (int i = 0; i <= 1000; ++i) {
        const Vector3 value = plugin.Evaluate(start, Vector3::Zero(), static_cast<float>(i) / 1000.0f);
        lowest = std::min(lowest, (value.y - start.y) / 10.0f);
        highest = std::max(highest, (value.y - start.y) / 10.0f);
        // The punch has no x part, so x must stay bit for bit at the start value.
        EXPECT_EQ(value.x, start.x);
    }
    EXPECT_NEAR(highest, 1.0f, 1e-3f);
    EXPECT_NEAR(lowest, row.m_lowest, 1e-2f);
    EXPECT_EQ(plugin.Evaluate(start, Vector3::Zero(), 0.0f), start);
    EXPECT_EQ(plugin.Evaluate(start, Vector3::Zero(), 1.0f).y, start.y);
}

// Elasticity scales the swings back: the first one is 0.8 at full elasticity, 0.8 × 0.5 = 0.4 at
// half and nothing at zero. A value of 3 is treated as 1 and gives 0.8 again.
INSTANTIATE_TEST_SUITE_P(Table, PunchPluginTest,
                         testing::Values(
                             // 10 × 0.5 = 5 swings of shrinking size: out 1, back 0.8, out 0.6, back 0.4, out 0.2.
                             PunchCase{"FullElasticity", 10, 1.0f, 0.5f, -0.8f},
                             PunchCase{"HalfElasticity", 10, 0.5f, 0.5f, -0.4f},
                             PunchCase{"NoElasticityOnlySwingsOut", 10, 0.0f, 0.5f, 0.0f},
                             PunchCase{"NoVibratoIsOneSwingOutAndBack", 0, 1.0f, 0.2f, 0.0f},
                             PunchCase{"ElasticityAboveOneCountsAsOne", 10, 3.0f, 0.5f, -0.8f}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(PunchPluginSnappingTest, SnappingRoundsToWholeUnits) {
    const PunchPlugin<Vector3> plugin(Vector3{0.0f, 25.0f, 0.0f}, 0.2f,
                                      {.m_vibrato = 25, .m_elasticity = 1.0f, .m_snapping = Snapping::On});
    const Vector3 value = plugin.Evaluate(Vector3{0.3f, 0.0f, 0.0f}, Vector3::Zero(), 0.037f);
    // The punch does not move x, yet 0.3 becomes 0: snapping rounds the resulting value on each
    // axis, not just the offset.
    EXPECT_EQ(value.x, 0.0f);
    EXPECT_EQ(value.y, std::round(value.y));
}

} // namespace
} // namespace engine::tween
