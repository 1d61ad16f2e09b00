/*
 * Checks through the scene runtime that a root canvas keeps its rectangle, position and scale in
 * line with the screen size, its own scale factor and a scaler on the same object. Each test steps
 * the runtime once so that the canvas has been placed, changes something and steps again, so the
 * second placement depends on the change being noticed. The expected numbers start from a screen
 * of 1080 by 1920 pixels.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/render/RenderSurface.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

// A root canvas is placed again only when something it is placed by changes; these check that every such
// change still reaches it.
class CanvasPlacementTest : public test::UiTestScene {
protected:
    [[nodiscard]] const RectTransform& Root() const { return GetRectTransform(m_canvasObject); }

    // Declared before m_canvas, whose initialiser reads it: members are initialised in the order
    // they are declared.
    SceneObject& m_canvasObject{MakeCanvas("Canvas")};
    Canvas& m_canvas{*m_canvasObject.GetComponent<Canvas>()};
};

TEST_F(CanvasPlacementTest, ARectangleMovedByHandIsPutBackAtTheNextUpdate) {
    RectTransform& root = GetRectTransform(m_canvasObject);
    m_runtime.Step();
    root.SetAnchoredPosition({12.0f, 34.0f});
    root.SetLocalScale({2.0f, 2.0f, 2.0f});
    m_runtime.Step();
    EXPECT_TRUE(Near(root.Position(), {540.0f, 960.0f, 0.0f}));
    EXPECT_TRUE(Near(root.LocalScale(), Vector3::One()));
    EXPECT_TRUE(RectNear(root.GetRect(), {-540, -960, 1080, 1920}));
}

TEST_F(CanvasPlacementTest, FollowsTheScreenSize) {
    m_runtime.Step();
    RenderSurface::SetSize(720, 1280);
    m_runtime.Step();
    // The rectangle is measured from the centre of the canvas, so its corner lies at minus half
    // the size: −720 / 2 and −1280 / 2.
    EXPECT_TRUE(RectNear(Root().GetRect(), {-360, -640, 720, 1280}));
    EXPECT_TRUE(Near(Root().Position(), {360.0f, 640.0f, 0.0f}));
}

TEST_F(CanvasPlacementTest, FollowsItsOwnScaleFactor) {
    m_runtime.Step();
    m_canvas.SetScaleFactor(2.0f);
    m_runtime.Step();
    // A scale of 2 halves the units that fit: 1080 / 2 = 540 and 1920 / 2 = 960.
    EXPECT_TRUE(RectNear(Root().GetRect(), {-270, -480, 540, 960}));
    EXPECT_TRUE(Near(Root().LocalScale(), {2.0f, 2.0f, 2.0f}));
}

TEST_F(CanvasPlacementTest, FollowsAScalerAddedRemovedOrChanged) {
    m_runtime.Step();
    CanvasScaler& scaler = m_canvasObject.AddComponent<CanvasScaler>();
    scaler.SetScaleFactor(3.0f);
    m_runtime.Step();
    EXPECT_FLOAT_EQ(m_canvas.ScaleFactor(), 3.0f);
    scaler.SetScaleFactor(4.0f);
    m_runtime.Step();
    EXPECT_FLOAT_EQ(m_canvas.ScaleFactor(), 4.0f);
    m_runtime.DestroyImmediate(scaler);
    m_runtime.Step();
    // Without a scaler the factor goes back to 1 and does not stay at the 4 set last.
    EXPECT_FLOAT_EQ(m_canvas.ScaleFactor(), 1.0f);
    // A new scaler whose settings match none placed before takes over.
    m_canvasObject.AddComponent<CanvasScaler>().SetScaleFactor(4.0f);
    m_runtime.Step();
    EXPECT_FLOAT_EQ(m_canvas.ScaleFactor(), 4.0f);
    EXPECT_TRUE(RectNear(Root().GetRect(), {-135, -240, 270, 480}));
}

TEST_F(CanvasPlacementTest, UnderAParentItFollowsThatParentsMoves) {
    SceneObject& holder = CreateObject("Holder");
    m_canvasObject.SetParent(&holder);
    m_runtime.Step();
    holder.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    m_runtime.Step();
    // Had the canvas simply been carried along by its parent, x would now be 640.
    EXPECT_TRUE(Near(Root().Position(), {540.0f, 960.0f, 0.0f}));
}

} // namespace
} // namespace engine::ui
