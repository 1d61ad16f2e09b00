// The upright-phone test on accelerometer readings.
#include "arcade/minigames/MobilePosition.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/math/Vector3.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace arcade {
namespace {

// Judges whether a phone is held upright from its acceleration and a tolerance. The table rows
// pass literal readings straight to IsStanding, while the input test sets a reading on the input
// state, steps the runtime and asks MobileIsStanding, which takes just the tolerance.
struct PostureCase {
    const char* m_name;
    engine::Vector3 m_acceleration;
    float m_sensibility;
    bool m_standing;
};

class MobilePositionTest : public testing::TestWithParam<PostureCase> {};

TEST_P(MobilePositionTest, IsUprightOnlyInPortraitTopUp) {
    const PostureCase& row = GetParam();
    EXPECT_EQ(MobilePosition::IsStanding(row.m_acceleration, row.m_sensibility), row.m_standing);
}

// The three rows on the bound lie exactly 0.2 from the ideal (0, -1, 0) on one axis and are
// refused, so the limits are exclusive. The flat phone fails even with a tolerance of 0.9, because
// its y of 0 is a full 1 away from -1.
INSTANTIATE_TEST_SUITE_P(Table, MobilePositionTest,
                         testing::Values(PostureCase{"UprightHint", {0.0f, -1.0f, 0.0f}, 0.2f, true},
                                         PostureCase{"UprightShooter", {0.1f, -0.9f, -0.1f}, 0.33f, true},
                                         PostureCase{"FlatOnATable", {0.0f, 0.0f, -1.0f}, 0.9f, false},
                                         PostureCase{"UpsideDown", {0.0f, 1.0f, 0.0f}, 0.33f, false},
                                         PostureCase{"XOnTheBound", {0.2f, -1.0f, 0.0f}, 0.2f, false},
                                         PostureCase{"YOnTheBound", {0.0f, -0.8f, 0.0f}, 0.2f, false},
                                         PostureCase{"ZOnTheBound", {0.0f, -1.0f, -0.2f}, 0.2f, false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

class MobilePositionInputTest : public tests::EngineRuntimeFixture {};

TEST_F(MobilePositionInputTest, ReadsTheDevicesAccelerometer) {
    engine::InputState& input = m_systems.m_input.State();
    input.SetRestingAcceleration({0.05f, -0.98f, 0.1f});
    // The new resting reading is taken up by a step, so each change is followed by one before the
    // question.
    m_runtime.Step();
    EXPECT_TRUE(MobilePosition::MobileIsStanding(0.33f));
    // The stricter limit passes too: the deviations are 0.05 in x, 0.02 in y and 0.1 in z, all
    // under 0.2.
    EXPECT_TRUE(MobilePosition::MobileIsStanding(0.2f));
    input.SetRestingAcceleration({0.0f, 0.0f, -1.0f});
    m_runtime.Step();
    EXPECT_FALSE(MobilePosition::MobileIsStanding(0.33f)) << "lying flat on a table";
}

} // namespace
} // namespace arcade
