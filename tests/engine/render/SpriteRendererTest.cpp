#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "tests/engine/math/MathTestSupport.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

class SpriteRendererTest : public testing::Test {
protected:
    SpriteRenderer& SpriteRendererAt(Vector3 a_position) {
        SceneObject& object = m_runtime.ActiveScene().CreateObject("Coin");
        object.GetTransform().SetPosition(a_position);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(m_sprite);
        return renderer;
    }

    Runtime m_runtime;
    RuntimeScope m_scope{m_runtime};
    // 64 × 32 pixels at 16 per unit: 4 × 2 units, the pivot a quarter across and half up, at pixel (16, 16).
    // The rectangle's centre, pixel (32, 16), lies 1 unit right of the pivot.
    std::shared_ptr<Sprite> m_sprite{
        Sprite::Create(std::make_shared<Texture2D>(64, 32), {0, 0, 64, 32}, {0.25f, 0.5f}, 16.0f)};
};

// A placement of the sprite above and the world box it must give, worked out by hand.
struct BoundsCase {
    std::string_view m_name;
    Vector3 m_position;
    Vector3 m_scale;
    Quaternion m_rotation;
    bool m_flipX;
    bool m_flipY;
    Vector3 m_center;
    Vector3 m_size;
};

class SpriteRendererBoundsTest : public SpriteRendererTest, public testing::WithParamInterface<BoundsCase> {};

TEST_P(SpriteRendererBoundsTest, GivesTheSpritesBoxAroundItsPivotPlacedByTheTransform) {
    const BoundsCase& row = GetParam();
    SpriteRenderer& renderer = SpriteRendererAt(row.m_position);
    renderer.Object().GetTransform().SetLocalScale(row.m_scale);
    renderer.Object().GetTransform().SetRotation(row.m_rotation);
    renderer.SetFlipX(row.m_flipX);
    renderer.SetFlipY(row.m_flipY);
    const Bounds bounds = renderer.GetBounds();
    EXPECT_TRUE(Near(bounds.center, row.m_center)) << testing::PrintToString(bounds.center);
    EXPECT_TRUE(Near(bounds.Size(), row.m_size)) << testing::PrintToString(bounds.Size());
}

const Quaternion UPRIGHT = Quaternion::Identity();

INSTANTIATE_TEST_SUITE_P(
    Table, SpriteRendererBoundsTest,
    testing::Values(
        // x from -1 to 3, y from -1 to 1 around the pivot.
        BoundsCase{"AtTheOrigin", {}, {1, 1, 1}, UPRIGHT, false, false, {1, 0, 0}, {4, 2, 0}},
        // Scaled (2, 3): x from -2 to 6 and y from -3 to 3, then moved by (10, 5, 7).
        BoundsCase{"MovedAndScaled", {10, 5, 7}, {2, 3, 1}, UPRIGHT, false, false, {12, 5, 7}, {8, 6, 0}},
        // Mirrored about the pivot: x from -3 to 1.
        BoundsCase{"FlippedOnX", {}, {1, 1, 1}, UPRIGHT, true, false, {-1, 0, 0}, {4, 2, 0}},
        // The pivot is half up, so mirroring on y leaves the box where it was.
        BoundsCase{"FlippedOnY", {}, {1, 1, 1}, UPRIGHT, false, true, {1, 0, 0}, {4, 2, 0}},
        // A quarter turn about the forward axis takes right to up: x from -1 to 1, y from -1 to 3.
        BoundsCase{
            "TurnedAQuarter", {}, {1, 1, 1}, Quaternion::Euler(0.0f, 0.0f, 90.0f), false, false, {0, 1, 0}, {2, 4, 0}}),
    kRowName);

TEST_F(SpriteRendererTest, WithoutASpriteIsAnEmptyBoxAtItsObject) {
    SpriteRenderer& renderer = SpriteRendererAt({3.0f, 4.0f, 5.0f});
    renderer.SetLocalBounds({{}, {9.0f, 9.0f, 9.0f}});
    renderer.SetSprite(nullptr);
    EXPECT_TRUE(Near(renderer.GetBounds().center, Vector3{3.0f, 4.0f, 5.0f}));
    EXPECT_TRUE(Near(renderer.GetBounds().Size(), Vector3::Zero()))
        << "the mesh box set on the renderer is not what it draws";
}

TEST_F(SpriteRendererTest, IsARendererCamerasCullByItsSpritesBox) {
    Camera& camera = m_runtime.ActiveScene().CreateObject("Main Camera").AddComponent<Camera>();
    SpriteRenderer& ahead = SpriteRendererAt({0.0f, 0.0f, 10.0f});
    EXPECT_EQ(ahead.Object().GetComponent<Renderer>(), &ahead);
    const auto renderers = Renderer::AllRenderers();
    EXPECT_NE(std::find(renderers.begin(), renderers.end(), &ahead), renderers.end());
    EXPECT_TRUE(ahead.IsVisibleFrom(camera));

    ahead.Object().GetTransform().SetPosition({-100.0f, 0.0f, 10.0f});
    EXPECT_FALSE(ahead.IsVisibleFrom(camera));
    ahead.SetEnabled(false);
    EXPECT_TRUE(Renderer::AllRenderers().empty());
}

TEST_F(SpriteRendererTest, TintsTheMaterialsColour) {
    SpriteRenderer& renderer = SpriteRendererAt({});
    EXPECT_EQ(renderer.DisplayColor(), Color::White());
    const auto material = std::make_shared<Material>("Sprites/Default", "Coin");
    material->SetMainColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
    renderer.SetSharedMaterial(material);
    renderer.SetColor(Color(0.5f, 1.0f, 1.0f, 0.5f));
    EXPECT_EQ(renderer.DisplayColor(), Color(0.5f, 0.5f, 0.0f, 0.5f));
}

TEST_F(SpriteRendererTest, AnInstantiatedCopyDrawsTheSameSpriteTheSameWay) {
    SpriteRenderer& renderer = SpriteRendererAt({});
    renderer.SetColor(Color::Red());
    renderer.SetFlipY(true);
    renderer.SetSortingOrder(3);
    const SpriteRenderer& copy = *Instantiate(renderer.Object()).GetComponent<SpriteRenderer>();
    EXPECT_EQ(copy.GetSprite(), m_sprite);
    EXPECT_EQ(copy.GetColor(), Color::Red());
    EXPECT_FALSE(copy.FlipX());
    EXPECT_TRUE(copy.FlipY());
    EXPECT_EQ(copy.SortingOrder(), 3);
}

} // namespace
} // namespace engine
