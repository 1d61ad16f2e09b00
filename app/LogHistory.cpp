/*
 * Drains the log capture into a deque that drops its oldest lines past the limit, and drains again
 * before each search so fresh lines count.
 */
#include "app/LogHistory.h"

#include <algorithm>

namespace app {

void LogHistory::Absorb() {
    for (engine::LogEntry& entry : m_capture.Take())
        m_entries.push_back(std::move(entry));
    while (m_entries.size() > MAX_ENTRIES)
        m_entries.pop_front();
}

bool LogHistory::Contains(std::string_view a_text) {
    Absorb();
    return std::any_of(m_entries.begin(), m_entries.end(), [a_text](const engine::LogEntry& a_entry) {
        return a_entry.m_text.find(a_text) != std::string::npos;
    });
}

} // namespace app
