#include "engine/render/Frustum.h"

#include <cstddef>

namespace engine {
namespace {

// A plane from the four coefficients of a combination of matrix rows, normalised.
[[nodiscard]] Plane PlaneFromRow(Vector4 a_row) {
    const Vector3 normal = a_row.XYZ();
    const float length = normal.Magnitude();
    if (length == 0.0f) return Plane{};
    return Plane{normal / length, a_row.w / length};
}

} // namespace

Frustum Frustum::FromMatrix(const Matrix4x4& a_worldToClip) {
    // A point is inside when −w ≤ x, y, z ≤ w in clip space: each bound is a plane made of the w row
    // plus or minus the row of that coordinate.
    const Vector4 w = a_worldToClip.GetRow(3);
    const Vector4 x = a_worldToClip.GetRow(0);
    const Vector4 y = a_worldToClip.GetRow(1);
    const Vector4 z = a_worldToClip.GetRow(2);
    return {{PlaneFromRow(w + x), PlaneFromRow(w - x), PlaneFromRow(w + y), PlaneFromRow(w - y), PlaneFromRow(w + z),
             PlaneFromRow(w - z)}};
}

bool Frustum::Intersects(const Bounds& a_bounds) const {
    for (const Plane& plane : m_planes) {
        // The corner furthest along the normal: if even it is behind the plane, the whole box is.
        const Vector3 normal = plane.Normal();
        Vector3 corner = a_bounds.center;
        for (int axis = 0; axis < 3; ++axis)
            corner[axis] += normal[axis] >= 0.0f ? a_bounds.extents[axis] : -a_bounds.extents[axis];
        if (plane.GetDistanceToPoint(corner) < 0.0f) return false;
    }
    return true;
}

bool Frustum::Contains(Vector3 a_point) const {
    return Intersects(Bounds{a_point, Vector3::Zero()});
}

} // namespace engine
