/*
 * Turns a pixel rectangle of a texture into a mesh in local units. Create checks its input and
 * converts the pivot to pixels, then the private constructor builds a quad. OverrideGeometry can
 * later replace that quad with a polygon, and both go through SetMesh, which derives positions and
 * UVs from the same rectangle pixels so that the two lists stay in step.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <stdexcept>

#include "engine/math/Vector3.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> a_texture, Rect a_rect, Vector2 a_normalizedPivot,
                                       float a_pixelsPerUnit) {
    if (!a_texture) throw std::invalid_argument("Sprite::Create needs a texture");
    if (a_rect.width <= 0.0f || a_rect.height <= 0.0f || a_rect.XMin() < 0.0f || a_rect.YMin() < 0.0f ||
        a_rect.XMax() > static_cast<float>(a_texture->Width()) ||
        a_rect.YMax() > static_cast<float>(a_texture->Height()))
        throw std::invalid_argument("Sprite::Create: the rectangle must lie inside the texture");
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(a_pixelsPerUnit > 0.0f)) throw std::invalid_argument("Sprite::Create: pixels per unit must be above 0");
    // The pivot is measured from the rectangle's corner, not the texture's: {0.5, 0.5} on a 256 x
    // 128 rectangle gives {128, 64}, wherever the rectangle lies.
    const Vector2 pivot{a_normalizedPivot.x * a_rect.width, a_normalizedPivot.y * a_rect.height};
    return std::shared_ptr<Sprite>(new Sprite(std::move(a_texture), a_rect, pivot, a_pixelsPerUnit));
}

Sprite::Sprite(std::shared_ptr<Texture2D> a_texture, Rect a_rect, Vector2 a_pivot, float a_pixelsPerUnit)
    : m_texture(std::move(a_texture)), m_rect(a_rect), m_pivot(a_pivot), m_pixelsPerUnit(a_pixelsPerUnit) {
    // The quad: bottom-left, top-left, top-right, bottom-right, in two clockwise triangles.
    const std::array<Vector2, 4> corners{Vector2{0.0f, 0.0f}, Vector2{0.0f, a_rect.height},
                                         Vector2{a_rect.width, a_rect.height}, Vector2{a_rect.width, 0.0f}};
    constexpr std::array<std::uint16_t, 6> kQuad{0, 1, 2, 2, 3, 0};
    SetMesh(corners, kQuad);
}

// The centre is the offset from the pivot to the rectangle's middle. For 256 x 128 pixels at 100
// per unit, a pivot at {0, 0} gives the centre {1.28, 0.64}, and a pivot in the middle gives {0,
// 0}.
Bounds Sprite::LocalBounds() const {
    const Vector2 size = m_rect.Size() / m_pixelsPerUnit;
    const Vector2 center = (m_rect.Size() * 0.5f - m_pivot) / m_pixelsPerUnit;
    return Bounds{Vector3{center}, Vector3{size}};
}

// All checks run before SetMesh clears anything, which is what keeps the old mesh when one of them
// throws.
void Sprite::OverrideGeometry(std::span<const Vector2> a_vertices, std::span<const std::uint16_t> a_triangles) {
    for (const Vector2 vertex : a_vertices)
        if (vertex.x < 0.0f || vertex.y < 0.0f || vertex.x > m_rect.width || vertex.y > m_rect.height)
            throw std::invalid_argument("Sprite::OverrideGeometry: a vertex lies outside the sprite's rectangle");
    if (a_triangles.empty() || a_triangles.size() % 3 != 0)
        throw std::invalid_argument("Sprite::OverrideGeometry: triangles come in threes");
    for (const std::uint16_t index : a_triangles)
        if (index >= a_vertices.size())
            throw std::invalid_argument("Sprite::OverrideGeometry: index past the vertices");
    SetMesh(a_vertices, a_triangles);
}

// Positions are relative to the pivot, UVs to the whole texture. A rectangle at {64, 0} in a 256 x
// 128 texture maps its pixel {64, 64} to UV {0.5, 0.5}. The texture's size is read here only, so
// resizing the texture later does not update the UVs.
void Sprite::SetMesh(std::span<const Vector2> a_rectPixels, std::span<const std::uint16_t> a_triangles) {
    const Vector2 textureSize{static_cast<float>(m_texture->Width()), static_cast<float>(m_texture->Height())};
    m_vertices.clear();
    m_uv.clear();
    for (const Vector2 pixel : a_rectPixels) {
        m_vertices.push_back((pixel - m_pivot) / m_pixelsPerUnit);
        m_uv.push_back((m_rect.Position() + pixel) / textureSize);
    }
    m_triangles.assign(a_triangles.begin(), a_triangles.end());
}

} // namespace engine
