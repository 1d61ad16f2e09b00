#pragma once
// An axis-aligned box given by its centre and extents (half its size): renderer and collider
// bounds, culling, picking.
//
//   engine::Bounds box{center, engine::Vector3{2.0f, 2.0f, 2.0f}};   // centre and full size
//   box.Encapsulate(otherBox);
//   float distance = 0.0f;
//   if (box.IntersectRay(ray, distance)) { ... }
//
// A plain copyable record; no thread rules. Extents are expected non-negative. The tests are
// inclusive: a point on a face is inside, boxes that share a face intersect. `==` compares centre
// and extents with the vectors' tolerance.

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center{};
    Vector3 extents{};

    // Construction: from the centre and the full size, as the engine's boxes are given.
    constexpr Bounds() = default;
    constexpr Bounds(Vector3 a_center, Vector3 a_size) : center(a_center), extents(a_size * 0.5f) {}
    [[nodiscard]] static constexpr Bounds FromMinMax(Vector3 a_min, Vector3 a_max) {
        Bounds result;
        result.SetMinMax(a_min, a_max);
        return result;
    }

    // Corners and size.
    [[nodiscard]] constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr void SetSize(Vector3 a_size) { extents = a_size * 0.5f; }
    [[nodiscard]] constexpr Vector3 Min() const { return center - extents; }
    [[nodiscard]] constexpr Vector3 Max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 a_min, Vector3 a_max) {
        extents = (a_max - a_min) * 0.5f;
        center = a_min + extents;
    }

    // Growing. Encapsulate grows the box just enough to hold the point or box; Expand grows the
    // size by the amount (the extents by half of it) on each axis.
    constexpr void Encapsulate(Vector3 a_point) {
        SetMinMax(Vector3::Min(Min(), a_point), Vector3::Max(Max(), a_point));
    }
    constexpr void Encapsulate(const Bounds& a_other) {
        SetMinMax(Vector3::Min(Min(), a_other.Min()), Vector3::Max(Max(), a_other.Max()));
    }
    constexpr void Expand(float a_amount) { extents += Vector3::One() * (a_amount * 0.5f); }
    constexpr void Expand(Vector3 a_amount) { extents += a_amount * 0.5f; }

    // Tests and distances.
    [[nodiscard]] constexpr bool Contains(Vector3 a_point) const {
        const Vector3 low = Min();
        const Vector3 high = Max();
        return a_point.x >= low.x && a_point.x <= high.x && a_point.y >= low.y && a_point.y <= high.y &&
               a_point.z >= low.z && a_point.z <= high.z;
    }
    [[nodiscard]] constexpr bool Intersects(const Bounds& a_other) const {
        const Vector3 low = Min(), high = Max(), otherLow = a_other.Min(), otherHigh = a_other.Max();
        return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
               low.z <= otherHigh.z && high.z >= otherLow.z;
    }
    // The point of the box nearest to a_point: a_point itself when inside.
    [[nodiscard]] constexpr Vector3 ClosestPoint(Vector3 a_point) const {
        return Vector3::Min(Vector3::Max(a_point, Min()), Max());
    }
    // The squared distance from a_point to the box, 0 inside.
    [[nodiscard]] constexpr float SqrDistance(Vector3 a_point) const {
        return (a_point - ClosestPoint(a_point)).SqrMagnitude();
    }
    // True when the ray meets the box at or ahead of its origin; a_distance is then the distance
    // along the ray to the entry point, 0 when the origin is inside, and 0 on a miss.
    [[nodiscard]] bool IntersectRay(const Ray& a_ray, float& a_distance) const;
    [[nodiscard]] bool IntersectRay(const Ray& a_ray) const {
        float distance = 0.0f;
        return IntersectRay(a_ray, distance);
    }

    bool operator==(const Bounds&) const = default;
};

} // namespace engine
