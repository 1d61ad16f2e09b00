#pragma once
// Nearest points between segments, points and shapes: the distance machinery behind overlaps and
// swept casts. A sphere is its centre with a radius, a capsule its axis segment with a radius and a
// box itself with radius 0; the distance between two such "cores" less both radii is the gap
// between the shapes (negative when they overlap).
//
//   const engine::PointPair pair = engine::ClosestPoints::Segments(a0, a1, b0, b1);
//   const float gap = (pair.m_first - pair.m_second).Magnitude() - radiusA - radiusB;
//   const engine::CoreContact contact = engine::ClosestPoints::SegmentShape(p0, p1, shape);
//
// Stateless; callable from any thread. Segment-to-box distances are found by a golden-section search
// along the segment: the distance from a point moving on a line to a convex box is convex, so the
// search converges to the true minimum (to about 1e-7 of the segment's length).

#include "engine/math/Vector3.h"
#include "engine/physics/Shapes.h"

namespace engine {

struct PointPair {
    Vector3 m_first{};
    Vector3 m_second{};
};

// The nearest point of a segment and of a shape's core, and that core's radius.
struct CoreContact {
    Vector3 m_onSegment{};
    Vector3 m_onCore{};
    float m_coreRadius{};

    [[nodiscard]] float CoreDistance() const { return Vector3::Distance(m_onSegment, m_onCore); }
    // The gap between the shape and a capsule of a_radius around the segment; negative inside.
    [[nodiscard]] float Gap(float a_radius) const { return CoreDistance() - m_coreRadius - a_radius; }
};

class ClosestPoints {
public:
    ClosestPoints() = delete;

    [[nodiscard]] static Vector3 OnSegment(Vector3 a_point, Vector3 a_start, Vector3 a_end);
    // m_first on the first segment, m_second on the second. Parallel segments give one of the pairs
    // at the least distance.
    [[nodiscard]] static PointPair Segments(Vector3 a_start0, Vector3 a_end0, Vector3 a_start1, Vector3 a_end1);
    // The point itself when it lies inside the box.
    [[nodiscard]] static Vector3 OnBox(Vector3 a_point, const BoxShape& a_box);
    // m_first on the segment, m_second on (or in) the box.
    [[nodiscard]] static PointPair SegmentBox(Vector3 a_start, Vector3 a_end, const BoxShape& a_box);
    // A point is a segment whose ends are equal.
    [[nodiscard]] static CoreContact SegmentShape(Vector3 a_start, Vector3 a_end, const Shape& a_shape);
};

} // namespace engine
