#pragma once
// Exact queries against one world-space shape: rays, swept spheres and capsules, and overlaps.
// The physics system runs these over its registry of colliders; they also serve on their own.
//
//   const engine::Ray ray{camera, engine::Vector3::Forward()};
//   if (const auto hit = engine::ShapeQueries::SphereCast(ray, 0.25f, 10.0f, ballShape)) use(hit->m_point);
//   const bool touching = engine::ShapeQueries::Overlaps(engine::SphereShape{mine, 1.025f}, targetShape);
//
// Rules, as the engine keeps them:
// - A ray, sphere or capsule that starts inside a shape does not hit it (it is on its way out).
//   Starting exactly on the surface and moving in is a hit at distance 0.
// - A hit counts up to and including a_maxDistance; Mathf::Infinity means no limit; a negative
//   distance or a zero direction hits nothing.
// - Overlaps include touching.
// - A hit's normal is the shape's outward surface normal at the contact; for casts m_point is the
//   contact point on the shape, m_distance how far the swept shape travelled.
//
// Methods. Rays are solved in closed form (quadratics for spheres and capsules, slabs for boxes).
// A sphere cast is a ray against the shape grown by the radius, also closed form: a sphere or
// capsule grows into a bigger one, a box into a rounded box made of three widened boxes and twelve
// edge capsules. A capsule cast against a sphere is the reversed ray from the sphere's centre
// against the grown capsule. A capsule cast against a capsule or a box works on the gap between
// the moving capsule and the shape, which is a convex function of the distance travelled: a
// golden-section search finds its least value over the path (a miss when it stays positive), and a
// bisection finds the first contact before it, to 1e-6 of the path's length.
//
// Stateless; callable from any thread. No allocation.

#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Shapes.h"

namespace engine {

struct ShapeHit {
    float m_distance{};
    Vector3 m_point{};
    Vector3 m_normal{};
    // Only a ray's hit on a box has one (0..1 across the face that was hit); otherwise (0, 0). On a
    // face across local X, u follows local z and v local y; across Y, u follows x and v z; across
    // Z, u follows x and v y; each grows with its coordinate, so a plane's top face reads like its
    // texture from above.
    Vector2 m_textureCoord{};
};

class ShapeQueries {
public:
    ShapeQueries() = delete;

    [[nodiscard]] static std::optional<ShapeHit> Raycast(const Ray& a_ray, float a_maxDistance, const Shape& a_shape);
    // A sphere of a_radius moving from the ray's origin along its direction; radius 0 is a ray.
    [[nodiscard]] static std::optional<ShapeHit> SphereCast(const Ray& a_ray, float a_radius, float a_maxDistance,
                                                            const Shape& a_shape);
    // The capsule around a_point0..a_point1 moving along a_direction (normalised here).
    [[nodiscard]] static std::optional<ShapeHit> CapsuleCast(const CapsuleShape& a_capsule, Vector3 a_direction,
                                                             float a_maxDistance, const Shape& a_shape);

    [[nodiscard]] static bool Overlaps(const SphereShape& a_sphere, const Shape& a_shape);
    [[nodiscard]] static bool Overlaps(const CapsuleShape& a_capsule, const Shape& a_shape);
    // Any two shapes; two boxes are tested on their fifteen separating axes.
    [[nodiscard]] static bool Overlaps(const Shape& a_first, const Shape& a_second);
};

} // namespace engine
