/*
 * Keeps tap times in order of arrival, so that Update can drop expired ones from the front and
 * divide the remaining count by the time since the oldest.
 */
#include "tapgame/games/TapSpeedDetector.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace tapgame {

void TapSpeedDetector::AddEntry() {
    m_entries.push_back(engine::Time::TimeSinceStart());
}

void TapSpeedDetector::Update() {
    const float now = engine::Time::TimeSinceStart();
    while (!m_entries.empty() && now > m_entries.front() + RETENTION_TIME)
        m_entries.pop_front();
    if (m_entries.empty()) {
        m_tapsPerSecond = 0.0f;
        return;
    }
    // Four taps, the oldest 0.5 s ago, give 8 per second.
    const float span = std::max({now - m_entries.front(), engine::Time::DeltaTime(), MIN_SPAN});
    m_tapsPerSecond = static_cast<float>(m_entries.size()) / span;
}

} // namespace tapgame
