#pragma once
// The six planes that bound what a camera sees, normals pointing inwards, and the test of a box
// against them: culling, renderer visibility, "is the zombie on screen".
//
//   const engine::Frustum frustum = view.FrustumPlanes();                 // from a CameraView
//   if (frustum.Intersects(renderer.Bounds())) { ... }
//   const engine::Frustum fromMatrix = engine::Frustum::FromMatrix(projection * worldToCamera);
//
// Plane order: left, right, bottom, top, near, far. The box test is the usual conservative one: a box
// entirely behind one plane is outside; any other box counts as inside or crossing, so a box near a
// corner of the frustum may read as visible although it is not. A plain copyable record; no thread rules.

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace engine {

struct Frustum {
    enum class Side { Left, Right, Bottom, Top, Near, Far };

    std::array<Plane, 6> m_planes{};

    // From a world-to-clip matrix with GL clip depth (−w..w), as Matrix4x4::Perspective makes.
    [[nodiscard]] static Frustum FromMatrix(const Matrix4x4& a_worldToClip);

    [[nodiscard]] const Plane& Get(Side a_side) const { return m_planes[static_cast<std::size_t>(a_side)]; }
    // True when the box is inside or crosses the frustum (see the header comment).
    [[nodiscard]] bool Intersects(const Bounds& a_bounds) const;
    [[nodiscard]] bool Contains(Vector3 a_point) const;
};

} // namespace engine
