#pragma once
// A sprite: an area of a texture with a pivot and a scale in pixels per unit, and the mesh that draws
// it (a quad unless its geometry is overridden with a polygon).
//
//   const auto sprite = engine::Sprite::Create(texture, engine::Rect{0, 0, 256, 128}, {0.5f, 0.5f});
//   image.SetSprite(sprite);
//   const engine::Bounds local = sprite->LocalBounds();                  // 2.56 × 1.28 units
//
// Shared by pointer; its texture is shared with whoever else holds it. Main thread only.
// Coordinates: the rectangle is in the texture's pixels from its bottom-left corner; the pivot is
// given normalised (0..1 across the rectangle) and read back in pixels; vertices are in local units,
// relative to the pivot; UVs are 0..1 across the whole texture.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture2D;

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // A null texture, a rectangle not inside the texture, or pixels per unit not above 0 throw
    // std::invalid_argument.
    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> a_texture, Rect a_rect,
                                                        Vector2 a_normalizedPivot,
                                                        float a_pixelsPerUnit = kDefaultPixelsPerUnit);
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Identity and placement.
    [[nodiscard]] const std::string& Name() const { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }
    [[nodiscard]] const std::shared_ptr<Texture2D>& Texture() const { return m_texture; }
    [[nodiscard]] const Rect& GetRect() const { return m_rect; }
    // Where the sprite lies in its texture: the rectangle itself, as sprites are not packed here.
    [[nodiscard]] const Rect& TextureRect() const { return m_rect; }
    [[nodiscard]] Vector2 Pivot() const { return m_pivot; }
    [[nodiscard]] float PixelsPerUnit() const { return m_pixelsPerUnit; }
    // The rectangle in local units around the pivot, with zero depth.
    [[nodiscard]] Bounds LocalBounds() const;

    // The mesh: vertices in local units, one UV per vertex, and triangles as vertex indices.
    [[nodiscard]] std::span<const Vector2> Vertices() const { return m_vertices; }
    [[nodiscard]] std::span<const Vector2> Uv() const { return m_uv; }
    [[nodiscard]] std::span<const std::uint16_t> Triangles() const { return m_triangles; }
    // A polygon of vertices in the rectangle's pixels (from its bottom-left corner) replaces the
    // quad. Vertices outside the rectangle, a triangle count that is not a multiple of three or an
    // index past the vertices throw std::invalid_argument and leave the mesh as it was.
    void OverrideGeometry(std::span<const Vector2> a_vertices, std::span<const std::uint16_t> a_triangles);

private:
    Sprite(std::shared_ptr<Texture2D> a_texture, Rect a_rect, Vector2 a_pivot, float a_pixelsPerUnit);
    // Builds vertices and UVs from points in the rectangle's pixels.
    void SetMesh(std::span<const Vector2> a_rectPixels, std::span<const std::uint16_t> a_triangles);

    std::string m_name;
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect{};
    Vector2 m_pivot{};
    float m_pixelsPerUnit{kDefaultPixelsPerUnit};
    std::vector<Vector2> m_vertices;
    std::vector<Vector2> m_uv;
    std::vector<std::uint16_t> m_triangles;
};

} // namespace engine
