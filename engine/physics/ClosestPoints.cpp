/*
 * Finds nearest points by clamping a parameter or a local coordinate to its range. Two segments
 * are solved in closed form, while a segment against a box is searched numerically with OnBox
 * giving the distance at each step. SegmentShape sits on top: it picks the routine by the kind of
 * shape and returns each result in one form.
 */
#include "engine/physics/ClosestPoints.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/ConvexSearch.h"

namespace engine {
namespace {

// Squared lengths below this are treated as zero: a segment this short is a point.
constexpr float kDegenerateSqrLength = 1e-12f;
// Golden-section steps over a segment: 0.618^48 leaves less than 1e-9 of its length.
constexpr int kSegmentSearchSteps = 48;

// Squaring keeps the distance convex and its minimum in place, and saves a root.
[[nodiscard]] float SqrDistanceToBox(Vector3 a_point, const BoxShape& a_box) {
    return (a_point - ClosestPoints::OnBox(a_point, a_box)).SqrMagnitude();
}

} // namespace

Vector3 ClosestPoints::OnSegment(Vector3 a_point, Vector3 a_start, Vector3 a_end) {
    const Vector3 axis = a_end - a_start;
    const float sqrLength = axis.SqrMagnitude();
    if (sqrLength < kDegenerateSqrLength) return a_start;
    // The point's projection as a fraction of the segment: on 0 to 4, a point at 6 gives 24 / 16 =
    // 1.5, clamped to the end.
    const float t = Mathf::Clamp01(Vector3::Dot(a_point - a_start, axis) / sqrLength);
    return a_start + axis * t;
}

PointPair ClosestPoints::Segments(Vector3 a_start0, Vector3 a_end0, Vector3 a_start1, Vector3 a_end1) {
    // The classic clamped solution: minimise over the first parameter, clamp, then recompute the
    // second and clamp again, handling the degenerate (point) cases first.
    const Vector3 d0 = a_end0 - a_start0;
    const Vector3 d1 = a_end1 - a_start1;
    const Vector3 r = a_start0 - a_start1;
    const float a = d0.SqrMagnitude();
    const float e = d1.SqrMagnitude();
    const float f = Vector3::Dot(d1, r);
    if (a < kDegenerateSqrLength && e < kDegenerateSqrLength) return {a_start0, a_start1};
    if (a < kDegenerateSqrLength) return {a_start0, OnSegment(a_start0, a_start1, a_end1)};
    const float c = Vector3::Dot(d0, r);
    if (e < kDegenerateSqrLength) return {OnSegment(a_start1, a_start0, a_end0), a_start1};
    const float b = Vector3::Dot(d0, d1);
    const float denominator = a * e - b * b;
    // The denominator vanishes for parallel segments, so s starts at 0 there and t is fitted to
    // it. Scaling the threshold by a * e makes the test depend on the angle, not on the lengths.
    float s = denominator > kDegenerateSqrLength * a * e ? Mathf::Clamp01((b * f - c * e) / denominator) : 0.0f;
    float t = (b * s + f) / e;
    // Clamping t may leave s unfit, so s is solved again for that end. For (0,0,0)-(4,0,0) and
    // (1,1,0)-(1,3,0), t comes to -0.5 and becomes 0, and s is 4 / 16.
    if (t < 0.0f) {
        t = 0.0f;
        s = Mathf::Clamp01(-c / a);
    } else if (t > 1.0f) {
        t = 1.0f;
        s = Mathf::Clamp01((b - c) / a);
    }
    return {a_start0 + d0 * s, a_start1 + d1 * t};
}

Vector3 ClosestPoints::OnBox(Vector3 a_point, const BoxShape& a_box) {
    // In the box's own frame the axes are independent, so clamping each coordinate gives the
    // nearest point.
    Vector3 local = a_box.ToLocalPoint(a_point);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = Mathf::Clamp(local[axis], -a_box.m_halfExtents[axis], a_box.m_halfExtents[axis]);
    return a_box.ToWorldPoint(local);
}

PointPair ClosestPoints::SegmentBox(Vector3 a_start, Vector3 a_end, const BoxShape& a_box) {
    const Vector3 axis = a_end - a_start;
    if (axis.SqrMagnitude() < kDegenerateSqrLength) return {a_start, OnBox(a_start, a_box)};
    const float best = ConvexSearch::Minimum([&](float a_t) { return SqrDistanceToBox(a_start + axis * a_t, a_box); },
                                             0.0f, 1.0f, kSegmentSearchSteps);
    const Vector3 onSegment = a_start + axis * best;
    return {onSegment, OnBox(onSegment, a_box)};
}

CoreContact ClosestPoints::SegmentShape(Vector3 a_start, Vector3 a_end, const Shape& a_shape) {
    // std::visit needs an overload for each alternative of Shape, so a new kind will not compile
    // until it is handled here.
    struct Visitor {
        Vector3 m_start;
        Vector3 m_end;
        CoreContact operator()(const SphereShape& a_sphere) const {
            return {OnSegment(a_sphere.m_center, m_start, m_end), a_sphere.m_center, a_sphere.m_radius};
        }
        CoreContact operator()(const CapsuleShape& a_capsule) const {
            const PointPair pair = Segments(m_start, m_end, a_capsule.m_point0, a_capsule.m_point1);
            return {pair.m_first, pair.m_second, a_capsule.m_radius};
        }
        CoreContact operator()(const BoxShape& a_box) const {
            const PointPair pair = SegmentBox(m_start, m_end, a_box);
            // Inside the box both points coincide, so the core distance is 0 however deep the
            // segment lies.
            return {pair.m_first, pair.m_second, 0.0f};
        }
    };
    return std::visit(Visitor{a_start, a_end}, a_shape);
}

} // namespace engine
