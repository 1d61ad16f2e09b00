/*
 * These tests pin down the sign conventions of Plane: a point's signed distance is its dot product
 * with the unit normal plus the stored distance. Most cases share the constant FLOOR, and the ray
 * cases run from a table through one parameterised body.
 */
#include "engine/math/Plane.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

// The horizontal plane y = 2, facing up.
const Plane FLOOR{Vector3::Up() * 3.0f, Vector3{5.0f, 2.0f, -7.0f}};

TEST(PlaneTest, NormalAndPointGiveAUnitNormalAndTheOriginDistance) {
    EXPECT_EQ(FLOOR.Normal(), Vector3::Up());
    EXPECT_FLOAT_EQ(FLOOR.Distance(), -2.0f);
    // This constructor scales the normal to unit length but keeps the distance as given, so −2
    // stays −2 and is not halved.
    EXPECT_EQ(Plane(Vector3::Up() * 2.0f, -2.0f), FLOOR);
}

TEST(PlaneTest, ThreePointsFollowTheWinding) {
    // The normal follows (b − a) × (c − a): here (0, 0, 1) × (1, 0, 0) = (0, 1, 0). Swapping the
    // last two points negates it.
    const Plane plane{Vector3{0.0f, 2.0f, 0.0f}, Vector3{0.0f, 2.0f, 1.0f}, Vector3{1.0f, 2.0f, 0.0f}};
    EXPECT_EQ(plane.Normal(), Vector3::Up());
    EXPECT_FLOAT_EQ(plane.Distance(), -2.0f);
    const Plane reversed{Vector3{0.0f, 2.0f, 0.0f}, Vector3{1.0f, 2.0f, 0.0f}, Vector3{0.0f, 2.0f, 1.0f}};
    EXPECT_EQ(reversed.Normal(), Vector3::Down());
}

TEST(PlaneTest, DistanceSideAndClosestPoint) {
    EXPECT_FLOAT_EQ(FLOOR.GetDistanceToPoint({1.0f, 5.0f, 1.0f}), 3.0f);
    EXPECT_FLOAT_EQ(FLOOR.GetDistanceToPoint({1.0f, -1.0f, 1.0f}), -3.0f);
    EXPECT_TRUE(FLOOR.GetSide({0.0f, 2.5f, 0.0f}));
    EXPECT_FALSE(FLOOR.GetSide({0.0f, 1.5f, 0.0f}));
    // A point on the plane has distance 0, and the positive side needs more than 0.
    EXPECT_FALSE(FLOOR.GetSide({0.0f, 2.0f, 0.0f}));
    EXPECT_EQ(FLOOR.ClosestPointOnPlane({4.0f, 9.0f, -1.0f}), Vector3(4.0f, 2.0f, -1.0f));
}

TEST(PlaneTest, SameSideTreatsThePlaneItselfAsTheNegativeSide) {
    EXPECT_TRUE(FLOOR.SameSide({0.0f, 3.0f, 0.0f}, {9.0f, 4.0f, 9.0f}));
    EXPECT_TRUE(FLOOR.SameSide({0.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}));
    EXPECT_FALSE(FLOOR.SameSide({0.0f, 3.0f, 0.0f}, {0.0f, 1.0f, 0.0f}));
}

TEST(PlaneTest, FlipTurnsTheSidesOver) {
    Plane plane = FLOOR;
    plane.Flip();
    EXPECT_EQ(plane.Normal(), Vector3::Down());
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint({0.0f, 5.0f, 0.0f}), -3.0f);
    EXPECT_EQ(FLOOR.Flipped(), plane);
}

struct RaycastCase {
    std::string_view m_name;
    Vector3 m_origin;
    Vector3 m_direction;
    bool m_hit;
    float m_enter;
};

class PlaneRaycastTest : public testing::TestWithParam<RaycastCase> {};

TEST_P(PlaneRaycastTest, ReportsTheDistanceAlongTheRay) {
    const RaycastCase& row = GetParam();
    // The 99 marks an unwritten result, so a miss must also store its distance.
    float enter = 99.0f;
    EXPECT_EQ(FLOOR.Raycast(Ray{row.m_origin, row.m_direction}, enter), row.m_hit);
    EXPECT_NEAR(enter, row.m_enter, 1e-4f);
}

// Slanted starts 3 above the plane and its normalised direction drops 0.7071 per unit, so it
// enters at 3 / 0.7071 = 4.2426.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaneRaycastTest,
    testing::Values(RaycastCase{"StraightDown", {0.0f, 7.0f, 0.0f}, {0.0f, -3.0f, 0.0f}, true, 5.0f},
                    RaycastCase{"FromBelow", {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, true, 2.0f},
                    RaycastCase{"Slanted", {0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 1.0f}, true, 4.2426407f},
                    RaycastCase{"PlaneBehindIsNegative", {0.0f, 7.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, false, -5.0f},
                    RaycastCase{"ParallelIsZero", {0.0f, 7.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, false, 0.0f}),
    kRowName);

TEST(PlaneTest, ADegeneratePlaneIsHitByNoRay) {
    // Collinear points give a zero cross product, hence no normal.
    const Plane line{Vector3::Zero(), Vector3::Right(), Vector3::Right() * 2.0f};
    float enter = 99.0f;
    EXPECT_EQ(line.Normal(), Vector3::Zero());
    EXPECT_FALSE(line.Raycast(Ray{Vector3::Up(), Vector3::Down()}, enter));
    EXPECT_EQ(enter, 0.0f);
}

} // namespace
} // namespace engine
