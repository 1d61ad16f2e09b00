#pragma once
// An axis-aligned 2D rectangle given by its corner (x, y) and size: screen and UI rectangles,
// viewport rectangles, sprite areas. y grows upwards, so (x, y) is the bottom-left corner.
//
//   engine::Rect area = engine::Rect::MinMaxRect(0.0f, 0.0f, 1920.0f, 1080.0f);
//   if (area.Contains(touch)) { ... }
//   const engine::Vector2 uv = engine::Rect::PointToNormalized(area, touch);
//
// A plain copyable record; no thread rules. A negative width or height is kept as given: XMin is
// then greater than XMax and Contains is false for every point. `==` is exact.

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x{};
    float y{};
    float width{};
    float height{};

    // Construction.
    constexpr Rect() = default;
    constexpr Rect(float a_x, float a_y, float a_width, float a_height)
        : x(a_x), y(a_y), width(a_width), height(a_height) {}
    constexpr Rect(Vector2 a_position, Vector2 a_size) : Rect(a_position.x, a_position.y, a_size.x, a_size.y) {}
    [[nodiscard]] static constexpr Rect Zero() { return {}; }
    [[nodiscard]] static constexpr Rect MinMaxRect(float a_xMin, float a_yMin, float a_xMax, float a_yMax) {
        return {a_xMin, a_yMin, a_xMax - a_xMin, a_yMax - a_yMin};
    }

    // Edges. Setting one edge moves only that edge: the opposite edge stays where it was.
    [[nodiscard]] constexpr float XMin() const { return x; }
    [[nodiscard]] constexpr float XMax() const { return x + width; }
    [[nodiscard]] constexpr float YMin() const { return y; }
    [[nodiscard]] constexpr float YMax() const { return y + height; }
    constexpr void SetXMin(float a_value) { width = x + width - a_value, x = a_value; }
    constexpr void SetXMax(float a_value) { width = a_value - x; }
    constexpr void SetYMin(float a_value) { height = y + height - a_value, y = a_value; }
    constexpr void SetYMax(float a_value) { height = a_value - y; }

    // Position, size and centre. Setting the position or the centre keeps the size; setting the
    // size keeps the position.
    [[nodiscard]] constexpr Vector2 Position() const { return {x, y}; }
    constexpr void SetPosition(Vector2 a_position) { x = a_position.x, y = a_position.y; }
    [[nodiscard]] constexpr Vector2 Size() const { return {width, height}; }
    constexpr void SetSize(Vector2 a_size) { width = a_size.x, height = a_size.y; }
    [[nodiscard]] constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr void SetCenter(Vector2 a_center) { x = a_center.x - width * 0.5f, y = a_center.y - height * 0.5f; }
    [[nodiscard]] constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    [[nodiscard]] constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    // Tests. Contains includes the minimum edges and excludes the maximum ones, so rectangles that
    // tile a surface never both claim a point. Overlaps needs a shared area: touching edges do not count.
    [[nodiscard]] constexpr bool Contains(Vector2 a_point) const {
        return a_point.x >= XMin() && a_point.x < XMax() && a_point.y >= YMin() && a_point.y < YMax();
    }
    [[nodiscard]] constexpr bool Overlaps(const Rect& a_other) const {
        return a_other.XMax() > XMin() && a_other.XMin() < XMax() && a_other.YMax() > YMin() && a_other.YMin() < YMax();
    }

    // Mapping between the rectangle and 0..1 coordinates inside it, both clamped to the rectangle.
    [[nodiscard]] static constexpr Vector2 NormalizedToPoint(const Rect& a_rect, Vector2 a_normalized) {
        return {Mathf::Lerp(a_rect.XMin(), a_rect.XMax(), a_normalized.x),
                Mathf::Lerp(a_rect.YMin(), a_rect.YMax(), a_normalized.y)};
    }
    [[nodiscard]] static constexpr Vector2 PointToNormalized(const Rect& a_rect, Vector2 a_point) {
        return {Mathf::InverseLerp(a_rect.XMin(), a_rect.XMax(), a_point.x),
                Mathf::InverseLerp(a_rect.YMin(), a_rect.YMax(), a_point.y)};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace engine
