/*
 * Checks how a rectangle's size and position follow from its anchors, pivot, anchored position and
 * size delta, and which of these values stay fixed when something else changes. Most tests place
 * one child in a known parent, change one thing, and compare both the stored values and the
 * resolved rectangle with hand-worked numbers. Three frames of reference are in play: a rectangle
 * is given around its own pivot, a local position from the parent's pivot, and an anchored
 * position from the anchors. Mixing them up is the easiest way to get an expected value wrong.
 */
#include "engine/ui/RectTransform.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

// A parent rectangle of 400 × 300 around its centre, at (540, 960), and one child placed in it.
class RectTransformTest : public test::UiTestScene {
protected:
    RectTransformTest() {
        m_parent.SetSizeDelta({400.0f, 300.0f});
        m_parent.SetLocalPosition({540.0f, 960.0f, 0.0f});
    }

    // These values and the parent's size settle the placement. The size is the anchor span times
    // the parent's size, plus the size delta. The pivot lies at the point between the anchors that
    // the pivot fraction picks, plus the anchored position. For a width with anchors 0 to 1,
    // parent 400 and size delta -20, the size is 380.
    static void Place(RectTransform& a_rect, Vector2 a_anchorMin, Vector2 a_anchorMax, Vector2 a_pivot,
                      Vector2 a_anchored, Vector2 a_sizeDelta) {
        a_rect.SetAnchors(a_anchorMin, a_anchorMax);
        a_rect.SetPivot(a_pivot);
        a_rect.SetSizeDelta(a_sizeDelta);
        a_rect.SetAnchoredPosition(a_anchored);
    }

    // Declared before m_child, whose initialiser creates the child object through it.
    RectTransform& m_parent{EnsureRectTransform(CreateObject("Parent"))};
    RectTransform& m_child{EnsureRectTransform(m_parent.Object().CreateChild("Child"))};
};

struct PlacementCase {
    std::string m_name;
    Vector2 m_anchorMin;
    Vector2 m_anchorMax;
    Vector2 m_pivot;
    Vector2 m_anchored;
    Vector2 m_sizeDelta;
    // Measured from the child's own pivot, not from the parent: a pivot at the top-left gives a
    // rectangle that starts at x 0 and reaches down to y -50.
    Rect m_rect;
    Vector2 m_localPosition;
    // The child's lower-left corner measured from the lower anchor: the anchored position minus
    // the size delta times the pivot. m_offsetMax is the upper-right corner measured from the
    // upper anchor.
    Vector2 m_offsetMin;
    Vector2 m_offsetMax;
};

class RectPlacementTest : public RectTransformTest, public testing::WithParamInterface<PlacementCase> {};

// The parent's rectangle is (-200, -150, 400, 300); each row worked out by hand from it.
TEST_P(RectPlacementTest, ResolvesItsRectangleFromTheParent) {
    const PlacementCase& row = GetParam();
    Place(m_child, row.m_anchorMin, row.m_anchorMax, row.m_pivot, row.m_anchored, row.m_sizeDelta);
    EXPECT_TRUE(RectNear(m_child.GetRect(), row.m_rect));
    EXPECT_TRUE(Near(Vector2{m_child.LocalPosition().x, m_child.LocalPosition().y}, row.m_localPosition));
    EXPECT_TRUE(Near(m_child.AnchoredPosition(), row.m_anchored));
    EXPECT_TRUE(Near(m_child.OffsetMin(), row.m_offsetMin));
    EXPECT_TRUE(Near(m_child.OffsetMax(), row.m_offsetMax));
}

