#pragma once
// The log lines written since the player started, printed as they come and kept for `expect log`.
//
//   LogHistory logs;                          // from now on every log line is printed and kept
//   engine::Log::Message("Player started");
//   logs.Contains("started");                 // true
//
// Keeps the newest MAX_ENTRIES lines, so that a long shell session stays bounded. One per player;
// main thread only.

#include <cstddef>
#include <deque>
#include <string_view>

#include "engine/core/Log.h"

namespace app {

class LogHistory {
public:
    static constexpr std::size_t MAX_ENTRIES = 10000;

    LogHistory() = default;
    LogHistory(const LogHistory&) = delete;
    LogHistory& operator=(const LogHistory&) = delete;

    // Whether a kept line, of any level, contains a_text.
    [[nodiscard]] bool Contains(std::string_view a_text);
    // Moves the newest lines into the bounded history; the runner calls it after every command.
    void Absorb();

private:
    engine::LogCapture m_capture{engine::LogEcho::Print};
    std::deque<engine::LogEntry> m_entries{};
};

} // namespace app
