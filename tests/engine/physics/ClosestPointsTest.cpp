/*
 * Checks nearest-point queries against answers that can be worked out by hand. A table of segment
 * pairs compares the distance between the two returned points, then projects both points back onto
 * their segments. Single tests cover a point against a turned box, a segment against a box, and a
 * segment against a capsule, where the result gives points on the core line and leaves the radii
 * to the gap.
 */
#include "engine/physics/ClosestPoints.h"

#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

struct SegmentsCase {
    std::string_view m_name;
    Vector3 m_start0, m_end0, m_start1, m_end1;
    float m_distance;
};

class ClosestPointsSegmentsTest : public testing::TestWithParam<SegmentsCase> {};

// Rows give a distance but no points, because overlapping parallel segments have many equally near
// pairs. A point past an end still fails, since projecting it onto its segment moves it.
TEST_P(ClosestPointsSegmentsTest, FindsTheLeastDistance) {
    const SegmentsCase& row = GetParam();
    const PointPair pair = ClosestPoints::Segments(row.m_start0, row.m_end0, row.m_start1, row.m_end1);
    EXPECT_NEAR(Vector3::Distance(pair.m_first, pair.m_second), row.m_distance, 1e-5f);
    // Each point lies on its own segment.
    EXPECT_TRUE(Near(ClosestPoints::OnSegment(pair.m_first, row.m_start0, row.m_end0), pair.m_first));
    EXPECT_TRUE(Near(ClosestPoints::OnSegment(pair.m_second, row.m_start1, row.m_end1), pair.m_second));
}

// In SkewPastAnEnd the second segment crosses at x = 3 while the first stops at x = 1, so the
// distance is 2. Segments with equal ends act as points: TwoPoints gives sqrt(1 + 4 + 4) = 3.
INSTANTIATE_TEST_SUITE_P(
    Table, ClosestPointsSegmentsTest,
    testing::Values(
        SegmentsCase{
            "SkewCrossing", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 2.0f}, {0.0f, 1.0f, 2.0f}, 2.0f},
        SegmentsCase{
            "SkewPastAnEnd", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {3.0f, -1.0f, 0.0f}, {3.0f, 1.0f, 0.0f}, 2.0f},
        SegmentsCase{"ParallelOverlapping",
                     {0.0f, 0.0f, 0.0f},
                     {2.0f, 0.0f, 0.0f},
                     {1.0f, 1.0f, 0.0f},
                     {3.0f, 1.0f, 0.0f},
                     1.0f},
        SegmentsCase{
            "ParallelEndToEnd", {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, 3.0f},
        SegmentsCase{
            "PointAndSegment", {0.5f, 2.0f, 0.0f}, {0.5f, 2.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 2.0f},
        SegmentsCase{"TwoPoints", {1.0f, 2.0f, 2.0f}, {1.0f, 2.0f, 2.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 3.0f},
        SegmentsCase{
            "Intersecting", {-1.0f, -1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, 0.0f}),
    kRowName);

TEST(ClosestPointsTest, OnBoxClampsInTheBoxFrame) {
    const BoxShape box{{0.0f, 0.0f, 5.0f}, Vector3::One(), Quaternion::Euler(0.0f, 45.0f, 0.0f)};
    // Straight ahead of the turned box the nearest point is its front vertical edge.
    EXPECT_TRUE(Near(ClosestPoints::OnBox({0.0f, 0.0f, 0.0f}, box), Vector3{0.0f, 0.0f, 5.0f - 1.414214f}));
    // A point inside the box is its own nearest point and is not pushed out to a face.
    EXPECT_TRUE(Near(ClosestPoints::OnBox({0.1f, 0.2f, 5.0f}, box), Vector3{0.1f, 0.2f, 5.0f}));
}

TEST(ClosestPointsTest, SegmentBoxFindsTheNearestPointAlongTheSegment) {
    const BoxShape box{{}, Vector3::One(), {}};
    // The segment dips nearest to the box's top edge along x = 1 at its middle.
    const PointPair pair = ClosestPoints::SegmentBox({-1.0f, 3.0f, 3.0f}, {3.0f, 3.0f, -1.0f}, box);
    // The middle of the segment is 2 units above the box corner (1, 1, 1). Before it z exceeds 1
    // and after it x does, so the distance grows both ways.
    EXPECT_TRUE(Near(pair.m_first, Vector3{1.0f, 3.0f, 1.0f}, 1e-3f));
    EXPECT_TRUE(Near(pair.m_second, Vector3{1.0f, 1.0f, 1.0f}, 1e-3f));
}

TEST(ClosestPointsTest, SegmentBoxTakesAnEndExactly) {
    const BoxShape box{{}, Vector3::One(), {}};
    const PointPair pair = ClosestPoints::SegmentBox({2.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, box);
    EXPECT_TRUE(Near(pair.m_first, Vector3{2.0f, 0.0f, 0.0f}, 1e-6f));
    EXPECT_TRUE(Near(pair.m_second, Vector3{1.0f, 0.0f, 0.0f}, 1e-6f));
}

TEST(ClosestPointsTest, SegmentShapeReportsTheCoreAndItsRadius) {
    const CoreContact contact = ClosestPoints::SegmentShape(
        {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, CapsuleShape{{0.0f, 2.0f, -1.0f}, {0.0f, 2.0f, 1.0f}, 0.5f});
    EXPECT_TRUE(Near(contact.m_onSegment, Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(contact.m_onCore, Vector3{0.0f, 2.0f, 0.0f}));
    // The core lines are 2 apart; taking off the capsule's radius 0.5 and the 0.25 passed for the
    // segment leaves 1.25.
    EXPECT_FLOAT_EQ(contact.Gap(0.25f), 1.25f);
}

} // namespace
} // namespace engine
