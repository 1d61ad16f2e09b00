/*
 * Turns text into single printable lines and writes them to standard output. PrintLine escapes
 * prefix and text first and adds the one raw line feed afterwards, so each call yields one line.
 */
#include "engine/core/PrintedLine.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

bool IsControl(char a_byte) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test below,
    // escaping UTF-8 text.
    const auto byte = static_cast<unsigned char>(a_byte);
    return byte < 0x20 || byte == 0x7f;
}

} // namespace

std::string EscapeControlBytes(std::string_view a_text) {
    if (std::none_of(a_text.begin(), a_text.end(), IsControl)) return std::string(a_text);
    std::string escaped;
    escaped.reserve(a_text.size() + 8);
    for (const char byte : a_text) {
        if (!IsControl(byte)) {
            escaped += byte;
            continue;
        }
        switch (byte) {
        case '\t':
            escaped += "\\t";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default: {
            // Room for four characters and the terminating null: byte 0x1b becomes \x1b.
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(byte)));
            escaped += code;
        }
        }
    }
    return escaped;
}

void PrintLine(std::string_view a_prefix, std::string_view a_text) {
    const std::string line = EscapeControlBytes(a_prefix) + ": " + EscapeControlBytes(a_text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

} // namespace engine
