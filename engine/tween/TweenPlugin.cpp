/*
 * Repeats a rotation change by scaling its angle about its own axis.
 */
#include "engine/tween/TweenPlugin.h"

namespace engine::tween {

Quaternion QuaternionPlugin::Offset(const Quaternion& a_value, const Quaternion& a_change, float a_times) const {
    const Quaternion::AxisAngle turn = a_change.ToAngleAxis();
    // The turn multiplies from the left because ChangeBetween yields end * Inverse(start).
    return (Quaternion::AngleAxis(turn.m_angle * a_times, turn.m_axis) * a_value).Normalized();
}

} // namespace engine::tween
