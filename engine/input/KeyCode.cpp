/*
 * Converts between key values and their names through one table indexed by the enumerator's value.
 * Parsing tries a single character first, then the short aliases, then the table, while naming is
 * a bounds-checked lookup. Both directions depend on the enum's order.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

#include "engine/core/AsciiCase.h"

namespace engine {
namespace {

// The order must match KeyCode exactly, since a name's index is cast straight to its key and back.
constexpr std::array<std::string_view, KEY_CODE_COUNT> s_names{
    "None",      "Backspace", "Tab",    "Return", "Escape", "Space",  "Delete", "UpArrow", "DownArrow", "RightArrow",
    "LeftArrow", "Digit0",    "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6",  "Digit7",    "Digit8",
    "Digit9",    "A",         "B",      "C",      "D",      "E",      "F",      "G",       "H",         "I",
    "J",         "K",         "L",      "M",      "N",      "O",      "P",      "Q",       "R",         "S",
    "T",         "U",         "V",      "W",      "X",      "Y",      "Z"};

struct KeyAlias {
    std::string_view m_name;
    KeyCode m_key;
};

// Short names a person types in a script; "back" is what the device's back key is called there.
constexpr std::array<KeyAlias, 6> s_aliases{{{"back", KeyCode::Escape},
                                             {"enter", KeyCode::Return},
                                             {"up", KeyCode::UpArrow},
                                             {"down", KeyCode::DownArrow},
                                             {"left", KeyCode::LeftArrow},
                                             {"right", KeyCode::RightArrow}}};

constexpr KeyCode Offset(KeyCode a_first, int a_offset) noexcept {
    return static_cast<KeyCode>(static_cast<int>(a_first) + a_offset);
}

} // namespace

// A value outside the enum gives an empty view, which KeyboardState::Apply uses to reject it.
std::string_view KeyCodeName(KeyCode a_key) noexcept {
    const auto index = static_cast<std::size_t>(a_key);
    return index < s_names.size() ? s_names[index] : std::string_view{};
}

std::optional<KeyCode> ParseKeyCode(std::string_view a_name) noexcept {
    if (a_name.size() == 1) {
        // The character tests are undefined for negative values, so the char is made unsigned
        // first.
        const auto character = static_cast<unsigned char>(a_name.front());
        if (std::isdigit(character)) return Offset(KeyCode::Digit0, character - '0');
        // Digits and letters are consecutive in the enum: "q" becomes 'Q' - 'A' = 16 and so A +
        // 16, which is Q.
        if (std::isalpha(character)) return Offset(KeyCode::A, std::toupper(character) - 'A');
        return std::nullopt;
    }
    for (const KeyAlias& alias : s_aliases)
        if (EqualsIgnoringAsciiCase(a_name, alias.m_name)) return alias.m_key;
    // Starting at 1 skips "None", so that name falls through to nullopt.
    for (std::size_t index = 1; index < s_names.size(); ++index)
        if (EqualsIgnoringAsciiCase(a_name, s_names[index])) return static_cast<KeyCode>(index);
    return std::nullopt;
}

} // namespace engine
