/*
 * Verifies the camera mathematics without a runtime: a CameraView is built directly from position,
 * rotation, lens and pixel rect. Conversions between world, viewport and screen are compared with
 * hand-computed points, with their own inverses and with the projection matrices. Later tests
 * cover clipping of the pixel rect, rays through screen points, and a sphere cast along such a
 * ray. Throughout, the z of a screen or viewport point is the depth along the view direction.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {
namespace {

constexpr float SCREEN_WIDTH = 1080.0f;
constexpr float SCREEN_HEIGHT = 1920.0f;
// The 60 degrees are the vertical angle. The horizontal extent follows from the aspect, 1080 /
// 1920 = 0.5625.
const CameraLens PORTRAIT_LENS{60.0f, SCREEN_WIDTH / SCREEN_HEIGHT, 0.3f, 1000.0f};
const Rect FULL_SCREEN{0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT};
// Tangent of half the vertical angle: at depth d the view reaches d * TAN30 above and below its
// axis, and 0.5625 times that to either side.
const float TAN30 = std::tan(30.0f * Mathf::Deg2Rad);

// One metre up, looking along world +X: screen right is world −Z.
CameraView TurnedCamera() {
    return CameraView{{0.0f, 1.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), PORTRAIT_LENS, FULL_SCREEN};
}

// A world point and the pixel it must land on. The z of m_screen is a depth in world units, which
// is what makes the way back unique.
struct KnownPointCase {
    std::string_view m_name;
    Vector3 m_world;
    Vector3 m_screen;
};

class CameraViewKnownPointTest : public testing::TestWithParam<KnownPointCase> {};

TEST_P(CameraViewKnownPointTest, ProjectsToTheExpectedPixelAndBack) {
    const KnownPointCase& row = GetParam();
    const CameraView view = TurnedCamera();
    EXPECT_TRUE(Near(view.WorldToScreenPoint(row.m_world), row.m_screen, 1e-2f));
    EXPECT_TRUE(Near(view.ScreenToWorldPoint(row.m_screen), row.m_world, 1e-4f));
}

// At depth 6 the half height is 6 * 0.577 = 3.46 and the half width 3.46 * 0.5625 = 1.95. Since
// screen right is world -Z, the right edge has a negative z and the left corner a positive one.
// The corner row uses the near distance 0.3 as its depth.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraViewKnownPointTest,
    testing::Values(KnownPointCase{"CentreSixAhead", {6.0f, 1.0f, 0.0f}, {540.0f, 960.0f, 6.0f}},
                    KnownPointCase{"TopEdge", {6.0f, 1.0f + 6.0f * TAN30, 0.0f}, {540.0f, 1920.0f, 6.0f}},
                    KnownPointCase{"RightEdgeIsWorldMinusZ",
                                   {6.0f, 1.0f, -6.0f * TAN30* SCREEN_WIDTH / SCREEN_HEIGHT},
                                   {1080.0f, 960.0f, 6.0f}},
                    KnownPointCase{"BottomLeftCornerOnTheNearPlane",
                                   {0.3f, 1.0f - 0.3f * TAN30, 0.3f * TAN30* SCREEN_WIDTH / SCREEN_HEIGHT},
                                   {0.0f, 0.0f, 0.3f}}),
    kRowName);

struct RoundTripCase {
    std::string_view m_name;
    Vector3 m_world;
};

class CameraViewRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(CameraViewRoundTripTest, WorldToScreenToWorldIsTheSamePoint) {
    const CameraView view = TurnedCamera();
    const Vector3 world = GetParam().m_world;
    // The tolerance is wider than for the known points because one row lies 800 units away, where
    // float rounding grows.
    EXPECT_TRUE(Near(view.ScreenToWorldPoint(view.WorldToScreenPoint(world)), world, 1e-3f));
    EXPECT_TRUE(Near(view.ViewportToWorldPoint(view.WorldToViewportPoint(world)), world, 1e-3f));
}

TEST_P(CameraViewRoundTripTest, AgreesWithTheProjectionMatrices) {
    const CameraView view = TurnedCamera();
    // World to camera space comes first, then projection. The w of 1 marks a point, so the
    // camera's translation applies.
    const Vector4 clip = view.ProjectionMatrix() * (view.WorldToCameraMatrix() * Vector4{GetParam().m_world, 1.0f});
    const Vector3 viewport = view.WorldToViewportPoint(GetParam().m_world);
    // Dividing by w gives clip coordinates from -1 to 1, and 0.5 + 0.5 * c moves them to the
    // viewport's 0 to 1.
    EXPECT_NEAR(0.5f + 0.5f * clip.x / clip.w, viewport.x, 1e-4f);
    EXPECT_NEAR(0.5f + 0.5f * clip.y / clip.w, viewport.y, 1e-4f);
    // The allowed error grows with depth: 1e-5 up to depth 1, and about 0.008 at depth 800.
    EXPECT_NEAR(clip.w, viewport.z, 1e-5f * std::max(1.0f, viewport.z)); // w of a GL projection is the depth
}

INSTANTIATE_TEST_SUITE_P(Table, CameraViewRoundTripTest,
                         testing::Values(RoundTripCase{"Ahead", {6.0f, 1.0f, 0.0f}},
                                         RoundTripCase{"UpperLeft", {4.0f, 2.5f, 1.0f}},
                                         RoundTripCase{"OffScreenRight", {3.0f, 0.0f, -9.0f}},
                                         RoundTripCase{"Far", {800.0f, -40.0f, 120.0f}}),
                         kRowName);

TEST(CameraViewTest, ViewportAndScreenConvertThroughThePixelRect) {
    const Rect rightHalf = CameraView::PixelRect({0.5f, 0.0f, 0.5f, 1.0f}, 1080, 1920);
    const CameraView view{{}, {}, PORTRAIT_LENS, rightHalf};
    // The rect starts at x = 540 and is 540 wide, so 0.5 maps to 540 + 270 = 810. Depth passes
    // through unchanged.
    EXPECT_TRUE(Near(view.ViewportToScreenPoint({0.5f, 0.5f, 3.0f}), Vector3{810.0f, 960.0f, 3.0f}));
    // Backwards, (540 - 540) / 540 = 0 and 480 / 1920 = 0.25.
    EXPECT_TRUE(Near(view.ScreenToViewportPoint({540.0f, 480.0f, 2.0f}), Vector3{0.0f, 0.25f, 2.0f}));
    // The second point lies outside the 0 to 1 range and must come back unclamped too.
    for (const Vector3 viewport : {Vector3{0.1f, 0.9f, 5.0f}, Vector3{1.5f, -0.5f, 1.0f}})
        EXPECT_TRUE(Near(view.ScreenToViewportPoint(view.ViewportToScreenPoint(viewport)), viewport));
}

TEST(CameraViewTest, AnEmptyPixelRectMapsEveryPointToItsCorner) {
    const CameraView view{{}, {}, PORTRAIT_LENS, Rect{10.0f, 10.0f, 0.0f, 0.0f}};
    // A rect without width or height would mean dividing by zero. The expected result is viewport
    // (0, 0) with the depth kept.
    EXPECT_TRUE(Near(view.ScreenToViewportPoint({500.0f, 500.0f, 1.0f}), Vector3{0.0f, 0.0f, 1.0f}));
}

// A normalized viewport and the pixel rect it must give on a 1080 by 1920 surface.
struct PixelRectCase {
    std::string_view m_name;
    Rect m_normalized;
    Rect m_expected;
};

class CameraViewPixelRectTest : public testing::TestWithParam<PixelRectCase> {};

TEST_P(CameraViewPixelRectTest, ScalesTheVisiblePartOfTheViewport) {
    EXPECT_EQ(CameraView::PixelRect(GetParam().m_normalized, 1080, 1920), GetParam().m_expected);
}

// The clipped row spans x from -0.25 to 0.25, of which 0 to 0.25 is visible: 270 pixels. Its y
// from 0.5 to 1.5 is cut to 0.5 to 1, or 960 pixels. The row beyond the right edge collapses to
// zero width at x = 1080 but keeps its height.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraViewPixelRectTest,
    testing::Values(
        PixelRectCase{"FullScreen", {0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1080.0f, 1920.0f}},
        PixelRectCase{"RightHalf", {0.5f, 0.0f, 0.5f, 1.0f}, {540.0f, 0.0f, 540.0f, 1920.0f}},
        PixelRectCase{"PartlyOffScreenIsClipped", {-0.25f, 0.5f, 0.5f, 1.0f}, {0.0f, 960.0f, 270.0f, 960.0f}},
        PixelRectCase{"EntirelyOffScreenIsEmpty", {1.5f, 0.0f, 0.5f, 1.0f}, {1080.0f, 0.0f, 0.0f, 1920.0f}}),
    kRowName);

TEST(CameraViewTest, TheScreenCentreRayRunsAlongTheViewFromTheNearPlane) {
    const CameraView view = TurnedCamera();
    // The z of 123 must have no influence: the origin below is still 0.3 in front of the camera,
    // on the near plane.
    const Ray ray = view.ScreenPointToRay({SCREEN_WIDTH * 0.5f, SCREEN_HEIGHT * 0.5f, 123.0f});
    EXPECT_TRUE(Near(ray.Direction(), view.Forward()));
    EXPECT_TRUE(Near(ray.Origin(), Vector3{0.3f, 1.0f, 0.0f}));
}

TEST(CameraViewTest, ACornerRayPassesThroughTheCornerAtEveryDepth) {
    const CameraView view = TurnedCamera();
    const Ray ray = view.ViewportPointToRay({1.0f, 1.0f, 0.0f});
    const Vector3 farCorner = view.ViewportToWorldPoint({1.0f, 1.0f, 50.0f});
    // Points of one viewport corner at different depths lie on a line through the camera position,
    // so the direction to the corner at depth 50 has to match the ray.
    EXPECT_TRUE(Near(ray.Direction(), (farCorner - view.Position()).Normalized()));
}

TEST(CameraViewTest, ATapThroughTheCameraHitsASphereSixUnitsAhead) {
    const CameraView view{{}, {}, PORTRAIT_LENS, FULL_SCREEN};
    const SphereShape character{{0.0f, 0.0f, 6.0f}, 0.5f};
    const auto hit = ShapeQueries::SphereCast(view.ScreenPointToRay({540.0f, 960.0f, 0.0f}), 0.25f, 10.0f, character);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->m_distance, 6.0f - 0.5f - 0.25f - 0.3f, 1e-4f); // the ray starts on the near plane
    // The contact point lies on the sphere's surface, at 6 - 0.5 = 5.5, not at the centre of the
    // moving sphere.
    EXPECT_TRUE(Near(hit->m_point, Vector3{0.0f, 0.0f, 5.5f}));

    // A tap on the sphere's rim still hits thanks to the cast radius; one further out misses.
    const float rimPixels = view.WorldToScreenPoint({0.7f, 0.0f, 6.0f}).x;
    // The cast hits while the ray passes within 0.5 + 0.25 = 0.75 of the centre. Aimed 0.7 aside
    // at depth 6, it passes at about 0.695.
    EXPECT_TRUE(ShapeQueries::SphereCast(view.ScreenPointToRay({rimPixels, 960.0f, 0.0f}), 0.25f, 10.0f, character));
    const float outsidePixels = view.WorldToScreenPoint({0.9f, 0.0f, 6.0f}).x;
    // Aimed 0.9 aside, the ray passes at about 0.89, beyond the combined 0.75.
    EXPECT_FALSE(
        ShapeQueries::SphereCast(view.ScreenPointToRay({outsidePixels, 960.0f, 0.0f}), 0.25f, 10.0f, character));
}

} // namespace
} // namespace engine
