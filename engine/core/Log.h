#pragma once
// The engine's one log family, with the three levels the game uses.
//
//   engine::Log::Message("Not found: " + path);
//   engine::Log::Warning("skipped callback");
//   engine::LogCapture capture;   // in a test: collects entries instead of printing them
//
// Main thread only. Without a capture (or with one that echoes), lines go to standard output as
// "log: …", "warning: …", "error: …".

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Log, Warning, Error };

struct LogEntry {
    LogLevel m_level{LogLevel::Log};
    std::string m_text;

    bool operator==(const LogEntry&) const = default;
};

class Log {
public:
    static void Message(std::string_view a_text) { Write(LogLevel::Log, a_text); }
    static void Warning(std::string_view a_text) { Write(LogLevel::Warning, a_text); }
    static void Error(std::string_view a_text) { Write(LogLevel::Error, a_text); }
    static void Write(LogLevel a_level, std::string_view a_text);

    [[nodiscard]] static std::string_view Prefix(LogLevel a_level);
};

// Whether a capture also prints what it collects, as the player does to keep every line for its checks.
enum class LogEcho { Silent, Print };

// Collects every entry written while it lives; captures nest, the innermost one receives.
class LogCapture {
public:
    explicit LogCapture(LogEcho a_echo = LogEcho::Silent);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogEntry>& Entries() const { return m_entries; }
    [[nodiscard]] bool Contains(std::string_view a_text) const;
    [[nodiscard]] bool Contains(LogLevel a_level, std::string_view a_text) const;
    void Clear() { m_entries.clear(); }
    // The entries so far, leaving the capture empty.
    [[nodiscard]] std::vector<LogEntry> Take();

private:
    friend class Log;
    std::vector<LogEntry> m_entries;
    LogCapture* m_outer{};
    LogEcho m_echo{LogEcho::Silent};
};

} // namespace engine
