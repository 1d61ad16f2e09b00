/*
 * Hold collects points and cuts the stroke at a sharp turn, Release cuts what remains, and both go
 * through Add, which alone writes to the caller's list.
 */
#include "tapgame/powerups/SamuraiStroke.h"

#include <cstddef>

namespace tapgame {

void SamuraiStroke::Hold(engine::Vector3 a_point) {
    if (!m_points.empty() && engine::Vector3::Distance(a_point, m_points.back()) <= DISTANCE_SLASH_POINTS) return;
    m_points.push_back(a_point);
    if (m_points.size() < 3) return;
    const std::size_t middle = m_points.size() / 2;
    const engine::Vector3 first = m_points.front();
    const engine::Vector3 corner = m_points[middle];
    if (engine::Vector3::Angle(corner - first, a_point - corner) <= CORNER_DEGREES) return;
    Add(first, corner);
    // The middle point stays as the next leg's start, even when Add drops the slash. With (0,0),
    // (3,0), (0,1), middle is 1 and two points remain.
    m_points.erase(m_points.begin(), m_points.begin() + static_cast<std::ptrdiff_t>(middle));
}

void SamuraiStroke::Release(engine::Vector3 a_point) {
    if (m_points.empty()) return;
    Add(m_points.front(), a_point);
    m_points.clear();
}

void SamuraiStroke::Add(engine::Vector3 a_origin, engine::Vector3 a_end) {
    if (engine::Vector3::Distance(a_origin, a_end) > MINIMUM_SLASH_LENGTH) m_slashes->push_back({a_origin, a_end});
}

} // namespace tapgame
