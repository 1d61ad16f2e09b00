#pragma once
// One printed line of the program's output, "prefix: text", with every control byte of the text shown
// as an escape, so that a script or a server cannot move the terminal's cursor, clear it or split one
// event into two lines.
//
//   PrintLine("log", "Player started");                 // log: Player started
//   EscapeControlBytes("a\nb\x1b[2J");                  // "a\\nb\\x1b[2J"
//
// Lines go to standard output, flushed at once. Main thread only.

#include <string>
#include <string_view>

namespace engine {

// Tab, line feed and carriage return as \t \n \r, the other bytes below 0x20 and 0x7f as \xNN; a backslash
// is kept as it is, and text without control bytes comes back unchanged.
[[nodiscard]] std::string EscapeControlBytes(std::string_view a_text);

void PrintLine(std::string_view a_prefix, std::string_view a_text);

} // namespace engine
