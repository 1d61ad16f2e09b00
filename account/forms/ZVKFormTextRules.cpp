/*
 * Judges text by character count, first letter and pattern, and turns the combined result into
 * Valid or the rule's own failure code. Each pattern is a function-local static, built on the
 * first call and reused; C++ guarantees that concurrent first calls build it once.
 */
#include "account/forms/ZVKFormTextRules.h"

#include <cstdint>
#include <optional>

#include <unicode/uchar.h>

#include "account/forms/Utf8Text.h"
#include "account/forms/ZVKTextPattern.h"
#include "backend/errors/ZVKFormRegex.h"

namespace account {
namespace {

bool StartsWithLetter(std::string_view a_text) {
    const std::optional<char32_t> first = Utf8Text::FirstCharacter(a_text);
    return first && u_isalpha(static_cast<UChar32>(*first));
}

// Both bounds are inclusive, and a text without a character count fails.
bool HasLengthOfRule(std::string_view a_text) {
    const std::optional<std::int32_t> count = Utf8Text::CharacterCount(a_text);
    return count && *count >= ZVKFormRegex::s_minimumLength && *count <= ZVKFormRegex::s_maximumLength;
}

ZVKLocalRegistryValidation Check(bool a_passes, ZVKLocalRegistryValidation a_failure) {
    return a_passes ? ZVKLocalRegistryValidation::Valid : a_failure;
}

} // namespace

ZVKLocalRegistryValidation ZVKFormTextRules::UserName(std::string_view a_text) {
    static const ZVKTextPattern s_pattern{USER_NAME_PATTERN, PatternCase::Sensitive};
    // The letter test rejects a leading digit or underscore that the pattern allows: "1abc" has a
    // valid length and matches, yet fails. The pattern in turn rejects non-ASCII letters.
    return Check(HasLengthOfRule(a_text) && StartsWithLetter(a_text) && s_pattern.Matches(a_text),
                 ZVKLocalRegistryValidation::UsernameIncorrectFormat);
}

ZVKLocalRegistryValidation ZVKFormTextRules::Password(std::string_view a_text) {
    static const ZVKTextPattern s_pattern{PASSWORD_PATTERN, PatternCase::Sensitive};
    return Check(HasLengthOfRule(a_text) && s_pattern.Matches(a_text),
                 ZVKLocalRegistryValidation::PasswordIncorrectFormat);
}

ZVKLocalRegistryValidation ZVKFormTextRules::Email(std::string_view a_text) {
    static const ZVKTextPattern s_pattern{EMAIL_PATTERN, PatternCase::Insensitive};
    return Check(s_pattern.Matches(a_text), ZVKLocalRegistryValidation::MailIncorrectFormat);
}

ZVKLocalRegistryValidation ZVKFormTextRules::UserNameOrEmail(std::string_view a_text) {
    // The count only proves that the text is readable; its size is ignored, so "a" passes.
    return Check(Utf8Text::CharacterCount(a_text).has_value() && StartsWithLetter(a_text),
                 ZVKLocalRegistryValidation::UsernameOrEmailIncorrectFormat);
}

} // namespace account
