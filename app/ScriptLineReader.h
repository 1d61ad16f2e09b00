#pragma once
// Reads a script's lines one at a time, for the runner: ends lines at LF, CR LF or a lone CR, drops a
// UTF-8 byte-order mark at the start, and refuses a line longer than MAX_LINE_BYTES without reading the
// rest of it, so that an endless input (/dev/zero) cannot grow without bound.
//
//   ScriptLineReader reader(script);
//   while (const ScriptLineReader::Status status = reader.Next(line); status == ScriptLineReader::Status::Line) …
//   for (const std::string& note : reader.TakeNotes()) output.Line("warning", note);
//
// Notes tell of what was accepted but is unusual (a byte-order mark, lines ended by a lone CR), once
// each. Main thread only.

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace app {

class ScriptLineReader {
public:
    static constexpr std::size_t MAX_LINE_BYTES = 64 * 1024;

    enum class Status { Line, End, TooLong, Unreadable };

    explicit ScriptLineReader(std::istream& a_script) : m_script(a_script) {}

    // The next line, without its end, into a_line.
    [[nodiscard]] Status Next(std::string& a_line);
    // Notes gathered since the last call.
    [[nodiscard]] std::vector<std::string> TakeNotes();

private:
    void Note(bool& a_noted, std::string a_text);

    std::istream& m_script;
    std::vector<std::string> m_notes{};
    bool m_started{};
    bool m_notedByteOrderMark{};
    bool m_notedLoneCarriageReturn{};
};

} // namespace app
