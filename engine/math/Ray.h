#pragma once
// A half-line from an origin along a unit direction: screen-point rays, physics casts.
//
//   const engine::Ray ray{camera.Position(), target - camera.Position()};   // direction normalised
//   const engine::Vector3 hit = ray.GetPoint(distance);
//
// A copyable value; no thread rules. The direction is normalised on construction and on every set,
// so GetPoint's distance is in world units; a zero direction stays zero.

#include "engine/math/Vector3.h"

namespace engine {

class Ray {
public:
    constexpr Ray() = default;
    Ray(Vector3 a_origin, Vector3 a_direction) : m_origin(a_origin), m_direction(a_direction.Normalized()) {}

    [[nodiscard]] constexpr Vector3 Origin() const { return m_origin; }
    [[nodiscard]] constexpr Vector3 Direction() const { return m_direction; }
    constexpr void SetOrigin(Vector3 a_origin) { m_origin = a_origin; }
    void SetDirection(Vector3 a_direction) { m_direction = a_direction.Normalized(); }

    // The point a_distance along the ray from its origin.
    [[nodiscard]] constexpr Vector3 GetPoint(float a_distance) const { return m_origin + m_direction * a_distance; }

    bool operator==(const Ray&) const = default;

private:
    Vector3 m_origin{};
    Vector3 m_direction{Vector3::Forward()};
};

} // namespace engine
