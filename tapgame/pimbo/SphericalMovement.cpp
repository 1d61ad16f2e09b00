/*
 * Interpolates, steps and times moves between placements, treating distance and rotation
 * separately so that the path bends around the centre.
 */
#include "tapgame/pimbo/SphericalMovement.h"

#include <cstdio>

#include "engine/math/Mathf.h"

namespace tapgame {
namespace {

// The game writes 2π and the radian-to-degree factor with these digits.
constexpr float FULL_TURN_RADIANS = 6.2831855f;
constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr float DEGREES_PER_TURN = 360.0f;

} // namespace

SphericalMovement SphericalMovement::Lerp(const SphericalMovement& a_start, const SphericalMovement& a_target,
                                          float a_f) {
    return {engine::Mathf::Lerp(a_start.m_distance, a_target.m_distance, a_f),
            engine::Quaternion::Lerp(a_start.m_rotation, a_target.m_rotation, a_f)};
}

SphericalMovement SphericalMovement::MoveTowards(const SphericalMovement& a_start, const SphericalMovement& a_end,
                                                 float a_step) {
    // Arc length over radius is an angle in radians: a step of 1 at radius 6 is 0.167 radians, or
    // about 9.55°. The start's distance must not be 0.
    const float degrees = a_step / a_start.m_distance * DEGREES_PER_RADIAN;
    // Each part stops at its own end, so one may arrive steps before the other.
    return {engine::Mathf::MoveTowards(a_start.m_distance, a_end.m_distance, a_step),
            engine::Quaternion::RotateTowards(a_start.m_rotation, a_end.m_rotation, degrees)};
}

float SphericalMovement::TimeToMove(const SphericalMovement& a_origin, const SphericalMovement& a_end, float a_speed) {
    const float turns = engine::Quaternion::Angle(a_origin.m_rotation, a_end.m_rotation) / DEGREES_PER_TURN;
    const float originArc = turns * FULL_TURN_RADIANS * a_origin.m_distance;
    const float endArc = turns * FULL_TURN_RADIANS * a_end.m_distance;
    // For a 90° turn from radius 6 to radius 4 the arcs are 9.42 and 6.28, the mean is 7.85, and a
    // speed of 10 gives 0.785 seconds. The speed must not be 0.
    return (originArc + endArc) / 2.0f / a_speed;
}

std::string SphericalMovement::ToString() const {
    char text[96];
    std::snprintf(text, sizeof text, "(%g - (%.5f, %.5f, %.5f, %.5f))", static_cast<double>(m_distance),
                  static_cast<double>(m_rotation.x), static_cast<double>(m_rotation.y),
                  static_cast<double>(m_rotation.z), static_cast<double>(m_rotation.w));
    return text;
}

} // namespace tapgame
