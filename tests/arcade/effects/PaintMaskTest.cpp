// The scratch card: a plane in front of the main camera whose cells turn black under a held pointer.
#include "arcade/effects/PaintMask.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace arcade {
namespace {

// Checks the scratch card by reading its paint texture cell by cell. The fixture runs one frame so
// that the mask can set up its plane and texture, and the tests then paint in two ways: with a
// scripted pointer that goes through the camera and the plane, or by PaintAt with coordinates from
// 0 to 1. A painted cell is one that equals black exactly.
class PaintMaskTest : public tests::EngineRuntimeFixture {
protected:
    PaintMaskTest() { m_runtime.Step(); }

    // How many cells are black, and whether one is.
    [[nodiscard]] int BlackCells() const {
        int black = 0;
        for (int y = 0; y < m_mask.Texture()->Height(); ++y)
            for (int x = 0; x < m_mask.Texture()->Width(); ++x)
                black += m_mask.Texture()->GetPixel(x, y) == engine::Color::Black() ? 1 : 0;
        return black;
    }
    [[nodiscard]] bool IsBlack(int a_x, int a_y) const {
        return m_mask.Texture()->GetPixel(a_x, a_y) == engine::Color::Black();
    }
    void HoldOver(engine::Vector3 a_world, int a_frames) {
        // The world point is projected through the same camera the plane hangs on, so the pointer
        // lies over that point on the screen. The press is not released here, so it stays down for
        // all the frames that follow.
        const engine::Vector3 screen = m_camera.WorldToScreenPoint(a_world);
        m_systems.m_input.State().Script().Press(0, {screen.x, screen.y});
        m_runtime.RunFrames(a_frames);
    }

    // The camera is declared before the mask so that it exists when the mask looks for it in the
    // first frame.
    engine::Camera& m_camera{m_runtime.ActiveScene().CreateObject("Main Camera").AddComponent<engine::Camera>()};
    PaintMask& m_mask{m_runtime.ActiveScene().CreateObject("Scratch").AddComponent<PaintMask>()};
};

TEST_F(PaintMaskTest, PutsAWhitePaintTextureOnAPlaneInFrontOfTheMainCamera) {
    engine::SceneObject* plane = m_mask.InkPlane();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->GetTransform().Parent(), &m_camera.GetTransform());
    EXPECT_EQ(plane->GetTransform().LocalPosition(), (engine::Vector3{0.0f, 0.0f, 22.0f}));
    const auto material = plane->GetComponent<engine::Renderer>()->GetSharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->ShaderName(), "Shaders/PaintMask");
    // The material holds the same texture object that the mask paints, so a painted cell needs no
    // further copying to reach the shader.
    EXPECT_EQ(material->GetTexture("_SliceGuide"), m_mask.Texture());
    EXPECT_EQ(material->MainTexture(), nullptr) << "the app ships no sample mask texture";
    EXPECT_EQ(m_mask.Texture()->Width(), 16);
    EXPECT_EQ(m_mask.Texture()->Height(), 8);
    EXPECT_EQ(BlackCells(), 0);
}

TEST_F(PaintMaskTest, AHeldPointerPaintsTheCellUnderItOnlyAndAReleasedOneNothing) {
    const engine::Vector3 centre = m_mask.InkPlane()->GetTransform().Position();
    m_runtime.RunFrames(3);
    EXPECT_EQ(BlackCells(), 0) << "nothing is painted without a pointer";
    HoldOver(centre, 3);
    // The centre is 0.5 in both directions: 0.5 * 16 = 8 and 0.5 * 8 = 4.
    EXPECT_TRUE(IsBlack(8, 4));
    EXPECT_EQ(BlackCells(), 1) << "holding on one cell paints it once";
}

TEST_F(PaintMaskTest, AHitOnTheFarEdgePaintsTheLastColumnAndRow) {
    // On the far edge 1.0 * 16 = 16 and 1.0 * 8 = 8 would lie one past the last cell, so the
    // result is held at column 15 and row 7.
    m_mask.PaintAt(1.0f, 1.0f);
    EXPECT_TRUE(IsBlack(15, 7));
    m_mask.PaintAt(0.0f, 1.0f);
    EXPECT_TRUE(IsBlack(0, 7));
    // Painting the same corner again must not add to the count, which stays at the two corners
    // painted before.
    m_mask.PaintAt(1.0f, 1.0f);
    EXPECT_EQ(BlackCells(), 2) << "a black cell stays as it is";
}

} // namespace
} // namespace arcade
