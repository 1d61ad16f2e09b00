/*
 * Checks how a sprite turns a pixel rectangle of a texture into a mesh: positions in units
 * measured from the pivot, and texture coordinates as fractions of the whole texture. Creation
 * gives a quad, which a custom polygon can then replace. Bad input to either step throws, and a
 * refused polygon must leave the existing mesh in place.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

class SpriteTest : public testing::Test {
protected:
    std::shared_ptr<Texture2D> m_texture{std::make_shared<Texture2D>(512, 256)};
};

TEST_F(SpriteTest, AQuadAroundThePivotInUnits) {
    // No pixels per unit are given, and the results show 100: 200 x 100 pixels become 2 x 1 units.
    // The pivot, half across and at the bottom, is pixel (100, 0) of the rectangle, so x runs from
    // -1 to 1 and y from 0 to 1.
    const auto sprite = Sprite::Create(m_texture, Rect{256.0f, 0.0f, 200.0f, 100.0f}, {0.5f, 0.0f});
    EXPECT_TRUE(Near(sprite->Pivot(), Vector2{100.0f, 0.0f}));
    EXPECT_TRUE(Near(sprite->LocalBounds().Size(), Vector3{2.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(Near(sprite->LocalBounds().center, Vector3{0.0f, 0.5f, 0.0f}));
    ASSERT_EQ(sprite->Vertices().size(), 4u);
    EXPECT_EQ(sprite->Triangles().size(), 6u);
    EXPECT_TRUE(Near(sprite->Vertices()[0], Vector2{-1.0f, 0.0f}));
    EXPECT_TRUE(Near(sprite->Vertices()[2], Vector2{1.0f, 1.0f}));
    // Texture coordinates count from the texture's corner, not the rectangle's: the left edge is
    // 256 / 512 = 0.5 and the right edge (256 + 200) / 512.
    EXPECT_TRUE(Near(sprite->Uv()[0], Vector2{0.5f, 0.0f}));
    EXPECT_TRUE(Near(sprite->Uv()[2], Vector2{456.0f / 512.0f, 100.0f / 256.0f}));
}

TEST_F(SpriteTest, APolygonReplacesTheQuad) {
    const auto sprite = Sprite::Create(m_texture, Rect{0.0f, 0.0f, 100.0f, 100.0f}, {0.0f, 0.0f}, 50.0f);
    const std::array<Vector2, 3> triangle{Vector2{0.0f, 0.0f}, Vector2{50.0f, 100.0f}, Vector2{100.0f, 0.0f}};
    const std::array<std::uint16_t, 3> indices{0, 1, 2};
    // Points are given in pixels of the rectangle. At 50 pixels per unit with the pivot in the
    // corner, (50, 100) becomes (1, 2).
    sprite->OverrideGeometry(triangle, indices);
    ASSERT_EQ(sprite->Vertices().size(), 3u);
    EXPECT_TRUE(Near(sprite->Vertices()[1], Vector2{1.0f, 2.0f}));
    EXPECT_TRUE(Near(sprite->Uv()[1], Vector2{50.0f / 512.0f, 100.0f / 256.0f}));
}

TEST_F(SpriteTest, ABadPolygonLeavesTheMeshAsItWas) {
    const auto sprite = Sprite::Create(m_texture, Rect{0.0f, 0.0f, 100.0f, 100.0f}, {0.5f, 0.5f});
    // The second point has x = 150 in a rectangle 100 wide.
    const std::array<Vector2, 3> outside{Vector2{0.0f, 0.0f}, Vector2{150.0f, 0.0f}, Vector2{0.0f, 50.0f}};
    const std::array<std::uint16_t, 3> indices{0, 1, 2};
    EXPECT_THROW(sprite->OverrideGeometry(outside, indices), std::invalid_argument);
    const std::array<Vector2, 3> inside{Vector2{0.0f, 0.0f}, Vector2{50.0f, 0.0f}, Vector2{0.0f, 50.0f}};
    // Three points allow indices 0 to 2, so 3 is one too far.
    const std::array<std::uint16_t, 3> pastTheEnd{0, 1, 3};
    EXPECT_THROW(sprite->OverrideGeometry(inside, pastTheEnd), std::invalid_argument);
    EXPECT_EQ(sprite->Vertices().size(), 4u);
}

struct BadCreateCase {
    std::string_view m_name;
    Rect m_rect;
    float m_pixelsPerUnit;
};

class SpriteCreateTest : public testing::TestWithParam<BadCreateCase> {};

TEST_P(SpriteCreateTest, RefusesWhatCannotBeDrawn) {
    const auto texture = std::make_shared<Texture2D>(64, 64);
    EXPECT_THROW((void)Sprite::Create(texture, GetParam().m_rect, {0.5f, 0.5f}, GetParam().m_pixelsPerUnit),
                 std::invalid_argument);
}

// Each row breaks one rule for the 64 x 64 texture: 32 + 64 = 96 passes the right edge, y = -1
// starts below it, a width of 0 leaves no area, and 0 pixels per unit gives no scale to divide by.
INSTANTIATE_TEST_SUITE_P(Table, SpriteCreateTest,
                         testing::Values(BadCreateCase{"PastTheRightEdge", {32.0f, 0.0f, 64.0f, 10.0f}, 100.0f},
                                         BadCreateCase{"BelowTheTexture", {0.0f, -1.0f, 10.0f, 10.0f}, 100.0f},
                                         BadCreateCase{"Empty", {0.0f, 0.0f, 0.0f, 10.0f}, 100.0f},
                                         BadCreateCase{"NoPixelsPerUnit", {0.0f, 0.0f, 10.0f, 10.0f}, 0.0f}),
                         kRowName);

TEST(SpriteCreateTest, NeedsATexture) {
    EXPECT_THROW((void)Sprite::Create(nullptr, Rect{0.0f, 0.0f, 1.0f, 1.0f}, {}), std::invalid_argument);
}

} // namespace
} // namespace engine
