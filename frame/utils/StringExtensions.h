#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frame {

// Text tests and edits used by screens and records. Texts are UTF-8; white space is Unicode white space.
class StringExtensions {
public:
    StringExtensions() = delete;

    // True when the text is absent, or nothing but white space.
    [[nodiscard]] static bool IsEmpty(std::optional<std::string_view> aString);
    [[nodiscard]] static bool NonEmpty(std::optional<std::string_view> aString);

    // The first character upper-cased by the rules of the current culture (RegionalSettings), the rest
    // unchanged: "iyi" gives "İyi" in Turkish and "Iyi" in English. An empty text stays empty; a text
    // that does not start with a valid UTF-8 character comes back unchanged.
    [[nodiscard]] static std::string StringUpperCase(std::string_view aString);

    // The text with every white-space character removed, as names are joined into analytics actions.
    // Bytes that are not valid UTF-8 are kept as they are.
    [[nodiscard]] static std::string RemoveWhiteSpace(std::string_view a_text);

    // Every occurrence of a_oldValue replaced, left to right, as callers fill "*" and "[0]" in localised
    // texts. Throws std::invalid_argument for an empty a_oldValue.
    [[nodiscard]] static std::string Replace(std::string_view a_text, std::string_view a_oldValue,
                                             std::string_view a_newValue);

    // Text from outside (a player's name the server sends) made safe to place in a rich-text label: a
    // zero-width space after every '<', so that no tag in it can restyle or hide the label's text, and
    // the markup it holds is shown as the characters it is.
    [[nodiscard]] static std::string EscapeRichText(std::string_view a_text);
};

} // namespace frame
