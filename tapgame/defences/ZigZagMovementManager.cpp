/*
 * Builds a winding path to a target through random points on circles set off from the direct way,
 * ending exactly on the target. MoveTo reads the origin from the transform, PlanPath fills the
 * points and leg times, Retime rescales the times when the caller fixes the total, and the legs
 * then join one sequence. The plan lives in members that each MoveTo overwrites.
 */
#include "tapgame/defences/ZigZagMovementManager.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"
#include "tapgame/pimbo/PimboTweenShortcutExtensions.h"
#include "tapgame/pimbo/SphericalMovementExtensions.h"

namespace tapgame {
namespace {

using engine::Quaternion;
using engine::Vector3;

// A place around the world origin that points at a world position.
SphericalMovement PlaceAt(Vector3 a_position) {
    return {a_position.Magnitude(), Quaternion::LookRotation(a_position)};
}

} // namespace

engine::tween::Tween ZigZagMovementManager::MoveTo(const SphericalMovement& a_target) {
    // OWN_SPEED is a marker, not a duration: it keeps the leg times that PlanPath derives from the
    // stack's speed.
    return MoveTo(a_target, OWN_SPEED);
}

engine::tween::Tween ZigZagMovementManager::MoveTo(const SphericalMovement& a_target, float a_time) {
    engine::Transform* transform = m_manager.PimboTransform();
    if (transform == nullptr) return {};
    // Must come before PlanPath, which measures the way and the first leg from m_origin.
    m_origin = SphericalMovementExtensions::PositionAsSphericalMovement(*transform, Vector3::Zero(), Vector3::Up());
    PlanPath(a_target);
    if (a_time != OWN_SPEED) Retime(a_time);
    // The ease left unset is out-quadratic, for every leg and for the whole path alike.
    const engine::tween::Sequence path = m_manager.Tweens().NewSequence().SetEase(engine::tween::Ease::Unset);
    for (std::size_t leg = 0; leg < m_points.size(); ++leg)
        path.Append(PimboTweenShortcutExtensions::DOSphericallyMove(m_manager.Tweens(), *transform, m_points[leg],
                                                                    m_legTimes[leg])
                        .SetEase(engine::tween::Ease::Unset));
    return path;
}

SphericalMovement ZigZagMovementManager::MoveTowards(const SphericalMovement& a_origin,
                                                     const SphericalMovement& a_target, float a_speed) {
    // A single step takes the plain spherical movement, without winding, and leaves the planned
    // path alone.
    return SphericalMovement::MoveTowards(a_origin, a_target, a_speed);
}

void ZigZagMovementManager::PlanPath(const SphericalMovement& a_target) {
    const Vector3 way = a_target.Position() - m_origin.Position();
    // One loop for each whole DIVISION_STEP of distance, and at least one. A way of 2.5 steps
    // gives 2 loops and so 5 legs: two per loop and one to the target.
    const std::size_t loops = std::max<std::size_t>(1, static_cast<std::size_t>(way.Magnitude() / DIVISION_STEP));
    m_unRotatedPoints.assign(loops, {});
    m_circleVariances.assign(loops, 0.0f);
    m_points.assign(2 * loops + 1, {});
    m_legTimes.assign(2 * loops + 1, 0.0f);

    engine::Random& random = m_manager.GetRandom();
    // Read once, so the whole path is timed at the speed of this moment.
    const float speed = m_manager.Speed();
    const Quaternion alongWay = Quaternion::LookRotation(way);
    SphericalMovement previous = m_origin;
    for (std::size_t loop = 0; loop < loops; ++loop) {
        // With 2 loops the middles lie at 1/3 and 2/3 of the way, never at its ends.
        const SphericalMovement middle =
            SphericalMovement::Lerp(m_origin, a_target, static_cast<float>(loop + 1) / static_cast<float>(loops + 1));
        const auto turn = static_cast<float>(random.Range(-ANGLE_ROTATION_MAX, ANGLE_ROTATION_MAX));
        const float sideLength = random.Range(SPHERE_DISTANCE_MIN, SPHERE_DISTANCE_MAX);
        // Turning about the way changes the side the offset points to, but not its angle to the
        // way.
        const Vector3 side = Quaternion::AngleAxis(turn, way) * Vector3{0.0f, 0.0f, sideLength};
        const SphericalMovement centre = PlaceAt(middle.Position() + side);
        m_unRotatedPoints[loop] = centre;
        const float radius = random.Range(CIRCLE_VARIANCE_MIN, CIRCLE_VARIANCE_MAX);
        m_circleVariances[loop] = radius;
        // Two points on the loop's circle, in the plane of the way and the way's up.
        for (std::size_t point = 2 * loop; point < 2 * loop + 2; ++point) {
            // Each point draws its own angle, so the second may lie behind the first and the path
            // doubles back.
            const auto around = static_cast<float>(random.Range(0, 360));
            const Quaternion onCircle = alongWay * Quaternion::Euler(around, 0.0f, 0.0f);
            m_points[point] = PlaceAt(centre.Position() + onCircle * Vector3{0.0f, 0.0f, radius});
            // Timed from the point before, also across loops, so each time belongs to the leg that
            // ends at this point.
            m_legTimes[point] = SphericalMovement::TimeToMove(previous, m_points[point], speed);
            previous = m_points[point];
        }
    }
    // The loops fill all slots but the last, which takes the target unvaried.
    m_points.back() = a_target;
    m_legTimes.back() = SphericalMovement::TimeToMove(previous, a_target, speed);
}

void ZigZagMovementManager::Retime(float a_time) {
    const float planned = std::accumulate(m_legTimes.begin(), m_legTimes.end(), 0.0f);
    // A path whose legs take no time at all (every point in one direction) shares the time out evenly.
    if (!(planned > 0.0f)) {
        // Leaving here also avoids a division by zero below. One second over 5 legs gives 0.2
        // each.
        std::fill(m_legTimes.begin(), m_legTimes.end(), a_time / static_cast<float>(m_legTimes.size()));
        return;
    }
    // Legs of 1, 2 and 1 seconds retimed to 2 get the factor 0.5 and become 0.5, 1 and 0.5, so
    // their proportions stay.
    const float factor = a_time / planned;
    for (float& legTime : m_legTimes)
        legTime *= factor;
}

} // namespace tapgame
