/*
 * Exercises a renderer's materials, property block, bounds and visibility inside a live runtime
 * with one active scene. The fixture's helper builds an object with a renderer that uses one
 * shared material, and the tests then watch when that material is copied, overridden or left
 * alone. Cameras and renderers find each other through the runtime's scene, so what a test has
 * already created affects later visibility checks.
 */
#include "engine/render/Renderer.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "tests/engine/math/MathTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

class RendererTest : public testing::Test {
protected:
    RendererTest() { m_shared->SetFloat("_DissolveIntensity", 0.0f); }

    Renderer& RendererAt(Vector3 a_position) {
        SceneObject& object = m_runtime.ActiveScene().CreateObject("Trash");
        object.GetTransform().SetPosition(a_position);
        auto& renderer = object.AddComponent<Renderer>();
        renderer.SetSharedMaterial(m_shared);
        return renderer;
    }

    Runtime m_runtime;
    // Must stay below m_runtime: members are built in order of declaration and destroyed in
    // reverse, so the scope ends while the runtime it refers to still exists.
    RuntimeScope m_scope{m_runtime};
    std::shared_ptr<Material> m_shared{std::make_shared<Material>("Dissolve", "Can")};
};

TEST_F(RendererTest, TheFirstMaterialAccessMakesAnOwnCopy) {
    Renderer& renderer = RendererAt({});
    EXPECT_EQ(renderer.GetSharedMaterial(), m_shared);
    const std::shared_ptr<Material> own = renderer.GetMaterial();
    EXPECT_NE(own, m_shared);
    EXPECT_EQ(own->Name(), "Can (Instance)");
    own->SetFloat("_DissolveIntensity", 0.7f);
    EXPECT_EQ(m_shared->GetFloat("_DissolveIntensity"), 0.0f);
    EXPECT_EQ(renderer.GetMaterial(), own); // copied once
    // The copy also takes the place of the shared material, so this renderer no longer refers to
    // m_shared.
    EXPECT_EQ(renderer.GetSharedMaterial(), own);
}

TEST_F(RendererTest, AnInstantiatedCopyMakesItsOwnCopyAgain) {
    Renderer& renderer = RendererAt({});
    const std::shared_ptr<Material> own = renderer.GetMaterial();
    Renderer& copy = *Instantiate(renderer.Object()).GetComponent<Renderer>();
    EXPECT_EQ(copy.GetSharedMaterial(), own);
    EXPECT_NE(copy.GetMaterial(), own);
    // The suffix is added to the name of the material being copied, and that one is already called
    // "Can (Instance)".
    EXPECT_EQ(copy.GetMaterial()->Name(), "Can (Instance) (Instance)");
}

TEST_F(RendererTest, SetMaterialsAreUsedAsTheyAre) {
    Renderer& renderer = RendererAt({});
    renderer.SetMaterials({m_shared, nullptr});
    ASSERT_EQ(renderer.GetMaterials().size(), 2u);
    EXPECT_EQ(renderer.GetMaterials()[0], m_shared);
    EXPECT_EQ(renderer.GetMaterials()[1], nullptr);
}

TEST_F(RendererTest, ThePropertyBlockOverridesWithoutTouchingMaterials) {
    Renderer& renderer = RendererAt({});
    m_shared->SetMainColor(Color::Green());
    EXPECT_EQ(renderer.DisplayColor(), Color::Green());
    MaterialPropertyBlock block;
    // With no block set, the caller's block comes back empty; nothing is taken over from the
    // material.
    renderer.GetPropertyBlock(block);
    EXPECT_TRUE(block.IsEmpty());
    block.SetColor("_Color", Color::Red());
    renderer.SetPropertyBlock(block);
    EXPECT_TRUE(renderer.HasPropertyBlock());
    EXPECT_EQ(renderer.DisplayColor(), Color::Red());
    EXPECT_EQ(m_shared->GetMainColor(), Color::Green());
}

TEST_F(RendererTest, BoundsFollowTheTransform) {
    Renderer& renderer = RendererAt({1.0f, 2.0f, 3.0f});
    // Scaling by (1, 2, 1) turns centre (0, 0.5, 0) and size (2, 1, 1) into (0, 1, 0) and (2, 2,
    // 1). The quarter turn about y swaps the x and z sizes, giving (1, 2, 2), and the position
    // moves the centre to (1, 3, 3).
    renderer.SetLocalBounds({{0.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 1.0f}});
    renderer.Object().GetTransform().SetLocalScale({1.0f, 2.0f, 1.0f});
    renderer.Object().GetTransform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const Bounds bounds = renderer.GetBounds();
    EXPECT_TRUE(Near(bounds.center, Vector3{1.0f, 3.0f, 3.0f}));
    EXPECT_TRUE(Near(bounds.Size(), Vector3{1.0f, 2.0f, 2.0f}));
}

TEST_F(RendererTest, IsVisibleThroughTheMainCamera) {
    Renderer& ahead = RendererAt({0.0f, 0.0f, 10.0f});
    EXPECT_FALSE(ahead.IsVisible()); // no main camera yet
    Camera& camera = m_runtime.ActiveScene().CreateObject("Main Camera").AddComponent<Camera>();
    EXPECT_TRUE(ahead.IsVisible());
    EXPECT_FALSE(RendererAt({0.0f, 0.0f, -10.0f}).IsVisible());
    camera.SetCullingMask(LayerMask::Nothing());
    EXPECT_FALSE(ahead.IsVisible());
    camera.SetCullingMask(LayerMask::Everything());
    ahead.SetEnabled(false);
    EXPECT_FALSE(ahead.IsVisible());
    // The renderer placed behind the camera is the one still listed; the disabled one has dropped
    // out.
    EXPECT_TRUE(Renderer::AllRenderers().size() == 1u);
}

} // namespace
} // namespace engine
