#include "engine/physics/ShapeQueries.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/ClosestPoints.h"
#include "engine/physics/ConvexSearch.h"

namespace engine {
namespace {

constexpr float kMinDirectionSqrLength = 1e-12f;
// Golden-section and bisection steps of the numeric sweep: 0.618^40 and 0.5^40 leave well under
// 1e-6 of the path.
constexpr int kSweepSearchSteps = 40;
// A least gap at or below this fraction of the path counts as contact.
constexpr float kSweepContactTolerance = 1e-6f;

// Where a ray enters a box: the distance and the local axis and side of the face it crosses.
struct BoxEntry {
    float m_distance{};
    int m_axis{};
    float m_side{};
};

[[nodiscard]] bool ValidPath(Vector3 a_direction, float a_maxDistance) {
    return a_direction.SqrMagnitude() >= kMinDirectionSqrLength && a_maxDistance >= 0.0f;
}

// The first distance at which the ray (unit direction) enters a sphere, none when it starts
// strictly inside or the sphere lies behind. Doubles keep the discriminant precise for far shapes.
[[nodiscard]] std::optional<double> EnterSphere(Vector3 a_origin, Vector3 a_direction, Vector3 a_center,
                                                double a_radius) {
    const Vector3 offset = a_origin - a_center;
    const double b = Vector3::Dot(a_direction, offset);
    const double c = static_cast<double>(offset.SqrMagnitude()) - a_radius * a_radius;
    const double discriminant = b * b - c;
    if (discriminant < 0.0) return std::nullopt;
    const double t = -b - std::sqrt(discriminant);
    if (t < 0.0) return std::nullopt;
    return t;
}

// The first distance at which the ray enters the curved side of a capsule's cylinder between its
// end circles; none when parallel to the axis or missing it.
[[nodiscard]] std::optional<double> EnterCylinderSide(Vector3 a_origin, Vector3 a_direction, Vector3 a_point0,
                                                      Vector3 a_point1, double a_radius) {
    const Vector3 axis = a_point1 - a_point0;
    const Vector3 offset = a_origin - a_point0;
    const double axisAxis = axis.SqrMagnitude();
    const double axisDirection = Vector3::Dot(axis, a_direction);
    const double axisOffset = Vector3::Dot(axis, offset);
    const double a = axisAxis - axisDirection * axisDirection;
    if (axisAxis < 1e-12 || a < 1e-9 * axisAxis) return std::nullopt;
    const double b = axisAxis * Vector3::Dot(a_direction, offset) - axisOffset * axisDirection;
    const double c = axisAxis * offset.SqrMagnitude() - axisOffset * axisOffset - a_radius * a_radius * axisAxis;
    const double discriminant = b * b - a * c;
    if (discriminant < 0.0) return std::nullopt;
    const double t = (-b - std::sqrt(discriminant)) / a;
    const double along = axisOffset + t * axisDirection;
    if (t < 0.0 || along <= 0.0 || along >= axisAxis) return std::nullopt;
    return t;
}

// A capsule is the union of its two end spheres and its cylinder; a ray from outside first enters
// the union where it first enters any of the three.
[[nodiscard]] std::optional<float> EnterCapsule(Vector3 a_origin, Vector3 a_direction, float a_maxDistance,
                                                Vector3 a_point0, Vector3 a_point1, float a_radius) {
    const Vector3 nearest = ClosestPoints::OnSegment(a_origin, a_point0, a_point1);
    if ((a_origin - nearest).SqrMagnitude() < a_radius * a_radius) return std::nullopt;
    std::optional<double> best;
    for (const std::optional<double> candidate :
         {EnterSphere(a_origin, a_direction, a_point0, a_radius),
          EnterSphere(a_origin, a_direction, a_point1, a_radius),
          EnterCylinderSide(a_origin, a_direction, a_point0, a_point1, a_radius)})
        if (candidate && (!best || *candidate < *best)) best = candidate;
    if (!best || *best > a_maxDistance) return std::nullopt;
    return static_cast<float>(*best);
}

[[nodiscard]] std::optional<BoxEntry> EnterBox(Vector3 a_origin, Vector3 a_direction, float a_maxDistance,
                                               const BoxShape& a_box) {
    const Vector3 origin = a_box.ToLocalPoint(a_origin);
    const Vector3 direction = a_box.ToLocalDirection(a_direction);
    BoxEntry entry{Mathf::NegativeInfinity, -1, 0.0f};
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = a_box.m_halfExtents[axis];
        if (std::fabs(direction[axis]) < 1e-9f) {
            if (std::fabs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float toLow = (-half - origin[axis]) / direction[axis];
        const float toHigh = (half - origin[axis]) / direction[axis];
        const float near = std::min(toLow, toHigh);
        if (near > entry.m_distance) entry = {near, axis, direction[axis] > 0.0f ? -1.0f : 1.0f};
        exit = std::min(exit, std::max(toLow, toHigh));
    }
    // Entering behind the origin means the origin is inside: the ray is on its way out.
    if (entry.m_axis < 0 || entry.m_distance > exit || entry.m_distance < 0.0f || entry.m_distance > a_maxDistance)
        return std::nullopt;
    return entry;
}

[[nodiscard]] float FaceCoordinate(float a_local, float a_half) {
    return a_half > 0.0f ? Mathf::Clamp01((a_local + a_half) / (2.0f * a_half)) : 0.5f;
}

[[nodiscard]] Vector2 BoxTextureCoord(const BoxShape& a_box, Vector3 a_worldPoint, int a_axis) {
    static constexpr std::array<std::array<int, 2>, 3> kFaceAxes{{{2, 1}, {0, 2}, {0, 1}}};
    const Vector3 local = a_box.ToLocalPoint(a_worldPoint);
    const auto [uAxis, vAxis] = kFaceAxes[static_cast<std::size_t>(a_axis)];
    return {FaceCoordinate(local[uAxis], a_box.m_halfExtents[uAxis]),
            FaceCoordinate(local[vAxis], a_box.m_halfExtents[vAxis])};
}

// Where a sphere of a_radius moving along the ray first touches the box: the ray against the box
// grown by the radius, which is three boxes widened along one axis each and a capsule on each of
// the twelve edges (their ends round the corners).
[[nodiscard]] std::optional<float> EnterRoundedBox(Vector3 a_origin, Vector3 a_direction, float a_maxDistance,
                                                   const BoxShape& a_box, float a_radius) {
    std::optional<float> best;
    const auto keep = [&best](std::optional<float> a_candidate) {
        if (a_candidate && (!best || *a_candidate < *best)) best = a_candidate;
    };
    const Vector3 half = a_box.m_halfExtents;
    for (int axis = 0; axis < 3; ++axis) {
        BoxShape widened = a_box;
        widened.m_halfExtents[axis] += a_radius;
        if (const auto entry = EnterBox(a_origin, a_direction, a_maxDistance, widened)) keep(entry->m_distance);
        const int other0 = (axis + 1) % 3;
        const int other1 = (axis + 2) % 3;
        for (const float side0 : {-1.0f, 1.0f})
            for (const float side1 : {-1.0f, 1.0f}) {
                Vector3 end0;
                end0[other0] = side0 * half[other0];
                end0[other1] = side1 * half[other1];
                Vector3 end1 = end0;
                end0[axis] = -half[axis];
                end1[axis] = half[axis];
                keep(EnterCapsule(a_origin, a_direction, a_maxDistance, a_box.ToWorldPoint(end0),
                                  a_box.ToWorldPoint(end1), a_radius));
            }
    }
    return best;
}

// The gap between a capsule and a shape, negative when they overlap.
[[nodiscard]] float Gap(const CapsuleShape& a_capsule, const Shape& a_shape) {
    return ClosestPoints::SegmentShape(a_capsule.m_point0, a_capsule.m_point1, a_shape).Gap(a_capsule.m_radius);
}

[[nodiscard]] float SweptGap(const CapsuleShape& a_capsule, Vector3 a_direction, float a_distance,
                             const Shape& a_shape) {
    const Vector3 offset = a_direction * a_distance;
    return Gap(CapsuleShape{a_capsule.m_point0 + offset, a_capsule.m_point1 + offset, a_capsule.m_radius}, a_shape);
}

// The first contact of a capsule sweeping towards a shape, from the convex gap along the path.
[[nodiscard]] std::optional<float> SweepNumerically(const CapsuleShape& a_capsule, Vector3 a_direction,
                                                    float a_maxDistance, const Shape& a_shape) {
    // Bounding spheres limit the path to where contact is possible at all.
    const Bounds targetBounds = WorldBounds(a_shape);
    const float targetRadius = targetBounds.extents.Magnitude();
    const Vector3 movingCenter = (a_capsule.m_point0 + a_capsule.m_point1) * 0.5f;
    const float movingRadius = Vector3::Distance(a_capsule.m_point0, a_capsule.m_point1) * 0.5f + a_capsule.m_radius;
    const Vector3 toTarget = targetBounds.center - movingCenter;
    const float along = Vector3::Dot(toTarget, a_direction);
    const float reach = movingRadius + targetRadius;
    const float pathEnd = std::min(a_maxDistance, along + reach);
    if (pathEnd < 0.0f || (toTarget - a_direction * along).SqrMagnitude() > reach * reach) return std::nullopt;

    const auto gapAt = [&](float a_distance) { return SweptGap(a_capsule, a_direction, a_distance, a_shape); };
    const float closest = ConvexSearch::Minimum(gapAt, 0.0f, pathEnd, kSweepSearchSteps);
    if (gapAt(closest) > kSweepContactTolerance * std::max(1.0f, pathEnd)) return std::nullopt;
    if (gapAt(0.0f) <= 0.0f) return 0.0f;
    return ConvexSearch::FirstNonPositive(gapAt, 0.0f, closest, kSweepSearchSteps);
}

// The contact of a capsule (a sphere when its points are equal) that has travelled to its first
// touch: the nearest point of the shape, and the normal from there towards the capsule.
[[nodiscard]] ShapeHit ContactAt(const CapsuleShape& a_capsule, Vector3 a_direction, float a_distance,
                                 const Shape& a_shape) {
    const Vector3 offset = a_direction * a_distance;
    const CoreContact contact =
        ClosestPoints::SegmentShape(a_capsule.m_point0 + offset, a_capsule.m_point1 + offset, a_shape);
    Vector3 normal = (contact.m_onSegment - contact.m_onCore).Normalized();
    if (normal.SqrMagnitude() == 0.0f) normal = -a_direction;
    return {a_distance, contact.m_onCore + normal * contact.m_coreRadius, normal, {}};
}

// Two boxes overlap unless some axis separates them: one of the six face normals or one of the nine
// cross products of an edge of each. The small slack keeps nearly parallel edges from giving a
// false separating axis out of a near-zero cross product.
[[nodiscard]] bool BoxesOverlap(const BoxShape& a_first, const BoxShape& a_second) {
    constexpr float kParallelSlack = 1e-6f;
    const std::array<Vector3, 3> axesA{a_first.ToWorldDirection(Vector3::Right()),
                                       a_first.ToWorldDirection(Vector3::Up()),
                                       a_first.ToWorldDirection(Vector3::Forward())};
    const std::array<Vector3, 3> axesB{a_second.ToWorldDirection(Vector3::Right()),
                                       a_second.ToWorldDirection(Vector3::Up()),
                                       a_second.ToWorldDirection(Vector3::Forward())};
    const Vector3 a = a_first.m_halfExtents;
    const Vector3 b = a_second.m_halfExtents;
    std::array<std::array<float, 3>, 3> rotation{};
    std::array<std::array<float, 3>, 3> absolute{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            rotation[i][j] = Vector3::Dot(axesA[i], axesB[j]);
            absolute[i][j] = std::fabs(rotation[i][j]) + kParallelSlack;
        }
    const Vector3 offset = a_second.m_center - a_first.m_center;
    const Vector3 t{Vector3::Dot(offset, axesA[0]), Vector3::Dot(offset, axesA[1]), Vector3::Dot(offset, axesA[2])};
    for (int i = 0; i < 3; ++i) {
        const float reach = b[0] * absolute[i][0] + b[1] * absolute[i][1] + b[2] * absolute[i][2];
        if (std::fabs(t[i]) > a[i] + reach) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float reach = a[0] * absolute[0][j] + a[1] * absolute[1][j] + a[2] * absolute[2][j];
        if (std::fabs(t[0] * rotation[0][j] + t[1] * rotation[1][j] + t[2] * rotation[2][j]) > reach + b[j])
            return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float reachA = a[i1] * absolute[i2][j] + a[i2] * absolute[i1][j];
            const float reachB = b[j1] * absolute[i][j2] + b[j2] * absolute[i][j1];
            if (std::fabs(t[i2] * rotation[i1][j] - t[i1] * rotation[i2][j]) > reachA + reachB) return false;
        }
    }
    return true;
}

// A sphere or capsule as a capsule; none for a box.
[[nodiscard]] std::optional<CapsuleShape> AsCapsule(const Shape& a_shape) {
    if (const auto* sphere = std::get_if<SphereShape>(&a_shape))
        return CapsuleShape{sphere->m_center, sphere->m_center, sphere->m_radius};
    if (const auto* capsule = std::get_if<CapsuleShape>(&a_shape)) return *capsule;
    return std::nullopt;
}

} // namespace

std::optional<ShapeHit> ShapeQueries::Raycast(const Ray& a_ray, float a_maxDistance, const Shape& a_shape) {
    const Vector3 origin = a_ray.Origin();
    const Vector3 direction = a_ray.Direction();
    if (!ValidPath(direction, a_maxDistance)) return std::nullopt;
    struct Visitor {
        Vector3 m_origin;
        Vector3 m_direction;
        float m_maxDistance;
        std::optional<ShapeHit> RoundHit(std::optional<float> a_distance, Vector3 a_point0, Vector3 a_point1) const {
            if (!a_distance) return std::nullopt;
            const Vector3 point = m_origin + m_direction * *a_distance;
            const Vector3 normal = (point - ClosestPoints::OnSegment(point, a_point0, a_point1)).Normalized();
            return ShapeHit{*a_distance, point, normal, {}};
        }
        std::optional<ShapeHit> operator()(const SphereShape& a_sphere) const {
            const Vector3 center = a_sphere.m_center;
            return RoundHit(EnterCapsule(m_origin, m_direction, m_maxDistance, center, center, a_sphere.m_radius),
                            center, center);
        }
        std::optional<ShapeHit> operator()(const CapsuleShape& a_capsule) const {
            const Vector3 point0 = a_capsule.m_point0;
            const Vector3 point1 = a_capsule.m_point1;
            return RoundHit(EnterCapsule(m_origin, m_direction, m_maxDistance, point0, point1, a_capsule.m_radius),
                            point0, point1);
        }
        std::optional<ShapeHit> operator()(const BoxShape& a_box) const {
            const std::optional<BoxEntry> entry = EnterBox(m_origin, m_direction, m_maxDistance, a_box);
            if (!entry) return std::nullopt;
            const Vector3 point = m_origin + m_direction * entry->m_distance;
            Vector3 localNormal;
            localNormal[entry->m_axis] = entry->m_side;
            return ShapeHit{entry->m_distance, point, a_box.ToWorldDirection(localNormal),
                            BoxTextureCoord(a_box, point, entry->m_axis)};
        }
    };
    return std::visit(Visitor{origin, direction, a_maxDistance}, a_shape);
}

std::optional<ShapeHit> ShapeQueries::SphereCast(const Ray& a_ray, float a_radius, float a_maxDistance,
                                                 const Shape& a_shape) {
    if (a_radius <= 0.0f) return Raycast(a_ray, a_maxDistance, a_shape);
    const Vector3 origin = a_ray.Origin();
    const Vector3 direction = a_ray.Direction();
    // Touching at the start still lets a cast that moves in hit at distance 0.
    if (!ValidPath(direction, a_maxDistance) || Gap(CapsuleShape{origin, origin, a_radius}, a_shape) < 0.0f)
        return std::nullopt;
    struct Visitor {
        Vector3 m_origin;
        Vector3 m_direction;
        float m_maxDistance;
        float m_radius;
        std::optional<float> operator()(const SphereShape& a_sphere) const {
            return EnterCapsule(m_origin, m_direction, m_maxDistance, a_sphere.m_center, a_sphere.m_center,
                                a_sphere.m_radius + m_radius);
        }
        std::optional<float> operator()(const CapsuleShape& a_capsule) const {
            return EnterCapsule(m_origin, m_direction, m_maxDistance, a_capsule.m_point0, a_capsule.m_point1,
                                a_capsule.m_radius + m_radius);
        }
        std::optional<float> operator()(const BoxShape& a_box) const {
            return EnterRoundedBox(m_origin, m_direction, m_maxDistance, a_box, m_radius);
        }
    };
    const std::optional<float> distance = std::visit(Visitor{origin, direction, a_maxDistance, a_radius}, a_shape);
    if (!distance) return std::nullopt;
    return ContactAt(CapsuleShape{origin, origin, a_radius}, direction, *distance, a_shape);
}

std::optional<ShapeHit> ShapeQueries::CapsuleCast(const CapsuleShape& a_capsule, Vector3 a_direction,
                                                  float a_maxDistance, const Shape& a_shape) {
    const Vector3 direction = a_direction.Normalized();
    if ((a_capsule.m_point1 - a_capsule.m_point0).SqrMagnitude() < kMinDirectionSqrLength)
        return SphereCast(Ray{a_capsule.m_point0, direction}, a_capsule.m_radius, a_maxDistance, a_shape);
    if (!ValidPath(direction, a_maxDistance)) return std::nullopt;
    if (Gap(a_capsule, a_shape) < 0.0f) return std::nullopt;
    std::optional<float> distance;
    if (const auto* sphere = std::get_if<SphereShape>(&a_shape)) {
        // Seen from the sphere, its centre moves towards the capsule grown by the sphere's radius.
        distance = EnterCapsule(sphere->m_center, -direction, a_maxDistance, a_capsule.m_point0, a_capsule.m_point1,
                                a_capsule.m_radius + sphere->m_radius);
    } else {
        distance = SweepNumerically(a_capsule, direction, a_maxDistance, a_shape);
    }
    if (!distance) return std::nullopt;
    return ContactAt(a_capsule, direction, *distance, a_shape);
}

bool ShapeQueries::Overlaps(const SphereShape& a_sphere, const Shape& a_shape) {
    return Gap(CapsuleShape{a_sphere.m_center, a_sphere.m_center, a_sphere.m_radius}, a_shape) <= 0.0f;
}

bool ShapeQueries::Overlaps(const CapsuleShape& a_capsule, const Shape& a_shape) {
    return Gap(a_capsule, a_shape) <= 0.0f;
}

bool ShapeQueries::Overlaps(const Shape& a_first, const Shape& a_second) {
    if (const std::optional<CapsuleShape> capsule = AsCapsule(a_first)) return Overlaps(*capsule, a_second);
    if (const std::optional<CapsuleShape> capsule = AsCapsule(a_second)) return Overlaps(*capsule, a_first);
    return BoxesOverlap(std::get<BoxShape>(a_first), std::get<BoxShape>(a_second));
}

} // namespace engine
