/*
 * Exercises the camera component inside a live runtime: how the main camera is chosen, how pixel
 * rect and aspect follow the screen or a target texture, how the object's transform feeds the
 * conversions, and what Render writes into a texture. The fixture supplies a runtime, a fixed
 * screen size and helpers that create cameras and coloured boxes in the active scene. Rendering
 * tests draw into a local RenderTexture and read its pixels directly.
 */
#include "engine/render/Camera.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "tests/engine/math/MathTestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

class CameraTest : public testing::Test {
protected:
    // The size is set through a static call rather than on the runtime, so it is set again for
    // each test. The expected pixel values below depend on 1080 by 1920.
    CameraTest() { RenderSurface::SetSize(1080, 1920); }

    Camera& CameraOn(std::string a_name) {
        return m_runtime.ActiveScene().CreateObject(std::move(a_name)).AddComponent<Camera>();
    }

    // A camera at the origin drawing into a_target, cleared to a_background.
    Camera& CaptureInto(RenderTexture& a_target, Color a_background) {
        Camera& camera = CameraOn("Capture");
        camera.SetTargetTexture(&a_target);
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(a_background);
        return camera;
    }

    Renderer& BoxAt(std::string a_name, Vector3 a_position, Color a_color) {
        SceneObject& object = m_runtime.ActiveScene().CreateObject(std::move(a_name));
        object.GetTransform().SetPosition(a_position);
        auto& renderer = object.AddComponent<Renderer>();
        // A material of its own per box keeps the colours independent of each other.
        auto material = std::make_shared<Material>("Standard");
        material->SetMainColor(a_color);
        renderer.SetSharedMaterial(material);
        return renderer;
    }

    Runtime m_runtime;
    // Declared after m_runtime so that it is destroyed first, while the runtime it refers to still
    // exists.
    RuntimeScope m_scope{m_runtime};
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraNamedOrTaggedAsMain) {
    Camera& other = CameraOn("Other");
    // A camera that has neither the name nor the tag is not used as a fallback.
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& named = CameraOn("Main Camera");
    Camera& tagged = CameraOn("Rig");
    tagged.Object().SetTag("MainCamera");
    // Both cameras qualify now, one by name and one by tag, and the one created earlier wins.
    EXPECT_EQ(Camera::Main(), &named);
    named.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &tagged);
    // The disabled camera is left out, so the list holds "Other" and "Rig".
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
    EXPECT_EQ(Camera::AllCameras()[0], &other);
    Destroy(tagged.Object());
    // The named camera is still disabled and "Other" does not qualify, so nothing is left to
    // choose.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, PixelRectAndAspectFollowTheScreenOrTheTarget) {
    Camera& camera = CameraOn("Main Camera");
    camera.SetNormalizedRect({0.0f, 0.5f, 1.0f, 0.5f});
    // The upper half of a 1920 high screen starts at 960 and is 960 high.
    EXPECT_EQ(camera.PixelRect(), (Rect{0.0f, 960.0f, 1080.0f, 960.0f}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 1080.0f / 960.0f);
    RenderTexture target{200, 100, 24};
    camera.SetTargetTexture(&target);
    // The same normalized rect now scales by the 200 by 100 texture, giving y = 50 and height =
    // 50. That makes the automatic aspect 200 / 50 = 4, which returns once the explicit 2.5 is
    // reset.
    EXPECT_EQ(camera.PixelRect(), (Rect{0.0f, 50.0f, 200.0f, 50.0f}));
    camera.SetAspect(2.5f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.5f);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.Aspect(), 4.0f);
    // The texture is a local and goes away before the fixture's runtime does, so the camera has to
    // let go of it first.
    camera.SetTargetTexture(nullptr);
}

TEST_F(CameraTest, ConversionsUseTheTransformsPose) {
    Camera& camera = CameraOn("Main Camera");
    camera.Object().GetTransform().SetPositionAndRotation({0.0f, 1.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Turned 90 degrees about Y, the camera looks along +X. A point 6 along that axis at the same
    // height lands on the screen centre, with its depth of 6 as z.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({6.0f, 1.0f, 0.0f}), Vector3{540.0f, 960.0f, 6.0f}, 1e-2f));
    EXPECT_TRUE(Near(camera.ViewportToWorldPoint({0.5f, 0.5f, 6.0f}), Vector3{6.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(Near(camera.ScreenPointToRay({540.0f, 960.0f, 0.0f}).Direction(), Vector3::Right()));
    EXPECT_TRUE(camera.FrustumPlanes().Intersects(Bounds{{6.0f, 1.0f, 0.0f}, Vector3::One()}));
    EXPECT_FALSE(camera.FrustumPlanes().Intersects(Bounds{{-6.0f, 1.0f, 0.0f}, Vector3::One()}));
}

TEST_F(CameraTest, RenderFillsTheClearColourAndVisibleRendererBoxes) {
    RenderTexture target{64, 64, 24};
    Camera& camera = CaptureInto(target, Color::Black());
    // A unit box 10 ahead covers the middle of the view; one behind the camera is culled.
    BoxAt("Ahead", {0.0f, 0.0f, 10.0f}, Color::Red());
    BoxAt("Behind", {0.0f, 0.0f, -10.0f}, Color::Green());
    camera.Render();
    // Pixels are stored row after row, 64 to a row.
    const auto pixel = [&](int a_x, int a_y) { return target.Pixels()[static_cast<std::size_t>(a_y * 64 + a_x)]; };
    EXPECT_EQ(pixel(32, 32), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixel(0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(pixel(63, 63), (Color32{0, 0, 0, 255}));

    // The nearer of two overlapping boxes ends on top; depth-only clears keep what was there.
    BoxAt("Nearer", {0.0f, 0.0f, 5.0f}, Color::Blue());
    camera.SetClearFlags(CameraClearFlags::Depth);
    // A marker colour in a corner that no box covers: it survives only if the depth clear leaves
    // the colours alone.
    target.Pixels()[0] = Color32{9, 9, 9, 9};
    camera.Render();
    EXPECT_EQ(pixel(32, 32), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(pixel(0, 0), (Color32{9, 9, 9, 9}));
    camera.SetTargetTexture(nullptr);
}

TEST_F(CameraTest, RenderSkipsCulledLayers) {
    RenderTexture target{16, 16, 0};
    Camera& camera = CaptureInto(target, Color::White());
    // Every layer bit except that of layer 8.
    camera.SetCullingMask(~LayerMask::FromLayer(8));
    BoxAt("Oil", {0.0f, 0.0f, 10.0f}, Color::Black()).Object().SetLayer(8);
    camera.Render();
    // Index 8 * 16 + 8 is the middle of the image, where the black box would show if its layer
    // were drawn. White means that just the clear happened.
    EXPECT_EQ(target.Pixels()[8 * 16 + 8], (Color32{255, 255, 255, 255}));
    camera.SetTargetTexture(nullptr);
}

} // namespace
} // namespace engine
