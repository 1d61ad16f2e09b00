/*
 * Checks how a canvas scale is computed and what it does to layout. The table asks a scaler with
 * no canvas for its factor, with screen size and density passed in, so the arithmetic is tested
 * alone. The ScaledCanvasTest cases then attach a scaler to a real canvas on a 1080 × 1920 screen
 * and follow the factor into the root rectangle and its children. A changed setting reaches the
 * canvas at the next canvas update, so these tests force one or step the runtime before they read.
 */
#include "engine/ui/CanvasScaler.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

// Each row fills in every setting, including those its mode ignores. The constant factor of 2 is
// set for all rows too, so a mode that wrongly used it would miss its expected value.
struct ScalingCase {
    std::string m_name;
    CanvasScaler::ScaleMode m_mode;
    CanvasScaler::ScreenMatchMode m_match;
    float m_matchWidthOrHeight;
    float m_dpi;
    float m_expected;
};

class CanvasScalingTest : public testing::TestWithParam<ScalingCase> {};

// A 1080 × 2340 screen against a 750 × 1334 reference: 1.44 times as wide, 1.754123 times as tall.
TEST_P(CanvasScalingTest, ComputesTheScaleFactor) {
    const ScalingCase& row = GetParam();
    CanvasScaler scaler;
    scaler.SetUiScaleMode(row.m_mode);
    scaler.SetScaleFactor(2.0f);
    scaler.SetReferenceResolution({750.0f, 1334.0f});
    scaler.SetScreenMatchMode(row.m_match);
    scaler.SetMatchWidthOrHeight(row.m_matchWidthOrHeight);
    EXPECT_NEAR(scaler.ScalingFor({1080.0f, 2340.0f}, row.m_dpi).m_scaleFactor, row.m_expected, 1e-4f);
}

using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;
// Expand takes the smaller of the two ratios and Shrink the larger. Physical size divides the
// density by 72 points per inch, 480 / 72 = 6.67, and a density of 0 falls back to 96.
INSTANTIATE_TEST_SUITE_P(
    Table, CanvasScalingTest,
    testing::Values(
        ScalingCase{"ConstantPixelSize", Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, 480, 2.0f},
        ScalingCase{"MatchWidth", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, 480, 1.44f},
        ScalingCase{"MatchHeight", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, 480, 1.754123f},
        // Halfway in log space: the geometric mean of the two ratios.
        ScalingCase{"MatchHalfway", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, 480, 1.589320f},
        ScalingCase{"Expand", Mode::ScaleWithScreenSize, Match::Expand, 0, 480, 1.44f},
        ScalingCase{"Shrink", Mode::ScaleWithScreenSize, Match::Shrink, 0, 480, 1.754123f},
        ScalingCase{"PhysicalPoints", Mode::ConstantPhysicalSize, Match::MatchWidthOrHeight, 0, 480, 480.0f / 72.0f},
        ScalingCase{"PhysicalWithoutDensity", Mode::ConstantPhysicalSize, Match::MatchWidthOrHeight, 0, 0,
                    96.0f / 72.0f}),
    kRowName);

// The constructor body runs after the members below exist, so the canvas is ready to take the
// scaler. The match setting is left at its default, which follows the width.
class ScaledCanvasTest : public test::UiTestScene {
protected:
    ScaledCanvasTest() {
        CanvasScaler& scaler = m_canvasObject.AddComponent<CanvasScaler>();
        scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({750.0f, 1334.0f});
        Canvas::ForceUpdateCanvases();
    }

    // Must stay above m_canvas, which is looked up on this object.
    SceneObject& m_canvasObject{MakeCanvas("Canvas")};
    Canvas& m_canvas{*m_canvasObject.GetComponent<Canvas>()};
};

TEST_F(ScaledCanvasTest, TheRootRectangleIsTheScreenOverTheScale) {
    // 1080 / 750 = 1.44 when matching the width.
    EXPECT_NEAR(m_canvas.ScaleFactor(), 1.44f, 1e-5f);
    const RectTransform& root = GetRectTransform(m_canvasObject);
    // The screen's 1080 × 1920 divided by 1.44 is 750 × 1333.33, measured from a pivot in the
    // centre.
    EXPECT_TRUE(RectNear(root.GetRect(), {-375.0f, -666.6667f, 750.0f, 1333.3334f}));
    EXPECT_TRUE(Near(root.Position(), {540.0f, 960.0f, 0.0f}));
    EXPECT_TRUE(Near(root.LocalScale(), {1.44f, 1.44f, 1.44f}));
}

TEST_F(ScaledCanvasTest, ChildrenAreLaidOutInCanvasUnitsAndLandInScreenPixels) {
    RectTransform& badge = EnsureRectTransform(CreateUiObject("Badge", &m_canvasObject));
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetSizeDelta({100.0f, 50.0f});
    badge.SetAnchoredPosition({-20.0f, -20.0f});
    // 20 canvas units from the top-right corner are 28.8 pixels; 100 × 50 units are 144 × 72 pixels.
    const RectTransform::Corners corners = badge.GetWorldCorners();
    // Corner 2 is the top right: 1080 - 28.8 and 1920 - 28.8. Corner 0, the bottom left, lies a
    // further 144 and 72 pixels in.
    EXPECT_TRUE(Near(corners[2], {1051.2f, 1891.2f, 0.0f}, 1e-3f));
    EXPECT_TRUE(Near(corners[0], {907.2f, 1819.2f, 0.0f}, 1e-3f));
}

TEST_F(ScaledCanvasTest, ARescaleMovesAnchoredChildrenWithTheCanvasEdges) {
    RectTransform& badge = EnsureRectTransform(CreateUiObject("Badge", &m_canvasObject));
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetAnchoredPosition({0.0f, 0.0f});
    // The factor changes just from 1.44 to about 1.43928, hence the tight tolerance below. Had the
    // root kept its old 750 units of width, the corner would land near x = 1079.73, outside the
    // 0.01 allowed.
    m_canvasObject.GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1.0f);
    m_runtime.Step();
    // Matching the height: 1920 / 1334; the corner stays on the screen's corner.
    EXPECT_NEAR(m_canvas.ScaleFactor(), 1920.0f / 1334.0f, 1e-5f);
    // This corner is also the badge's pivot, so the result doesn't depend on its size, which the
    // test never sets.
    EXPECT_TRUE(Near(badge.GetWorldCorners()[2], {1080.0f, 1920.0f, 0.0f}, 1e-2f));
}

TEST_F(ScaledCanvasTest, DisablingTheScalerPutsTheCanvasBackAtOne) {
    m_canvasObject.GetComponent<CanvasScaler>()->SetEnabled(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(m_canvas.ScaleFactor(), 1.0f);
    // At a factor of 1 a canvas unit is one pixel, so the rectangle is the whole screen around its
    // centre.
    EXPECT_TRUE(RectNear(GetRectTransform(m_canvasObject).GetRect(), {-540, -960, 1080, 1920}));
}

} // namespace
} // namespace engine::ui
