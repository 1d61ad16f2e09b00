#include "frame/graphics/HorizontalUIGradient.h"

#include <algorithm>

namespace frame {

void HorizontalUIGradient::ModifyMesh(engine::ui::VertexHelper& a_mesh) {
    if (!IsActive() || a_mesh.CurrentVertCount() == 0) return;
    a_mesh.GetUIVertexStream(m_stream);
    if (m_stream.empty()) return;

    const auto [smallest, largest] = std::ranges::minmax(m_stream, {}, [](const auto& a_v) { return a_v.position.x; });
    const float width = largest.position.x - smallest.position.x;
    const float left = smallest.position.x;
    for (engine::ui::UIVertex& vertex : m_stream) {
        // A mesh without width has no gradient to show: it takes the left colour rather than dividing
        // by zero.
        const float place = width > 0.0f ? (vertex.position.x - left) / width : 0.0f;
        vertex.color = engine::Color32::Lerp(leftColor, rightColor, place);
    }
    a_mesh.Clear();
    a_mesh.AddUIVertexTriangleStream(m_stream);
}

} // namespace frame
