#pragma once

#include "engine/math/Vector3.h"

namespace engine {
struct RaycastHit;
}

namespace tapgame {

// The parameters of one capsule cast of a weapon, kept together so that the weapon can run it and
// outline it alike.
//
//   const ZVKCapsuleCast cut(start, end, direction, 0.5f, 10.0f, Interactuable::RAYCAST_MASK);
//   engine::RaycastHit hit;
//   if (cut.Apply(hit)) Strike(hit.GetTransform());
//
// A plain copyable record; Apply needs a current runtime. Main thread only.
struct ZVKCapsuleCast {
    engine::Vector3 Point1{}; // the centres of the capsule's two end spheres
    engine::Vector3 Point2{};
    engine::Vector3 Direction{};
    float Radius{};
    float MaxDistance{};
    int Mask{};

    ZVKCapsuleCast() = default;
    ZVKCapsuleCast(engine::Vector3 a_point1, engine::Vector3 a_point2, engine::Vector3 a_direction, float a_radius,
                   float a_maxDistance, int a_mask)
        : Point1(a_point1), Point2(a_point2), Direction(a_direction), Radius(a_radius), MaxDistance(a_maxDistance),
          Mask(a_mask) {}

    // Runs the cast on the layers of Mask; fills a_hit and answers true when something was hit, and
    // leaves a_hit as it was otherwise.
    bool Apply(engine::RaycastHit& a_hit) const;
};

} // namespace tapgame
