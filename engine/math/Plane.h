#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance = 0, normal of unit length. Its
// positive side is the one the normal points to.
//
//   const engine::Plane ground{engine::Vector3::Up(), engine::Vector3::Zero()};
//   float enter = 0.0f;
//   if (ground.Raycast(ray, enter)) land(ray.GetPoint(enter));
//
// A copyable value; no thread rules. The constructors normalise the normal; a zero normal (or three
// points on one line) gives a zero normal, and such a plane is hit by no ray.

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Plane {
public:
    // Construction.
    constexpr Plane() = default;
    Plane(Vector3 a_normal, float a_distance) : m_normal(a_normal.Normalized()), m_distance(a_distance) {}
    Plane(Vector3 a_normal, Vector3 a_point)
        : m_normal(a_normal.Normalized()), m_distance(-Vector3::Dot(m_normal, a_point)) {}
    // Through three points; the normal follows the left-handed winding a → b → c (clockwise seen
    // from the positive side).
    Plane(Vector3 a_a, Vector3 a_b, Vector3 a_c) : Plane(Vector3::Cross(a_b - a_a, a_c - a_a), a_a) {}

    [[nodiscard]] constexpr Vector3 Normal() const { return m_normal; }
    // The signed distance of the world origin from the plane, measured against the normal.
    [[nodiscard]] constexpr float Distance() const { return m_distance; }
    // The same plane facing the other way.
    constexpr void Flip() { m_normal = -m_normal, m_distance = -m_distance; }
    [[nodiscard]] constexpr Plane Flipped() const {
        Plane flipped = *this;
        flipped.Flip();
        return flipped;
    }

    // Queries. GetSide is true on the positive side; a point on the plane is on neither, so
    // SameSide of two points on it is true.
    [[nodiscard]] constexpr float GetDistanceToPoint(Vector3 a_point) const {
        return Vector3::Dot(m_normal, a_point) + m_distance;
    }
    [[nodiscard]] constexpr bool GetSide(Vector3 a_point) const { return GetDistanceToPoint(a_point) > 0.0f; }
    [[nodiscard]] constexpr bool SameSide(Vector3 a_a, Vector3 a_b) const {
        const float distanceA = GetDistanceToPoint(a_a);
        const float distanceB = GetDistanceToPoint(a_b);
        return (distanceA > 0.0f && distanceB > 0.0f) || (distanceA <= 0.0f && distanceB <= 0.0f);
    }
    [[nodiscard]] constexpr Vector3 ClosestPointOnPlane(Vector3 a_point) const {
        return a_point - m_normal * GetDistanceToPoint(a_point);
    }
    // True when the ray meets the plane ahead of its origin; a_enter is then the distance along the
    // ray. A ray parallel to the plane gives false and 0; a plane behind the origin gives false and
    // the negative distance.
    [[nodiscard]] bool Raycast(const Ray& a_ray, float& a_enter) const;

    bool operator==(const Plane&) const = default;

private:
    Vector3 m_normal{};
    float m_distance{};
};

} // namespace engine
