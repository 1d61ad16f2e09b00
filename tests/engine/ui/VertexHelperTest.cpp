/*
 * Checks a mesh builder that holds vertices and triangle indices, in both directions between
 * indexed triangles and a flat stream of three vertices per triangle, and checks the input it
 * refuses.
 */
#include "engine/ui/VertexHelper.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

[[nodiscard]] UIVertex At(float a_x) {
    return UIVertex{{a_x, 0.0f, 0.0f}};
}

TEST(VertexHelperTest, TheTriangleStreamRepeatsSharedCornersAndRebuildsIntoOwnVertices) {
    VertexHelper mesh;
    for (const float x : {0.0f, 1.0f, 2.0f, 3.0f})
        mesh.AddVert(At(x));
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);

    // The leftover vertex shows that the stream is replaced, not appended to.
    std::vector<UIVertex> stream{At(99.0f)};
    mesh.GetUIVertexStream(stream);
    EXPECT_EQ(stream, (std::vector<UIVertex>{At(0), At(1), At(2), At(2), At(3), At(0)}));

    mesh.Clear();
    mesh.AddUIVertexTriangleStream(stream);
    // Four shared vertices became six, since corners 0 and 2 are each used by two triangles.
    EXPECT_EQ(mesh.CurrentVertCount(), 6u);
    EXPECT_EQ(std::vector<int>(mesh.Indices().begin(), mesh.Indices().end()), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(VertexHelperTest, RefusesTrianglesOutsideTheVerticesAndBrokenStreams) {
    VertexHelper mesh;
    mesh.AddVert(At(0));
    mesh.AddVert(At(1));

    EXPECT_THROW(mesh.AddTriangle(0, 1, 2), std::out_of_range);
    // A refused triangle leaves no partial indices behind.
    EXPECT_EQ(mesh.CurrentIndexCount(), 0u);
    // Two vertices cannot form a whole triangle.
    const std::vector<UIVertex> twoCorners{At(0), At(1)};
    EXPECT_THROW(mesh.AddUIVertexTriangleStream(twoCorners), std::invalid_argument);
    // With two vertices, index 2 is one past the last.
    EXPECT_THROW(static_cast<void>(mesh.PopulateUIVertex(2)), std::out_of_range);
}

} // namespace
} // namespace engine::ui
