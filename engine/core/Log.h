#pragma once
// The engine's one log family, with the three levels the game uses.
//
//   engine::Log::Message("Not found: " + path);
//   engine::Log::Warning("skipped callback");
//   engine::LogCapture capture;   // in a test: collects entries instead of printing them
//
// Main thread only. Without a capture, lines go to standard output as "log: …", "warning: …", "error: …".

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

// Collects every entry written while it lives; captures nest, the innermost one receives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogEntry>& Entries() const { return m_entries; }
    [[nodiscard]] bool Contains(std::string_view a_text) const;
    [[nodiscard]] bool Contains(LogLevel a_level, std::string_view a_text) const;
    void Clear() { m_entries.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> m_entries;
    LogCapture* m_outer{};
};

} // namespace engine
