/*
 * Checks a rectangle type's edge setters, moves and resizes, construction, point and overlap
 * tests, and its mapping to and from normalized coordinates. A rectangle is built from x, y, width
 * and height, so the far edges are sums and most expectations here follow from that. Containment
 * and overlap are table-driven: a row struct feeds one parameterized body, and kRowName names the
 * rows.
 */
#include "engine/math/Rect.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

// Each setter works on the result of the one before, so the order matters. The opposite edge stays
// put and the size absorbs the move: the right edge is at 40, so moving the left one from 10 to 0
// widens 30 to 40.
TEST(RectTest, EdgeSettersMoveOnlyThatEdge) {
    Rect rect{10.0f, 20.0f, 30.0f, 40.0f};
    rect.SetXMin(0.0f);
    EXPECT_EQ(rect, Rect(0.0f, 20.0f, 40.0f, 40.0f));
    rect.SetXMax(50.0f);
    EXPECT_EQ(rect, Rect(0.0f, 20.0f, 50.0f, 40.0f));
    rect.SetYMin(30.0f);
    EXPECT_EQ(rect, Rect(0.0f, 30.0f, 50.0f, 30.0f));
    rect.SetYMax(100.0f);
    EXPECT_EQ(rect, Rect(0.0f, 30.0f, 50.0f, 70.0f));
}

TEST(RectTest, CentreAndPositionMoveTheRectKeepingItsSize) {
    Rect rect{0.0f, 0.0f, 4.0f, 2.0f};
    EXPECT_EQ(rect.Center(), Vector2(2.0f, 1.0f));
    // Half the size is (2, 1), so a centre of (10, 10) puts the corner at (8, 9).
    rect.SetCenter({10.0f, 10.0f});
    EXPECT_EQ(rect, Rect(8.0f, 9.0f, 4.0f, 2.0f));
    rect.SetPosition({1.0f, 1.0f});
    EXPECT_EQ(rect.Size(), Vector2(4.0f, 2.0f));
    // Resizing holds the minimum corner and moves the maximum one: 1 + 6 = 7.
    rect.SetSize({6.0f, 6.0f});
    EXPECT_EQ(rect.Position(), Vector2(1.0f, 1.0f));
    EXPECT_EQ(rect.Max(), Vector2(7.0f, 7.0f));
}

TEST(RectTest, MinMaxRectAndTheTwoPairConstructorAgree) {
    // The size is maximum minus minimum: 4 - 1 = 3 and 8 - 2 = 6.
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 4.0f, 8.0f), Rect(Vector2(1.0f, 2.0f), Vector2(3.0f, 6.0f)));
    EXPECT_EQ(Rect::Zero(), Rect());
}

struct ContainsCase {
    std::string_view m_name;
    Vector2 m_point;
    bool m_expected;
};

class RectContainsTest : public testing::TestWithParam<ContainsCase> {};

// With the maximum edges left out, a point on the border between two adjoining rectangles belongs
// to just one of them.
TEST_P(RectContainsTest, IncludesTheMinimumEdgesOnly) {
    const ContainsCase& row = GetParam();
    EXPECT_EQ(Rect(0.0f, 0.0f, 10.0f, 5.0f).Contains(row.m_point), row.m_expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RectContainsTest,
                         testing::Values(ContainsCase{"Inside", {5.0f, 2.0f}, true},
                                         ContainsCase{"MinimumCorner", {0.0f, 0.0f}, true},
                                         ContainsCase{"MaximumXEdge", {10.0f, 2.0f}, false},
                                         ContainsCase{"MaximumYEdge", {5.0f, 5.0f}, false},
                                         ContainsCase{"Left", {-0.1f, 2.0f}, false},
                                         ContainsCase{"Above", {5.0f, 6.0f}, false}),
                         kRowName);

// The minimum edge is 10 and the maximum edge 5. A check that sorted the edges first would accept
// 7.
TEST(RectTest, NegativeSizeContainsNothing) {
    EXPECT_FALSE(Rect(10.0f, 10.0f, -5.0f, -5.0f).Contains({7.0f, 7.0f}));
}

struct OverlapCase {
    std::string_view m_name;
    Rect m_other;
    bool m_expected;
};

class RectOverlapsTest : public testing::TestWithParam<OverlapCase> {};

// Both directions are asked because overlap must not depend on which rectangle is the receiver.
TEST_P(RectOverlapsTest, NeedsASharedArea) {
    const OverlapCase& row = GetParam();
    const Rect rect{0.0f, 0.0f, 10.0f, 10.0f};
    EXPECT_EQ(rect.Overlaps(row.m_other), row.m_expected);
    EXPECT_EQ(row.m_other.Overlaps(rect), row.m_expected);
}

// TouchingEdge starts at x = 10, where the first rectangle ends, so the shared width is zero.
// OnlyXRangesMeet shares x from 5 to 10 but starts at y = 20, so one axis alone is not enough.
INSTANTIATE_TEST_SUITE_P(Table, RectOverlapsTest,
                         testing::Values(OverlapCase{"Crossing", {5.0f, 5.0f, 10.0f, 10.0f}, true},
                                         OverlapCase{"Inside", {2.0f, 2.0f, 1.0f, 1.0f}, true},
                                         OverlapCase{"TouchingEdge", {10.0f, 0.0f, 5.0f, 10.0f}, false},
                                         OverlapCase{"Apart", {20.0f, 20.0f, 1.0f, 1.0f}, false},
                                         OverlapCase{"OnlyXRangesMeet", {5.0f, 20.0f, 10.0f, 10.0f}, false}),
                         kRowName);

TEST(RectTest, NormalizedCoordinatesMapBothWaysAndClamp) {
    const Rect rect{100.0f, 50.0f, 200.0f, 100.0f};
    EXPECT_EQ(Rect::NormalizedToPoint(rect, {0.5f, 0.25f}), Vector2(200.0f, 75.0f));
    // The inputs clamp to (1, 0) before mapping, which gives 100 + 200 and 50 + 0.
    EXPECT_EQ(Rect::NormalizedToPoint(rect, {2.0f, -1.0f}), Vector2(300.0f, 50.0f));
    // (150 - 100) / 200 = 0.25 and (150 - 50) / 100 = 1. In the next check x = 0 lies left of the
    // rectangle and clamps to 0.
    EXPECT_EQ(Rect::PointToNormalized(rect, {150.0f, 150.0f}), Vector2(0.25f, 1.0f));
    EXPECT_EQ(Rect::PointToNormalized(rect, {0.0f, 100.0f}), Vector2(0.0f, 0.5f));
}

} // namespace
} // namespace engine
