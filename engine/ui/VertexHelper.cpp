/*
 * Holds a mesh as vertices plus triangle indices and converts it to and from a flat stream of
 * triangle corners, keeping every stored index within the vertex list.
 */
#include "engine/ui/VertexHelper.h"

#include <stdexcept>
#include <string>

namespace engine::ui {

void VertexHelper::Clear() {
    m_vertices.clear();
    m_indices.clear();
}

void VertexHelper::AddTriangle(int a_first, int a_second, int a_third) {
    const auto count = static_cast<int>(m_vertices.size());
    for (const int index : {a_first, a_second, a_third})
        if (index < 0 || index >= count)
            throw std::out_of_range("VertexHelper::AddTriangle: index " + std::to_string(index) + " is outside the " +
                                    std::to_string(count) + " vertices; add the vertices first");
    m_indices.insert(m_indices.end(), {a_first, a_second, a_third});
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& a_stream) const {
    a_stream.clear();
    // One entry per corner: a quad of 4 vertices and 6 indices gives 6 stream vertices.
    a_stream.reserve(m_indices.size());
    // Needs no range check, as AddTriangle validated the indices and Clear drops vertices and
    // indices together.
    for (const int index : m_indices)
        a_stream.push_back(m_vertices[static_cast<std::size_t>(index)]);
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> a_stream) {
    if (a_stream.size() % 3 != 0)
        throw std::invalid_argument("VertexHelper::AddUIVertexTriangleStream: " + std::to_string(a_stream.size()) +
                                    " vertices do not make whole triangles");
    for (const UIVertex& vertex : a_stream) {
        // Read before the push, so it is the new vertex's own index: after 4 existing vertices,
        // the first triangle gets 4, 5, 6.
        m_indices.push_back(static_cast<int>(m_vertices.size()));
        m_vertices.push_back(vertex);
    }
}

} // namespace engine::ui
