/*
 * Splits a script into lines by taking bytes straight from the stream's buffer. Next reads up to a
 * line end, the end of the input or the size limit and tells which it met, leaving notes for
 * TakeNotes on the way.
 */
#include "app/ScriptLineReader.h"

#include <string_view>
#include <utility>

namespace app {
namespace {

constexpr std::string_view BYTE_ORDER_MARK{"\xEF\xBB\xBF"};

} // namespace

ScriptLineReader::Status ScriptLineReader::Next(std::string& a_line) {
    a_line.clear();
    std::streambuf* const buffer = m_script.rdbuf();
    if (buffer == nullptr || m_script.bad()) return Status::Unreadable;
    using Traits = std::char_traits<char>;
    // Tells an empty line from the end of the input: "a\n" gives the line "a" and then End, while
    // "\n" first gives an empty line.
    bool any = false;
    for (;;) {
        int character{};
        try {
            character = buffer->sbumpc();
        } catch (...) {
            // Recorded on the stream, so that a further call returns Unreadable at the check
            // above.
            m_script.setstate(std::ios::badbit);
            return Status::Unreadable;
        }
        if (character == Traits::eof()) break;
        any = true;
        if (character == '\n') break;
        if (character == '\r') {
            // Only peeked at, so that the first byte of the next line stays in the buffer after a
            // lone CR.
            if (buffer->sgetc() == '\n') {
                buffer->sbumpc();
            } else {
                Note(m_notedLoneCarriageReturn, "the script ends lines with a lone carriage return; read as line ends");
            }
            break;
        }
        // Tested before appending, so a line of exactly 65536 bytes passes and one more byte is
        // refused.
        if (a_line.size() == MAX_LINE_BYTES) return Status::TooLong;
        a_line += Traits::to_char_type(character);
    }
    if (!m_started) {
        m_started = true;
        if (a_line.starts_with(BYTE_ORDER_MARK)) {
            a_line.erase(0, BYTE_ORDER_MARK.size());
            Note(m_notedByteOrderMark, "the script starts with a UTF-8 byte-order mark; it is skipped");
        }
    }
    return any ? Status::Line : Status::End;
}

std::vector<std::string> ScriptLineReader::TakeNotes() {
    return std::exchange(m_notes, {});
}

void ScriptLineReader::Note(bool& a_noted, std::string a_text) {
    if (a_noted) return;
    a_noted = true;
    m_notes.push_back(std::move(a_text));
}

} // namespace app
