#pragma once
// Test helper: writes a JSON text as the server sends it inside a message or a push, every double quote
// masked.

#include <string>
#include <string_view>

namespace services::test {

[[nodiscard]] inline std::string Masked(std::string_view a_json) {
    std::string masked;
    for (const char character : a_json) {
        if (character == '"')
            masked += "@@@###";
        else
            masked += character;
    }
    return masked;
}

} // namespace services::test
