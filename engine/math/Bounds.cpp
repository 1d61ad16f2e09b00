#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

bool Bounds::IntersectRay(const Ray& a_ray, float& a_distance) const {
    // Slabs: on each axis the ray is inside the box between two distances; the box is hit when the
    // latest entry comes before the earliest exit.
    const Vector3 origin = a_ray.Origin();
    const Vector3 direction = a_ray.Direction();
    const Vector3 low = Min();
    const Vector3 high = Max();
    a_distance = 0.0f;
    float entry = 0.0f;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(direction[axis]) < 1e-12f) {
            // Parallel to this slab: the ray is inside it everywhere or nowhere.
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
            continue;
        }
        const float inverse = 1.0f / direction[axis];
        const float toLow = (low[axis] - origin[axis]) * inverse;
        const float toHigh = (high[axis] - origin[axis]) * inverse;
        entry = std::max(entry, std::min(toLow, toHigh));
        exit = std::min(exit, std::max(toLow, toHigh));
        if (entry > exit) return false;
    }
    a_distance = entry;
    return true;
}

} // namespace engine
