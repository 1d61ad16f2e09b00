/*
 * Checks the helpers that read and write the edges, size and anchors of a RectTransform. They
 * present edges as insets from the anchors, positive inwards, while the transform stores offsets
 * that grow to the right and upwards, so right and top change sign. Each test starts from a child
 * exactly covering its parent, changes it through the helpers and compares the offsets or the
 * size.
 */
#include "frame/graphics/ZVKRectTransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"

namespace frame {
namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using Rect = ZVKRectTransformExtensions;

// A 400 × 200 parent with a child stretched over it, inset by the offsets of each test.
class ZVKRectTransformExtensionsTest : public testing::Test {
protected:
    // With anchors on opposite corners the size delta is added to the parent's size, so zero makes
    // the child 400 by 200.
    ZVKRectTransformExtensionsTest() {
        m_parent.SetSizeDelta({400.0f, 200.0f});
        m_child.SetAnchors(Vector2{0.0f, 0.0f}, Vector2{1.0f, 1.0f});
        m_child.SetSizeDelta({0.0f, 0.0f});
    }

    engine::Runtime m_runtime;
    // In place before the objects below are created, as members are initialised in this order.
    engine::RuntimeScope m_scope{m_runtime};
    engine::SceneObject& m_parentObject{engine::ui::CreateUiObject("List")};
    RectTransform& m_parent{engine::ui::GetRectTransform(m_parentObject)};
    RectTransform& m_child{engine::ui::GetRectTransform(engine::ui::CreateUiObject("Row", &m_parentObject))};
};

TEST_F(ZVKRectTransformExtensionsTest, EdgesAreInsetsFromTheAnchorsOnEverySide) {
    // Rect is the alias for the helper class here, not a rectangle type.
    Rect::SetLeft(m_child, 10.0f);
    Rect::SetRight(m_child, 20.0f);
    Rect::SetTop(m_child, 30.0f);

    EXPECT_EQ(m_child.OffsetMin(), (Vector2{10.0f, 0.0f}));
    // Insets of 20 and 30 are stored as -20 and -30, because the upper right corner moves left and
    // down.
    EXPECT_EQ(m_child.OffsetMax(), (Vector2{-20.0f, -30.0f}));
    EXPECT_FLOAT_EQ(Rect::GetLeft(m_child), 10.0f);
    EXPECT_FLOAT_EQ(Rect::GetRight(m_child), 20.0f);
    EXPECT_FLOAT_EQ(Rect::GetTop(m_child), 30.0f);
    EXPECT_FLOAT_EQ(Rect::GetBottom(m_child), 0.0f);
    // 400 - 10 - 20 = 370 and 200 - 30 - 0 = 170.
    EXPECT_EQ(Rect::GetSize(m_child), (Vector2{370.0f, 170.0f}));
    EXPECT_FLOAT_EQ(Rect::GetWidth(m_child), 370.0f);
    EXPECT_FLOAT_EQ(Rect::GetHeight(m_child), 170.0f);
}

TEST_F(ZVKRectTransformExtensionsTest, SetSizeAroundACentredPivotMovesBothSidesEqually) {
    // The size grows by 20 and 40. The pivot is in the middle, so half of each goes to either
    // side: 10 left and right, 20 below and above.
    RectTransform& grown = Rect::SetSize(m_child, {420.0f, 240.0f});

    EXPECT_EQ(&grown, &m_child);
    EXPECT_EQ(m_child.OffsetMin(), (Vector2{-10.0f, -20.0f}));
    EXPECT_EQ(m_child.OffsetMax(), (Vector2{10.0f, 20.0f}));
    EXPECT_EQ(Rect::GetSize(m_child), (Vector2{420.0f, 240.0f}));
}

TEST_F(ZVKRectTransformExtensionsTest, SetSizeAroundABottomLeftPivotMovesOnlyTheRightAndTopEdges) {
    m_child.SetPivot({0.0f, 0.0f});

    Rect::SetSize(m_child, {300.0f, 250.0f});

    // The pivot corner stays put and the far corner takes the whole change: 300 - 400 = -100 and
    // 250 - 200 = 50.
    EXPECT_EQ(m_child.OffsetMin(), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(m_child.OffsetMax(), (Vector2{-100.0f, 50.0f}));
}

TEST_F(ZVKRectTransformExtensionsTest, SetWidthAndSetHeightKeepTheOtherSide) {
    Rect::SetWidth(m_child, 100.0f);
    EXPECT_EQ(Rect::GetSize(m_child), (Vector2{100.0f, 200.0f}));

    // Follows on from the width set above, so the 100 must survive this call.
    Rect::SetHeight(m_child, 50.0f);
    EXPECT_EQ(Rect::GetSize(m_child), (Vector2{100.0f, 50.0f}));
}

TEST_F(ZVKRectTransformExtensionsTest, SetAnchorsPutsBothAnchorsOnThePoint) {
    // The upper left corner of the parent; the stretched anchors collapse into one point.
    Rect::SetAnchors(m_child, {0.0f, 1.0f});

    EXPECT_EQ(m_child.AnchorMin(), (Vector2{0.0f, 1.0f}));
    EXPECT_EQ(m_child.AnchorMax(), (Vector2{0.0f, 1.0f}));
}

} // namespace
} // namespace frame
