/*
 * Finds where a ray meets the plane, as signed distance over rate of approach.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"

namespace engine {

bool Plane::Raycast(const Ray& a_ray, float& a_enter) const {
    const float approach = Vector3::Dot(a_ray.Direction(), m_normal);
    const float height = -GetDistanceToPoint(a_ray.Origin());
    if (Mathf::Approximately(approach, 0.0f)) {
        a_enter = 0.0f;
        return false;
    }
    // From 5 above, straight down: −5 / −1 = 5.
    a_enter = height / approach;
    return a_enter > 0.0f;
}

} // namespace engine