// Take StretchedAlongTheBottom: the width is 400 - 40 = 360, and the height is 60 because the
// anchors do not span the y axis. The pivot, half way along the bottom edge, is at (0 + 5, -150 +
// 10). The offsets spread the size delta around the anchored position: 5 + 20 = 25 on the left, 5
// - 20 = -15 on the right, and 10 and 70 upwards.
INSTANTIATE_TEST_SUITE_P(Table, RectPlacementTest,
                         testing::Values(PlacementCase{"FixedAtCentre",
                                                       {0.5f, 0.5f},
                                                       {0.5f, 0.5f},
                                                       {0.5f, 0.5f},
                                                       {10, 20},
                                                       {100, 50},
                                                       {-50, -25, 100, 50},
                                                       {10, 20},
                                                       {-40, -5},
                                                       {60, 45}},
                                         PlacementCase{"FixedAtTopLeft",
                                                       {0, 1},
                                                       {0, 1},
                                                       {0, 1},
                                                       {20, -30},
                                                       {100, 50},
                                                       {0, -50, 100, 50},
                                                       {-180, 120},
                                                       {20, -80},
                                                       {120, -30}},
                                         PlacementCase{"StretchedBothWays",
                                                       {0, 0},
                                                       {1, 1},
                                                       {0.5f, 0.5f},
                                                       {0, 0},
                                                       {-20, -40},
                                                       {-190, -130, 380, 260},
                                                       {0, 0},
                                                       {10, 20},
                                                       {-10, -20}},
                                         PlacementCase{"StretchedAlongTheBottom",
                                                       {0, 0},
                                                       {1, 0},
                                                       {0.5f, 0},
                                                       {5, 10},
                                                       {-40, 60},
                                                       {-180, 0, 360, 60},
                                                       {5, -140},
                                                       {25, 10},
                                                       {-15, 70}},
                                         PlacementCase{"StretchedWithCornerPivot",
                                                       {0.25f, 0},
                                                       {0.75f, 1},
                                                       {0, 0},
                                                       {0, 0},
                                                       {0, 0},
                                                       {0, 0, 200, 300},
                                                       {-100, -150},
                                                       {0, 0},
                                                       {0, 0}}),
                         kRowName);

