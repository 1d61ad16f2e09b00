#pragma once
// The mesh a UI graphic is drawn with, as mesh effects see it while it is built: vertices (position,
// colour, first UV) and triangles as vertex indices.
//
//   VertexHelper mesh;
//   mesh.AddVert({{0, 0, 0}, white, {0, 0}});  ...  mesh.AddTriangle(0, 1, 2);
//   std::vector<UIVertex> stream;  mesh.GetUIVertexStream(stream);    // one vertex per triangle corner
//   mesh.Clear();  mesh.AddUIVertexTriangleStream(stream);
//
// Mesh effects (BaseMeshEffect) change it in ModifyMesh. A plain owned value; main thread only.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::ui {

struct UIVertex {
    Vector3 position{};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0{};

    bool operator==(const UIVertex&) const = default;
};

class VertexHelper {
public:
    VertexHelper() = default;

    [[nodiscard]] std::size_t CurrentVertCount() const noexcept { return m_vertices.size(); }
    [[nodiscard]] std::size_t CurrentIndexCount() const noexcept { return m_indices.size(); }
    [[nodiscard]] std::span<const UIVertex> Vertices() const noexcept { return m_vertices; }
    [[nodiscard]] std::span<const int> Indices() const noexcept { return m_indices; }

    // An index outside the vertices throws std::out_of_range.
    [[nodiscard]] UIVertex PopulateUIVertex(std::size_t a_index) const { return m_vertices.at(a_index); }
    void SetUIVertex(const UIVertex& a_vertex, std::size_t a_index) { m_vertices.at(a_index) = a_vertex; }

    void Clear();
    void AddVert(const UIVertex& a_vertex) { m_vertices.push_back(a_vertex); }
    // Indices outside the vertices added so far throw std::out_of_range, leaving the mesh as it was.
    void AddTriangle(int a_first, int a_second, int a_third);
    // The triangles as a stream of vertices, three per triangle; replaces a_stream's content.
    void GetUIVertexStream(std::vector<UIVertex>& a_stream) const;
    // Appends a stream of vertices, three per triangle, each corner a vertex of its own. A stream whose
    // length is not a multiple of three throws std::invalid_argument.
    void AddUIVertexTriangleStream(std::span<const UIVertex> a_stream);

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace engine::ui
