#include "engine/input/Gyroscope.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

void Gyroscope::SetUpdateInterval(float a_seconds) {
    if (!(a_seconds > 0.0f) || !std::isfinite(a_seconds))
        throw std::invalid_argument("Gyroscope: an update interval of " + std::to_string(a_seconds) +
                                    " s is not possible; give a positive number of seconds");
    m_updateInterval = a_seconds;
}

Quaternion Gyroscope::Attitude() const noexcept {
    return IsDelivering() ? m_attitude : Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
}

void Gyroscope::Advance(double a_seconds) {
    const bool noAttitude =
        m_attitude.x == 0.0f && m_attitude.y == 0.0f && m_attitude.z == 0.0f && m_attitude.w == 0.0f;
    const float radians = m_rotationRate.Magnitude() * static_cast<float>(a_seconds);
    if (noAttitude || radians == 0.0f) return;
    // The rate is about the device's own axes, so the turn applies on the device's side of the attitude.
    m_attitude = (m_attitude * Quaternion::AngleAxis(radians * Mathf::Rad2Deg, m_rotationRate)).Normalized();
}

} // namespace engine