TEST_F(RectTransformTest, OffsetsMoveOnlyTheirCorner) {
    Place(m_child, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Holding the other corner still takes a change to two values: the size delta becomes (-10,
    // -20) and the anchored position (5, 10), which leaves the upper offset at 5 - 10 / 2 = 0.
    m_child.SetOffsetMin({10.0f, 20.0f});
    m_child.SetOffsetMax({-30.0f, -40.0f});
    // Left and bottom edges 10 and 20 in, right and top 30 and 40 in: 360 × 240, centred at (-10, -10).
    EXPECT_TRUE(RectNear(m_child.GetRect(), {-180, -120, 360, 240}));
    EXPECT_TRUE(Near(m_child.SizeDelta(), {-40.0f, -60.0f}));
    EXPECT_TRUE(Near(m_child.AnchoredPosition(), {-10.0f, -10.0f}));
    EXPECT_TRUE(Near(m_child.OffsetMin(), {10.0f, 20.0f}));
    EXPECT_TRUE(Near(m_child.OffsetMax(), {-30.0f, -40.0f}));
}

TEST_F(RectTransformTest, NestedChildrenFollowWhenTheParentIsResized) {
    Place(m_child, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40});
    RectTransform& corner = EnsureRectTransform(m_child.Object().CreateChild("Corner"));
    // Anchored and pivoted at the top-right, so its position is also its own top-right corner. The
    // child reaches to (190, 130), and 10 in from there is (180, 120).
    Place(corner, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
    EXPECT_TRUE(Near(corner.LocalPosition(), {180.0f, 120.0f, 0.0f}));
    // Index 2 is the top-right corner and index 0 the bottom-left. With the parent at (540, 960),
    // the corner comes to (720, 1080).
    EXPECT_TRUE(Near(corner.GetWorldCorners()[2], {720.0f, 1080.0f, 0.0f}));

    // Only the parent is touched; the change has to pass through the child to the grandchild,
    // whose anchored position stays the same while its local position moves.
    m_parent.SetSizeDelta({600.0f, 500.0f});

    // The stretched child grows to 580 × 460; its top-right corner, and the corner box with it, move out.
    EXPECT_TRUE(RectNear(m_child.GetRect(), {-290, -230, 580, 460}));
    EXPECT_TRUE(Near(corner.AnchoredPosition(), {-10.0f, -10.0f}));
    EXPECT_TRUE(Near(corner.LocalPosition(), {280.0f, 220.0f, 0.0f}));
    EXPECT_TRUE(Near(corner.GetWorldCorners()[2], {820.0f, 1180.0f, 0.0f}));
}

TEST_F(RectTransformTest, ChangingAnchorsOrPivotKeepsTheAnchoredPosition) {
    Place(m_child, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50});
    // The anchored position is the value that is kept, so the object itself moves: from the
    // parent's bottom-left corner, -200 + 10 and -150 + 20.
    m_child.SetAnchors({0, 0}, {0, 0});
    EXPECT_TRUE(Near(m_child.AnchoredPosition(), {10.0f, 20.0f}));
    EXPECT_TRUE(Near(m_child.LocalPosition(), {-190.0f, -130.0f, 0.0f}));
    // Both anchors are at one point, so the pivot stays where it is and the box shifts around it:
    // its rectangle starts at (0, 0) instead of (-50, -25).
    m_child.SetPivot({0, 0});
    EXPECT_TRUE(Near(m_child.AnchoredPosition(), {10.0f, 20.0f}));
    EXPECT_TRUE(RectNear(m_child.GetRect(), {0, 0, 100, 50}));
}

TEST_F(RectTransformTest, MovingTheObjectMovesTheAnchoredPosition) {
    Place(m_child, {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50});
    // Setting the world position moves the pivot, and the anchored position has to be worked back
    // from it: -140 + 200 = 60 and 40 - 150 = -110.
    m_child.SetPosition({400.0f, 1000.0f, 0.0f});
    // World (400, 1000) is local (-140, 40) in the parent; the top-left anchor sits at (-200, 150).
    EXPECT_TRUE(Near(m_child.AnchoredPosition(), {60.0f, -110.0f}));
}

TEST_F(RectTransformTest, WorldCornersTakeTheParentsScaleAndRotation) {
    Place(m_child, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
    m_parent.SetLocalScale({2.0f, 2.0f, 1.0f});
    m_parent.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    const RectTransform::Corners corners = m_child.GetWorldCorners();
    // Bottom-left (-50, -25) doubled to (-100, -50), turned a quarter left to (50, -100).
    EXPECT_TRUE(Near(corners[0], {590.0f, 860.0f, 0.0f}, 1e-3f));
    // The index belongs to the box, not to the screen: the top-right (50, 25) becomes (100, 50),
    // then (-50, 100), and ends up left of corner 0.
    EXPECT_TRUE(Near(corners[2], {490.0f, 1060.0f, 0.0f}, 1e-3f));
}

struct SizeCase {
    std::string m_name;
    Vector2 m_anchorMin;
    Vector2 m_anchorMax;
    RectTransform::Axis m_axis;
    float m_size;
    Vector2 m_sizeDelta;
};

class SizeWithAnchorsTest : public RectTransformTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(SizeWithAnchorsTest, SizesTheAxisWithoutTouchingTheAnchors) {
    const SizeCase& row = GetParam();
    Place(m_child, row.m_anchorMin, row.m_anchorMax, {0.5f, 0.5f}, {0, 0}, {10, 10});
    // The starting size delta of 10 on both axes shows that the axis not named is left alone.
    m_child.SetSizeWithCurrentAnchors(row.m_axis, row.m_size);
    EXPECT_TRUE(Near(m_child.SizeDelta(), row.m_sizeDelta));
    EXPECT_FLOAT_EQ(m_child.GetRect().Size()[row.m_axis == RectTransform::Axis::Horizontal ? 0 : 1], row.m_size);
    EXPECT_TRUE(Near(m_child.AnchorMin(), row.m_anchorMin));
    EXPECT_TRUE(Near(m_child.AnchorMax(), row.m_anchorMax));
}

// The size delta is the wanted size less what the anchors already span: 120 - 0 for the fixed
// width, 120 - 400 = -280 for the stretched one, and 200 - 150 = 50 for anchors that cover half of
// 300.
INSTANTIATE_TEST_SUITE_P(
    Table, SizeWithAnchorsTest,
    testing::Values(SizeCase{"FixedWidth", {0.5f, 0.5f}, {0.5f, 0.5f}, RectTransform::Axis::Horizontal, 120, {120, 10}},
                    SizeCase{"StretchedWidth", {0, 0}, {1, 1}, RectTransform::Axis::Horizontal, 120, {-280, 10}},
                    SizeCase{
                        "HalfStretchedHeight", {0, 0.25f}, {1, 0.75f}, RectTransform::Axis::Vertical, 200, {10, 50}}),
    kRowName);

struct InsetCase {
    std::string m_name;
    RectTransform::Edge m_edge;
    Vector2 m_anchor;
    Vector2 m_anchored;
    Vector2 m_sizeDelta;
};

class InsetFromEdgeTest : public RectTransformTest, public testing::WithParamInterface<InsetCase> {};

TEST_P(InsetFromEdgeTest, AnchorsToTheEdgeAndInsetsFromIt) {
    const InsetCase& row = GetParam();
    Place(m_child, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    // The inset is to the near edge, while the anchored position is to the pivot, here the centre:
    // 20 + 80 / 2 = 60, negative from the right and top edges since it points inwards. The other
    // axis keeps its anchor of 0.5 and its size of 10.
    m_child.SetInsetAndSizeFromParentEdge(row.m_edge, 20.0f, 80.0f);
    EXPECT_TRUE(Near(m_child.AnchorMin(), row.m_anchor));
    EXPECT_TRUE(Near(m_child.AnchorMax(), row.m_anchor));
    EXPECT_TRUE(Near(m_child.AnchoredPosition(), row.m_anchored));
    EXPECT_TRUE(Near(m_child.SizeDelta(), row.m_sizeDelta));
}

INSTANTIATE_TEST_SUITE_P(Table, InsetFromEdgeTest,
                         testing::Values(InsetCase{"Left", RectTransform::Edge::Left, {0, 0.5f}, {60, 0}, {80, 10}},
                                         InsetCase{"Right", RectTransform::Edge::Right, {1, 0.5f}, {-60, 0}, {80, 10}},
                                         InsetCase{"Top", RectTransform::Edge::Top, {0.5f, 1}, {0, -60}, {10, 80}},
                                         InsetCase{
                                             "Bottom", RectTransform::Edge::Bottom, {0.5f, 0}, {0, 60}, {10, 80}}),
                         kRowName);

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPositionOrTheWorldPosition) {
    Place(m_child, {0, 0}, {0, 0}, {0, 0}, {30, 40}, {100, 50});
    RectTransform& other = EnsureRectTransform(CreateObject("Other"));
    other.SetSizeDelta({200.0f, 100.0f});
    other.SetLocalPosition({100.0f, 100.0f, 0.0f});

    // Without keeping the world position, the anchored (30, 40) is read against the new parent's
    // anchor: -100 + 30 and -50 + 40.
    ASSERT_TRUE(m_child.SetParent(&other, WorldPositionStays::No));
    // Bottom-left anchor of the new parent is (-100, -50).
    EXPECT_TRUE(Near(m_child.AnchoredPosition(), {30.0f, 40.0f}));
    EXPECT_TRUE(Near(m_child.LocalPosition(), {-70.0f, -10.0f, 0.0f}));

    // Taken before the move back, since afterwards there would be nothing to compare with. This
    // time the anchored position is what has to change.
    const Vector3 world = m_child.Position();
    ASSERT_TRUE(m_child.SetParent(&m_parent, WorldPositionStays::Yes));
    EXPECT_TRUE(Near(m_child.Position(), world));
    // World (30, 90) is local (-510, -870) in the old parent, whose bottom-left anchor is (-200, -150).
    EXPECT_TRUE(Near(m_child.AnchoredPosition(), {-310.0f, -720.0f}));
}

TEST_F(RectTransformTest, AnInstantiatedCopyKeepsItsAnchoredPlacementUnderANewParent) {
    SceneObject prototype("Badge");
    RectTransform& badge = prototype.ReplaceTransform<RectTransform>();
    Place(badge, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 40});

    // The prototype has no parent, so its corner anchors have nothing to refer to until the copy
    // is placed. The copy must carry over the anchored values, not a position, to land 10 in from
    // its new parent's corner.
    SceneObject& copy = Instantiate(prototype, &m_parent.Object());
    const RectTransform& placed = GetRectTransform(copy);
    EXPECT_TRUE(Near(placed.AnchoredPosition(), {-10.0f, -10.0f}));
    // The parent's top-right corner is (200, 150).
    EXPECT_TRUE(Near(placed.LocalPosition(), {190.0f, 140.0f, 0.0f}));
}

} // namespace
} // namespace engine::ui
