#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

// A 400 × 600 list at (100, 100) scrolling a 400 × 1800 content vertically; the content's top starts at
// the list's top, so 1200 units are hidden below.
class ScrollRectTest : public test::UiTestScene {
protected:
    ScrollRectTest() {
        m_content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        m_content.SetPivot({0.5f, 1.0f});
        m_content.SetSizeDelta({0.0f, 1800.0f});
        m_content.SetAnchoredPosition(Vector2::Zero());
        m_scroll.SetContent(&m_content);
        m_scroll.SetHorizontal(false);
        m_scroll.OnValueChanged().AddListener([this](Vector2 a_position) { m_positions.push_back(a_position.y); });
        m_eventSystem.SetPixelDragThreshold(10);
    }

    [[nodiscard]] float ContentY() const { return m_content.AnchoredPosition().y; }

    // Before the list: its listener writes here until the scene goes.
    std::vector<float> m_positions;
    SceneObject& m_canvas{MakeCanvas("Canvas")};
    SceneObject& m_list{MakeImage(m_canvas, "List", {100, 100, 400, 600}).Object()};
    ScrollRect& m_scroll{m_list.AddComponent<ScrollRect>()};
    RectTransform& m_content{EnsureRectTransform(CreateUiObject("Content", &m_list))};
};

TEST_F(ScrollRectTest, TheNormalisedPositionReadsAndSetsTheContentPlace) {
    EXPECT_FLOAT_EQ(m_scroll.VerticalNormalizedPosition(), 1.0f);
    m_scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ContentY(), 1200.0f, 1e-3f);
    m_scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentY(), 600.0f, 1e-3f);
    EXPECT_NEAR(m_scroll.VerticalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewReadsByTheSideThatSticksOut) {
    m_content.SetSizeDelta({0.0f, 300.0f});
    EXPECT_FLOAT_EQ(m_scroll.VerticalNormalizedPosition(), 0.0f);
    m_content.SetAnchoredPosition({0.0f, -400.0f}); // pushed below the view's bottom
    EXPECT_FLOAT_EQ(m_scroll.VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    Press({300, 400});
    MoveTo({300, 420}); // past the threshold: the drag starts here
    MoveTo({300, 520});
    EXPECT_TRUE(m_scroll.IsDragging());
    EXPECT_NEAR(ContentY(), 100.0f, 1e-3f);
    ASSERT_FALSE(m_positions.empty());
    EXPECT_NEAR(m_positions.back(), 1100.0f / 1200.0f, 1e-4f);
    Release();
    EXPECT_FALSE(m_scroll.IsDragging());
}

TEST_F(ScrollRectTest, AnElasticListStretchesPastItsEdgeAndSpringsBack) {
    m_scroll.SetInertia(false);
    Press({300, 400});
    MoveTo({300, 380});
    MoveTo({300, 280}); // 100 down from where the drag began, past the top edge
    // Rubber-banded: (1 − 1 / (100 × 0.55 / 600 + 1)) × 600 = 50.38 of the 100.
    EXPECT_NEAR(ContentY(), -50.3817f, 1e-3f);
    Release();
    m_runtime.RunFrames(10);
    EXPECT_GT(ContentY(), -10.0f);
    // The spring's last stretch is slow: below one unit per second it restarts from rest every frame.
    m_runtime.RunFrames(110);
    EXPECT_NEAR(ContentY(), 0.0f, 1e-2f);
    EXPECT_FLOAT_EQ(m_scroll.Velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, AClampedListStopsAtItsEdge) {
    m_scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    Press({300, 400});
    MoveTo({300, 380});
    MoveTo({300, 280});
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
    Release();
}

TEST_F(ScrollRectTest, AFlingCoastsAndSlowsDown) {
    Press({300, 300});
    for (float y = 320.0f; y <= 520.0f; y += 50.0f)
        MoveTo({300, y});
    Release();
    const float released = ContentY();
    const float speed = m_scroll.Velocity().y;
    ASSERT_GT(speed, 1000.0f);
    m_runtime.Step();
    EXPECT_GT(ContentY(), released);
    EXPECT_LT(m_scroll.Velocity().y, speed);
    // The content's speed keeps 0.135 of itself per second: after a second it is that share.
    m_runtime.RunFrames(59);
    EXPECT_NEAR(m_scroll.Velocity().y, speed * 0.135f, speed * 0.01f);
    m_scroll.StopMovement();
    EXPECT_FLOAT_EQ(m_scroll.Velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, DraggingFromAButtonInsideScrollsAndDoesNotClickIt) {
    m_scroll.SetInertia(false);
    Button& row = MakeButton(m_content.Object(), "Row", {100, 600, 400, 100});
    int clicks = 0;
    row.OnClick().AddListener([&clicks] { ++clicks; });
    Press({300, 650});
    MoveTo({300, 670});
    MoveTo({300, 750});
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(ContentY(), 80.0f, 1e-3f);
    EXPECT_EQ(row.CurrentSelectionState(), Selectable::SelectionState::Selected);

    Tap({300, 650 + 80});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, AScrollbarFollowsTheContentAndMovesIt) {
    SceneObject& barObject = MakeImage(m_canvas, "Bar", {500, 100, 20, 600}).Object();
    Scrollbar& bar = barObject.AddComponent<Scrollbar>();
    RectTransform& handle = EnsureRectTransform(CreateUiObject("Handle", &barObject));
    bar.SetHandleRect(&handle);
    bar.SetDirection(SliderDirection::BottomToTop);
    m_scroll.SetVerticalScrollbar(&bar);
    m_runtime.Step();
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
    // The view shows a third of the content.
    EXPECT_NEAR(bar.Size(), 1.0f / 3.0f, 1e-5f);

    bar.SetValue(0.25f);
    EXPECT_NEAR(ContentY(), 900.0f, 1e-3f);
}

} // namespace
} // namespace engine::ui
