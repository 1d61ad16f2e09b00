/*
 * Checks an axis-aligned box against results worked out by hand: building, reshaping and growing
 * it, then point, box and ray queries. The queries run against the shared constant BOX, while
 * tests that change a box use a local one. The query tests are table driven: a row struct feeds a
 * parameterised fixture, and kRowName turns the row's m_name into the test name. GoogleTest
 * therefore needs those names to be unique within a table and alphanumeric.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

// A box from (−1, −1, −1) to (1, 3, 1): centre (0, 1, 0), size (2, 4, 2).
const Bounds BOX{{0.0f, 1.0f, 0.0f}, {2.0f, 4.0f, 2.0f}};

// The constructor takes the full size but the box stores half of it, so size (2, 4, 2) gives
// extents (1, 2, 1).
TEST(BoundsTest, IsBuiltFromCentreAndSize) {
    EXPECT_EQ(BOX.extents, Vector3(1.0f, 2.0f, 1.0f));
    EXPECT_EQ(BOX.Size(), Vector3(2.0f, 4.0f, 2.0f));
    EXPECT_EQ(BOX.Min(), Vector3(-1.0f, -1.0f, -1.0f));
    EXPECT_EQ(BOX.Max(), Vector3(1.0f, 3.0f, 1.0f));
    EXPECT_EQ(Bounds::FromMinMax({-1.0f, -1.0f, -1.0f}, {1.0f, 3.0f, 1.0f}), BOX);
}

TEST(BoundsTest, SetMinMaxAndSetSizeReshapeTheBox) {
    Bounds box;
    box.SetMinMax({2.0f, 2.0f, 2.0f}, {4.0f, 6.0f, 8.0f});
    EXPECT_EQ(box.center, Vector3(3.0f, 4.0f, 5.0f));
    EXPECT_EQ(box.extents, Vector3(1.0f, 2.0f, 3.0f));
    // SetSize keeps the centre at (3, 4, 5); half of 10 on either side puts the minimum at (3 − 5,
    // 4 − 5, 5 − 5).
    box.SetSize({10.0f, 10.0f, 10.0f});
    EXPECT_EQ(box.Min(), Vector3(-2.0f, -1.0f, 0.0f));
}

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
    Bounds box = BOX;
    // The origin already lies inside, so the box must not change.
    box.Encapsulate(Vector3{0.0f, 0.0f, 0.0f});
    EXPECT_EQ(box, BOX);
    box.Encapsulate(Vector3{3.0f, -2.0f, 0.0f});
    EXPECT_EQ(box.Min(), Vector3(-1.0f, -2.0f, -1.0f));
    EXPECT_EQ(box.Max(), Vector3(3.0f, 3.0f, 1.0f));
    // This box spans (−1, −1, 9) to (1, 1, 11). Only its top z lies outside, so the maximum z
    // moves to 11 and the minimum stays put.
    box.Encapsulate(Bounds{{0.0f, 0.0f, 10.0f}, {2.0f, 2.0f, 2.0f}});
    EXPECT_EQ(box.Max(), Vector3(3.0f, 3.0f, 11.0f));
    EXPECT_EQ(box.Min(), Vector3(-1.0f, -2.0f, -1.0f));
}

// The amount is added to the whole size, half on each side: Expand(2) turns 2 into 4, not 6. A
// negative component shrinks its axis, here 6 − 6 = 0, and the centre never moves.
TEST(BoundsTest, ExpandGrowsTheSizeByTheAmount) {
    Bounds box = BOX;
    box.Expand(2.0f);
    EXPECT_EQ(box.Size(), Vector3(4.0f, 6.0f, 4.0f));
    box.Expand(Vector3{0.0f, -6.0f, 2.0f});
    EXPECT_EQ(box.Size(), Vector3(4.0f, 0.0f, 6.0f));
    EXPECT_EQ(box.center, BOX.center);
}

struct PointCase {
    std::string_view m_name;
    Vector3 m_point;
    bool m_inside;
    // For a point inside or on the surface this is the point itself, and the squared distance is
    // 0.
    Vector3 m_closest;
    float m_sqrDistance;
};

class BoundsPointTest : public testing::TestWithParam<PointCase> {};

TEST_P(BoundsPointTest, ContainsClosestPointAndDistanceAgree) {
    const PointCase& row = GetParam();
    EXPECT_EQ(BOX.Contains(row.m_point), row.m_inside);
    EXPECT_EQ(BOX.ClosestPoint(row.m_point), row.m_closest);
    EXPECT_FLOAT_EQ(BOX.SqrDistance(row.m_point), row.m_sqrDistance);
}

// Faces and corners count as inside. OffOneFace is 3 away on x, giving 9; OffACorner is off by 1,
// 2 and 2, giving 1 + 4 + 4 = 9.
INSTANTIATE_TEST_SUITE_P(Table, BoundsPointTest,
                         testing::Values(PointCase{"Inside", {0.5f, 2.0f, 0.0f}, true, {0.5f, 2.0f, 0.0f}, 0.0f},
                                         PointCase{"OnAFace", {1.0f, 0.0f, 0.0f}, true, {1.0f, 0.0f, 0.0f}, 0.0f},
                                         PointCase{"OnACorner", {-1.0f, 3.0f, 1.0f}, true, {-1.0f, 3.0f, 1.0f}, 0.0f},
                                         PointCase{"OffOneFace", {4.0f, 1.0f, 0.0f}, false, {1.0f, 1.0f, 0.0f}, 9.0f},
                                         PointCase{
                                             "OffACorner", {2.0f, 5.0f, -3.0f}, false, {1.0f, 3.0f, -1.0f}, 9.0f}),
                         kRowName);

struct IntersectsCase {
    std::string_view m_name;
    Bounds m_other;
    bool m_expected;
};

class BoundsIntersectsTest : public testing::TestWithParam<IntersectsCase> {};

TEST_P(BoundsIntersectsTest, CountsSharedFacesAsIntersecting) {
    const IntersectsCase& row = GetParam();
    EXPECT_EQ(BOX.Intersects(row.m_other), row.m_expected);
    // Asked the other way round as well, since overlap must not depend on which box is the
    // receiver.
    EXPECT_EQ(row.m_other.Intersects(BOX), row.m_expected);
}

// SharingAFace spans x from 1 to 3 and touches BOX at x = 1. ApartOnOneAxis starts at z = 2.5,
// beyond BOX's 1, so a gap on one axis is enough to separate boxes that overlap on the other two.
INSTANTIATE_TEST_SUITE_P(Table, BoundsIntersectsTest,
                         testing::Values(IntersectsCase{"Overlapping", {{1.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 2.0f}}, true},
                                         IntersectsCase{"Enclosed", {{0.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f}}, true},
                                         IntersectsCase{"SharingAFace", {{2.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}, true},
                                         IntersectsCase{
                                             "ApartOnOneAxis", {{0.0f, 1.0f, 3.5f}, {2.0f, 2.0f, 2.0f}}, false}),
                         kRowName);

struct RayCase {
    std::string_view m_name;
    Vector3 m_origin;
    Vector3 m_direction;
    bool m_hit;
    float m_distance;
};

class BoundsIntersectRayTest : public testing::TestWithParam<RayCase> {};

TEST_P(BoundsIntersectRayTest, GivesTheDistanceToTheEntryPoint) {
    const RayCase& row = GetParam();
    // Starts at a value no row expects, so a call that leaves it unwritten fails. A miss has to
    // set it to 0.
    float distance = -1.0f;
    EXPECT_EQ(BOX.IntersectRay(Ray{row.m_origin, row.m_direction}, distance), row.m_hit);
    EXPECT_NEAR(distance, row.m_distance, 1e-4f);
    EXPECT_EQ(BOX.IntersectRay(Ray{row.m_origin, row.m_direction}), row.m_hit);
}

// Distances are in world units whatever the direction's length: StraightAtAFace has a direction of
// length 2 and still expects 4. MissingPastACorner is within BOX's x range for 2 to 4 steps of its
// direction but reaches z = −1 only after 5, so the two ranges never overlap.
INSTANTIATE_TEST_SUITE_P(
    Table, BoundsIntersectRayTest,
    testing::Values(RayCase{"StraightAtAFace", {0.0f, 1.0f, -5.0f}, {0.0f, 0.0f, 2.0f}, true, 4.0f},
                    RayCase{"Diagonal", {-3.0f, 1.0f, -3.0f}, {1.0f, 0.0f, 1.0f}, true, 2.0f * std::sqrt(2.0f)},
                    RayCase{"FromInsideIsZero", {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, true, 0.0f},
                    RayCase{"PointingAway", {0.0f, 1.0f, -5.0f}, {0.0f, 0.0f, -1.0f}, false, 0.0f},
                    RayCase{"PassingBeside", {3.0f, 1.0f, -5.0f}, {0.0f, 0.0f, 1.0f}, false, 0.0f},
                    RayCase{"GrazingAnEdge", {1.0f, 3.0f, -5.0f}, {0.0f, 0.0f, 1.0f}, true, 4.0f},
                    RayCase{"MissingPastACorner", {-3.0f, 1.0f, -1.5f}, {1.0f, 0.0f, 0.1f}, false, 0.0f}),
    kRowName);

} // namespace
} // namespace engine
