/*
 * Replaces the quad built for a simple image with the sprite's own outline. It takes two opposite
 * corners from the incoming quad, clears the mesh, then maps the sprite's vertices from its bounds
 * into the area between those corners.
 */
#include "frame/graphics/PolygonImage.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/VertexHelper.h"

namespace frame {
namespace {

constexpr std::size_t kQuadIndexCount = 6;
constexpr std::size_t kQuadVertexCount = 4;

} // namespace

void PolygonImage::ModifyMesh(engine::ui::VertexHelper& a_mesh) {
    if (!IsActive()) return;
    const auto* image = Object().GetComponent<engine::ui::Image>();
    if (image == nullptr || image->GetType() != engine::ui::Image::Type::Simple || !image->GetSprite()) return;
    const engine::Sprite& sprite = *image->GetSprite();
    // Six indices are two triangles, which is a plain quad with nothing to gain from a rebuild.
    if (sprite.Triangles().size() == kQuadIndexCount || a_mesh.CurrentVertCount() != kQuadVertexCount) return;

    // Vertices 0 and 2 are read as opposite corners, and before Clear, which discards them.
    const engine::Vector3 bottomLeft = a_mesh.PopulateUIVertex(0).position;
    const engine::Vector3 topRight = a_mesh.PopulateUIVertex(2).position;
    const engine::Bounds bounds = sprite.LocalBounds();
    const engine::Vector3 centre = bounds.center;
    const engine::Vector3 size = bounds.Size();
    const engine::Color32 color = engine::Color32::FromColor(image->GetColor());

    a_mesh.Clear();
    const auto vertices = sprite.Vertices();
    const auto uvs = sprite.Uv();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // With centre 1 and size 4, a vertex at x = 2 gives 1 / 4 + 0.5 = 0.75; on a quad from 100
        // to 300 it lands at 250.
        const float u = engine::Mathf::Clamp01((vertices[i].x - centre.x) / size.x + 0.5f);
        const float v = engine::Mathf::Clamp01((vertices[i].y - centre.y) / size.y + 0.5f);
        a_mesh.AddVert(
            {{engine::Mathf::Lerp(bottomLeft.x, topRight.x, u), engine::Mathf::Lerp(bottomLeft.y, topRight.y, v), 0.0f},
             color,
             uvs[i]});
    }
    const auto triangles = sprite.Triangles();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        a_mesh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

} // namespace frame
