/*
 * Checks the conversions between screen points and rectangles in two settings: an overlay canvas,
 * where no camera is passed and world units are screen pixels, and a canvas drawn through a
 * camera, which has to be passed to each call. Both settings run the same kind of table, giving a
 * screen point, its expected local point and whether the rectangle contains it. Local points are
 * measured from the rectangle's pivot, so the overlay box counts from its corner and the camera
 * box from its centre.
 */
#include "engine/ui/RectTransformUtility.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

struct ScreenPointCase {
    std::string m_name;
    Vector2 m_screen;
    bool m_inside;
    Vector2 m_local;
};

// A 300 × 100 box at (100, 200) on an overlay canvas, its pivot at its bottom-left corner.
class OverlayPointTest : public test::UiTestScene, public testing::WithParamInterface<ScreenPointCase> {
protected:
    SceneObject& m_canvas{MakeCanvas("Canvas")};
    RectTransform& m_box{GetRectTransform(MakeBox(m_canvas, "Box", {100, 200, 300, 100}))};
};

TEST_P(OverlayPointTest, MapsScreenPointsIntoTheRectangle) {
    const ScreenPointCase& row = GetParam();
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(m_box, row.m_screen);
    // A point outside the box still has a local position, as the Outside row shows, so an empty
    // result would be a failure for any row.
    ASSERT_TRUE(local.has_value());
    EXPECT_TRUE(Near(*local, row.m_local));
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(m_box, row.m_screen), row.m_inside);
}

// The left and bottom edges belong to the box and the right and top ones do not, so two boxes that
// share an edge never both contain a point on it. The right edge is at 100 + 300 = 400.
INSTANTIATE_TEST_SUITE_P(Table, OverlayPointTest,
                         testing::Values(ScreenPointCase{"Inside", {150, 250}, true, {50, 50}},
                                         ScreenPointCase{"BottomLeftCorner", {100, 200}, true, {0, 0}},
                                         ScreenPointCase{"RightEdge", {400, 250}, false, {300, 50}},
                                         ScreenPointCase{"TopEdge", {150, 300}, false, {50, 100}},
                                         ScreenPointCase{"Outside", {50, 50}, false, {-50, -150}}),
                         kRowName);

// A zero scale cannot be undone to find a local point. The first point is the pivot, which stays
// on the flattened box, and even that must not count as inside. GetParam may not be called here,
// as a TEST_F has no parameter.
TEST_F(OverlayPointTest, ABoxScaledFlatContainsNoPoint) {
    for (const Vector3 scale : {Vector3(1.0f, 0.0f, 1.0f), Vector3(0.0f, 1.0f, 1.0f)}) {
        m_box.SetLocalScale(scale);
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(m_box, {100, 200}));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(m_box, {150, 250}));
    }
}

TEST_F(OverlayPointTest, TheScreenRectangleIsWhereTheBoxLies) {
    EXPECT_TRUE(RectNear(RectTransformUtility::ScreenRectangle(m_box), {100, 200, 300, 100}));
    EXPECT_TRUE(Near(RectTransformUtility::WorldToScreenPoint(m_box.GetWorldCorners()[2]), {400.0f, 300.0f}));
}

// A camera at the origin looking along +Z with a 60° view, its canvas 10 units in front.
class CameraPointTest : public test::UiTestScene, public testing::WithParamInterface<ScreenPointCase> {
protected:
    CameraPointTest() {
        Canvas& canvas = *m_canvasObject.GetComponent<Canvas>();
        canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas.SetPlaneDistance(10.0f);
        canvas.SetWorldCamera(&m_camera);
        m_box.SetSizeDelta({200.0f, 200.0f});
    }

    // The camera and canvas are declared first because the box is created under the canvas, and
    // the constructor body links all three.
    Camera& m_camera{CreateObject("Main Camera").AddComponent<Camera>()};
    SceneObject& m_canvasObject{MakeCanvas("Canvas")};
    RectTransform& m_box{EnsureRectTransform(CreateUiObject("Box", &m_canvasObject))};
};

TEST_P(CameraPointTest, MapsScreenPointsThroughTheCamera) {
    const ScreenPointCase& row = GetParam();
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(m_box, row.m_screen, &m_camera);
    ASSERT_TRUE(local.has_value());
    // The tolerance is wider than for the overlay, as the point passes through the projection and
    // back. The rows beside the edge at 640 stand a whole pixel off it, so rounding cannot change
    // their answer.
    EXPECT_TRUE(Near(*local, row.m_local, 1e-2f));
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(m_box, row.m_screen, &m_camera), row.m_inside);
}

// The canvas fills the view, so a canvas unit is a screen pixel: the centred box covers (440..640, 860..1060).
INSTANTIATE_TEST_SUITE_P(Table, CameraPointTest,
                         testing::Values(ScreenPointCase{"Centre", {540, 960}, true, {0, 0}},
                                         ScreenPointCase{"OffCentre", {600, 1000}, true, {60, 40}},
                                         ScreenPointCase{"JustInside", {639, 960}, true, {99, 0}},
                                         ScreenPointCase{"JustOutside", {641, 960}, false, {101, 0}}),
                         kRowName);

TEST_F(CameraPointTest, TheCanvasFacesTheCameraAtThePlaneDistance) {
    const RectTransform& canvas = GetRectTransform(m_canvasObject);
    EXPECT_TRUE(Near(canvas.Position(), {0.0f, 0.0f, 10.0f}));
    EXPECT_TRUE(RectNear(canvas.GetRect(), {-540, -960, 1080, 1920}));
    // The view is 2 × 10 × tan 30° high at the plane, over 1920 canvas units.
    EXPECT_NEAR(canvas.LocalScale().x, 2.0f * 10.0f * std::tan(30.0f * Mathf::Deg2Rad) / 1920.0f, 1e-7f);
    EXPECT_TRUE(Near(RectTransformUtility::WorldToScreenPoint(m_box.GetWorldCorners()[2], &m_camera), {640.0f, 1060.0f},
                     1e-2f));
}

} // namespace
} // namespace engine::ui
