/*
 * Tests the six planes that a CameraView yields for culling. One shared view with a square 60
 * degree lens supplies the frustum for the table of boxes and for the checks on plane direction
 * and point containment. A last test turns the camera to show that the planes follow its rotation.
 * Boxes count as visible as soon as they reach into the frustum, while points must lie within all
 * planes.
 */
#include "engine/render/Frustum.h"

#include <cmath>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"
#include "engine/render/CameraView.h"

namespace engine {
namespace {

// At the origin, looking along +Z, 60 degrees both ways, visible from 0.3 to 100.
const CameraView VIEW{{}, {}, CameraLens{60.0f, 1.0f, 0.3f, 100.0f}, Rect{0.0f, 0.0f, 100.0f, 100.0f}};
// About 5.77. With an aspect of 1 it is also the half height at that depth.
const float HALF_WIDTH_AT10 = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);

// A box and whether the frustum should keep it. The second part of the bounds is the full size, so
// Vector3::One() * 2.0f reaches 1 from the centre.
struct BoundsCase {
    std::string_view m_name;
    Bounds m_bounds;
    bool m_visible;
};

class FrustumBoundsTest : public testing::TestWithParam<BoundsCase> {};

TEST_P(FrustumBoundsTest, KeepsBoxesInsideOrCrossing) {
    EXPECT_EQ(VIEW.FrustumPlanes().Intersects(GetParam().m_bounds), GetParam().m_visible);
}

// The box outside left is centred at x = -7.77, so its nearest corner is at -6.77 and z = 11,
// where the left plane has only reached -6.35. The crossing rows centre a box on a plane, leaving
// half of it inside. The box around the camera extends to z = 2, past the near plane at 0.3, and
// so stays visible although its centre is outside.
INSTANTIATE_TEST_SUITE_P(
    Table, FrustumBoundsTest,
    testing::Values(BoundsCase{"Inside", {{0.0f, 0.0f, 10.0f}, Vector3::One()}, true},
                    BoundsCase{"CrossingTheLeftPlane", {{-HALF_WIDTH_AT10, 0.0f, 10.0f}, Vector3::One() * 2.0f}, true},
                    BoundsCase{"OutsideLeft", {{-HALF_WIDTH_AT10 - 2.0f, 0.0f, 10.0f}, Vector3::One() * 2.0f}, false},
                    BoundsCase{"OutsideAbove", {{0.0f, HALF_WIDTH_AT10 + 2.0f, 10.0f}, Vector3::One() * 2.0f}, false},
                    BoundsCase{"BehindTheCamera", {{0.0f, 0.0f, -5.0f}, Vector3::One()}, false},
                    BoundsCase{"CloserThanTheNearPlane", {{0.0f, 0.0f, 0.1f}, Vector3::One() * 0.1f}, false},
                    BoundsCase{"CrossingTheFarPlane", {{0.0f, 0.0f, 100.0f}, Vector3::One() * 2.0f}, true},
                    BoundsCase{"BeyondTheFarPlane", {{0.0f, 0.0f, 150.0f}, Vector3::One() * 2.0f}, false},
                    BoundsCase{"AroundTheCamera", {{}, Vector3::One() * 4.0f}, true}),
    kRowName);

TEST(FrustumTest, PlanesFaceInwardsInTheEngineOrder) {
    const Frustum frustum = VIEW.FrustumPlanes();
    const Vector3 ahead{0.0f, 0.0f, 10.0f};
    for (const Plane& plane : frustum.m_planes)
        EXPECT_GT(plane.GetDistanceToPoint(ahead), 0.0f);
    // Inwards from the left plane is towards +x, and from the right plane towards -x. Swapped
    // sides would pass the loop above but fail here.
    EXPECT_GT(frustum.Get(Frustum::Side::Left).Normal().x, 0.0f);
    EXPECT_LT(frustum.Get(Frustum::Side::Right).Normal().x, 0.0f);
    EXPECT_GT(frustum.Get(Frustum::Side::Bottom).Normal().y, 0.0f);
    EXPECT_LT(frustum.Get(Frustum::Side::Top).Normal().y, 0.0f);
    EXPECT_TRUE(Near(frustum.Get(Frustum::Side::Near).Normal(), Vector3::Forward()));
    EXPECT_NEAR(frustum.Get(Frustum::Side::Near).GetDistanceToPoint({0.0f, 0.0f, 0.3f}), 0.0f, 1e-4f);
    EXPECT_TRUE(Near(frustum.Get(Frustum::Side::Far).Normal(), Vector3::Back()));
    // The tolerance is looser than at the near plane because rounding grows with the distance of
    // 100.
    EXPECT_NEAR(frustum.Get(Frustum::Side::Far).GetDistanceToPoint({0.0f, 0.0f, 100.0f}), 0.0f, 1e-2f);
}

TEST(FrustumTest, ContainsPointsOnlyWithinAllSixPlanes) {
    const Frustum frustum = VIEW.FrustumPlanes();
    // The side plane crosses x = 5.77 at depth 10, so 0.01 to either side decides the result.
    EXPECT_TRUE(frustum.Contains({HALF_WIDTH_AT10 - 0.01f, 0.0f, 10.0f}));
    EXPECT_FALSE(frustum.Contains({HALF_WIDTH_AT10 + 0.01f, 0.0f, 10.0f}));
}

TEST(FrustumTest, FollowsATurnedCamera) {
    const CameraView turned{{0.0f, 0.0f, 0.0f},
                            Quaternion::Euler(0.0f, 90.0f, 0.0f),
                            CameraLens{60.0f, 1.0f, 0.3f, 100.0f},
                            Rect{0.0f, 0.0f, 100.0f, 100.0f}};
    // After the quarter turn the view runs along +X. The box on +Z, straight ahead for the
    // unturned camera, is now 90 degrees to the left and out of sight.
    EXPECT_TRUE(turned.FrustumPlanes().Intersects(Bounds{{10.0f, 0.0f, 0.0f}, Vector3::One()}));
    EXPECT_FALSE(turned.FrustumPlanes().Intersects(Bounds{{0.0f, 0.0f, 10.0f}, Vector3::One()}));
}

} // namespace
} // namespace engine
