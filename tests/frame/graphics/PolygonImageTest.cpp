/*
 * Checks that PolygonImage swaps the quad of a simple image for the outline of its sprite.
 * ModifyMesh takes the quad's rectangle, places the sprite's vertices in it by their share of the
 * sprite's size, and gives them the image's colour and matching texture coordinates. The tests
 * hand it a mesh directly and compare the result. In the cases it does not handle, the mesh must
 * come back as it went in.
 */
#include "frame/graphics/PolygonImage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/VertexHelper.h"
#include "tests/engine/core/RecordingComponent.h"

namespace frame {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::UIVertex;
using engine::ui::VertexHelper;

// The quad an image builds for a 100 × 50 rectangle around its centre.
[[nodiscard]] VertexHelper ImageQuad() {
    VertexHelper mesh;
    mesh.AddVert({{-50.0f, -25.0f, 0.0f}});
    mesh.AddVert({{-50.0f, 25.0f, 0.0f}});
    mesh.AddVert({{50.0f, 25.0f, 0.0f}});
    mesh.AddVert({{50.0f, -25.0f, 0.0f}});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
    return mesh;
}

class PolygonImageTest : public engine::test::RuntimeFixture {
protected:
    // Gives the sprite three vertices, so a replaced mesh counts 3 and an untouched quad 4. The
    // points are in pixels of the 100 by 100 sprite, from its bottom left corner.
    PolygonImageTest() {
        // A triangle outline: bottom corners and the top middle of the sprite's rectangle.
        const std::array<Vector2, 3> outline{Vector2{0.0f, 0.0f}, Vector2{100.0f, 0.0f}, Vector2{50.0f, 100.0f}};
        const std::array<std::uint16_t, 3> triangle{0, 1, 2};
        m_triangle->OverrideGeometry(outline, triangle);
        m_image.SetColor(engine::Color::Red());
    }

    std::shared_ptr<engine::Texture2D> m_texture{std::make_shared<engine::Texture2D>(100, 100)};
    // Depends on m_texture, so it has to be declared after it.
    std::shared_ptr<engine::Sprite> m_triangle{
        engine::Sprite::Create(m_texture, engine::Rect{0, 0, 100, 100}, {0.5f, 0.5f})};
    engine::SceneObject& m_object{engine::ui::CreateUiObject("Icon")};
    engine::ui::Image& m_image{m_object.AddComponent<engine::ui::Image>()};
    PolygonImage& m_polygon{m_object.AddComponent<PolygonImage>()};
};

TEST_F(PolygonImageTest, ReplacesTheQuadByTheSpritesPolygonPlacedInsideIt) {
    m_image.SetSprite(m_triangle);
    VertexHelper mesh = ImageQuad();

    m_polygon.ModifyMesh(mesh);

    ASSERT_EQ(mesh.CurrentVertCount(), 3u);
    const engine::Color32 red{255, 0, 0, 255};
    // The outline point (50, 100) is (0.5, 1) of the sprite, which in the quad gives x = -50 + 0.5
    // × 100 = 0 and y = -25 + 1 × 50 = 25, as vertex 2 shows. ImageQuad sets no colour, so the red
    // comes from the image.
    EXPECT_EQ(mesh.PopulateUIVertex(0), (UIVertex{{-50.0f, -25.0f, 0.0f}, red, {0.0f, 0.0f}}));
    EXPECT_EQ(mesh.PopulateUIVertex(1), (UIVertex{{50.0f, -25.0f, 0.0f}, red, {1.0f, 0.0f}}));
    EXPECT_EQ(mesh.PopulateUIVertex(2), (UIVertex{{0.0f, 25.0f, 0.0f}, red, {0.5f, 1.0f}}));
    EXPECT_EQ(std::vector<int>(mesh.Indices().begin(), mesh.Indices().end()), (std::vector<int>{0, 1, 2}));
}

TEST_F(PolygonImageTest, LeavesTheMeshWhenTheSpriteIsAPlainQuadOrMissingOrTheImageIsNotSimple) {
    const VertexHelper quad = ImageQuad();
    // The same mesh goes through all three calls, so a replacement in one of them would also show
    // in the checks that follow.
    VertexHelper mesh = ImageQuad();
    m_polygon.ModifyMesh(mesh);
    EXPECT_EQ(mesh.CurrentVertCount(), 4u) << "no sprite";

    m_image.SetSprite(engine::Sprite::Create(m_texture, engine::Rect{0, 0, 100, 100}, {0.5f, 0.5f}));
    m_polygon.ModifyMesh(mesh);
    EXPECT_EQ(mesh.CurrentVertCount(), 4u) << "a quad sprite";

    // The triangle sprite would be replaced in a simple image, so here only the sliced type can
    // hold the effect back.
    m_image.SetSprite(m_triangle);
    m_image.SetType(engine::ui::Image::Type::Sliced);
    m_polygon.ModifyMesh(mesh);
    EXPECT_EQ(mesh.CurrentVertCount(), 4u) << "a sliced image";
    EXPECT_EQ(mesh.PopulateUIVertex(2).position, quad.PopulateUIVertex(2).position);
}

TEST_F(PolygonImageTest, LeavesAMeshThatIsNotAQuad) {
    m_image.SetSprite(m_triangle);
    VertexHelper mesh = ImageQuad();
    // A fifth vertex, tied to no triangle, is enough for the mesh not to count as a quad;
    // otherwise 3 vertices would be left.
    mesh.AddVert({{0.0f, 0.0f, 0.0f}});

    m_polygon.ModifyMesh(mesh);

    EXPECT_EQ(mesh.CurrentVertCount(), 5u);
}

} // namespace
} // namespace frame
