/*
 * Feeds small meshes straight to HorizontalUIGradient::ModifyMesh, with no canvas or frame in
 * between, and reads the vertex colours back. The effect places each vertex between the lowest and
 * highest x of the mesh and blends from leftColor to rightColor by that fraction. It also turns
 * the mesh into a plain triangle stream, so an indexed quad of four vertices comes back with six.
 */
#include "frame/graphics/HorizontalUIGradient.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace frame {
namespace {

using engine::Color32;
using engine::ui::UIVertex;
using engine::ui::VertexHelper;

// A quad from x = a_left to a_right, every vertex grey, as an image builds it.
[[nodiscard]] VertexHelper Quad(float a_left, float a_right) {
    VertexHelper mesh;
    const Color32 grey{128, 128, 128, 255};
    mesh.AddVert({{a_left, 0.0f, 0.0f}, grey, {0.0f, 0.0f}});
    mesh.AddVert({{a_left, 10.0f, 0.0f}, grey, {0.0f, 1.0f}});
    mesh.AddVert({{a_right, 10.0f, 0.0f}, grey, {1.0f, 1.0f}});
    mesh.AddVert({{a_right, 0.0f, 0.0f}, grey, {1.0f, 0.0f}});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
    return mesh;
}

// Lists the colours in vertex order, so a test sees the order of the stream as well as the values.
[[nodiscard]] std::vector<Color32> Colors(const VertexHelper& a_mesh) {
    std::vector<Color32> colors;
    for (const UIVertex& vertex : a_mesh.Vertices())
        colors.push_back(vertex.color);
    return colors;
}

class HorizontalUIGradientTest : public testing::Test {
protected:
    engine::Runtime m_runtime;
    // Has to stand between the runtime and the gradient: it needs the first, and the object is
    // created with the scope already in place.
    engine::RuntimeScope m_scope{m_runtime};
    HorizontalUIGradient& m_gradient{
        m_runtime.ActiveScene().CreateObject("Banner").AddComponent<HorizontalUIGradient>()};
};

TEST_F(HorizontalUIGradientTest, ColoursEveryVertexByItsPlaceBetweenTheLeftmostAndRightmostX) {
    m_gradient.leftColor = {0, 0, 0, 255};
    m_gradient.rightColor = {200, 100, 0, 255};
    VertexHelper mesh = Quad(-50.0f, 50.0f);

    m_gradient.ModifyMesh(mesh);

    // Vertices 0 and 1 lie at x = -50 and 2 and 3 at x = 50, so their fractions are 0 and 1 and
    // each takes one end colour unmixed.
    const Color32 left{0, 0, 0, 255};
    const Color32 right{200, 100, 0, 255};
    // The triangle stream: (0, 1, 2) then (2, 3, 0), a vertex per corner.
    EXPECT_EQ(Colors(mesh), (std::vector<Color32>{left, left, right, right, right, left}));
    EXPECT_EQ(mesh.CurrentIndexCount(), 6u);
}

TEST_F(HorizontalUIGradientTest, AVertexHalfwayGetsTheColourHalfway) {
    // The left colour keeps its default. The middle vertex lies at 30 / 60 = 0.5, and halfway from
    // a channel of 0 to 255 is 127.5, rounded up to 128.
    m_gradient.rightColor = {255, 255, 255, 255};
    VertexHelper mesh;
    mesh.AddVert({{0.0f, 0.0f, 0.0f}});
    mesh.AddVert({{30.0f, 5.0f, 0.0f}});
    mesh.AddVert({{60.0f, 0.0f, 0.0f}});
    mesh.AddTriangle(0, 1, 2);

    m_gradient.ModifyMesh(mesh);

    EXPECT_EQ(mesh.PopulateUIVertex(1).color, (Color32{128, 128, 128, 255}));
}

TEST_F(HorizontalUIGradientTest, AMeshWithoutWidthTakesTheLeftColour) {
    m_gradient.leftColor = {10, 20, 30, 255};
    // With both sides at x = 5 the span is 0, and a fraction taken from it would be 0 / 0.
    VertexHelper mesh = Quad(5.0f, 5.0f);

    m_gradient.ModifyMesh(mesh);

    for (const Color32& color : Colors(mesh))
        EXPECT_EQ(color, (Color32{10, 20, 30, 255}));
}

TEST_F(HorizontalUIGradientTest, AnInactiveEffectLeavesTheMeshAlone) {
    m_gradient.SetEnabled(false);
    VertexHelper mesh = Quad(0.0f, 10.0f);

    m_gradient.ModifyMesh(mesh);

    // Four vertices, not six: the mesh is not unrolled into a stream either.
    EXPECT_EQ(Colors(mesh), (std::vector<Color32>(4, Color32{128, 128, 128, 255})));
}

} // namespace
} // namespace frame
