/*
 * Sends each log entry to the innermost active capture, to the printed output, or to both.
 * Captures form a stack linked through m_outer, with s_capture at its top. An outer capture
 * receives nothing while an inner one is alive.
 */
#include "engine/core/Log.h"

#include <utility>

#include "engine/core/PrintedLine.h"

namespace engine {
namespace {
LogCapture* s_capture{};
}

std::string_view Log::Prefix(LogLevel a_level) {
    switch (a_level) {
    case LogLevel::Log:
        return "log";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "log";
}

void Log::Write(LogLevel a_level, std::string_view a_text) {
    if (s_capture) {
        s_capture->m_entries.push_back(LogEntry{a_level, std::string(a_text)});
        // A silent capture keeps the entry and ends here, so nothing is printed.
        if (s_capture->m_echo == LogEcho::Silent) return;
    }
    PrintLine(Prefix(a_level), a_text);
}

LogCapture::LogCapture(LogEcho a_echo) : m_outer(s_capture), m_echo(a_echo) {
    s_capture = this;
}

LogCapture::~LogCapture() {
    // Restores the capture that was active at construction, so captures must end in reverse order
    // of creation, as scoped locals do.
    s_capture = m_outer;
}

std::vector<LogEntry> LogCapture::Take() {
    // Leaves an empty list behind, so the next Take returns only later entries.
    return std::exchange(m_entries, {});
}

bool LogCapture::Contains(std::string_view a_text) const {
    for (const LogEntry& entry : m_entries)
        if (entry.m_text.find(a_text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel a_level, std::string_view a_text) const {
    for (const LogEntry& entry : m_entries)
        if (entry.m_level == a_level && entry.m_text.find(a_text) != std::string::npos) return true;
    return false;
}

} // namespace engine
