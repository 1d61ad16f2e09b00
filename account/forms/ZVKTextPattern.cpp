/*
 * Compiles an ICU regular expression once and tests whole UTF-8 texts against it. The compiled
 * pattern is shared by all calls, while each call creates its own matcher for the changing state.
 */
#include "account/forms/ZVKTextPattern.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "account/forms/Utf8Text.h"

namespace account {

ZVKTextPattern::ZVKTextPattern(std::string_view a_pattern, PatternCase a_case) {
    // ICU functions do nothing when handed a status that already holds a failure, so it has to
    // start as U_ZERO_ERROR.
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    const std::uint32_t flags =
        a_case == PatternCase::Insensitive ? static_cast<std::uint32_t>(UREGEX_CASE_INSENSITIVE) : 0U;
    m_pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(a_pattern), flags, where, status));
    if (U_FAILURE(status) || !m_pattern)
        throw std::invalid_argument("ZVKTextPattern: \"" + std::string(a_pattern) +
                                    "\" does not compile: " + u_errorName(status));
}

// Defined here because the header only forward-declares RegexPattern, and unique_ptr needs the
// complete type to delete it.
ZVKTextPattern::~ZVKTextPattern() = default;

bool ZVKTextPattern::Matches(std::string_view a_text) const {
    // ICU would replace invalid bytes silently; a text that is not UTF-8 is refused instead.
    if (!Utf8Text::CharacterCount(a_text)) return false;
    // Must outlive the matcher, which refers to this string instead of copying it; being declared
    // first, it is destroyed last.
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(a_text);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(m_pattern->matcher(text, status));
    if (U_FAILURE(status) || !matcher) return false;
    // The whole input has to fit: with [0-9]+ the text "12a" fails although "12" inside it would
    // do.
    const bool matches = matcher->matches(status) != 0;
    return U_SUCCESS(status) && matches;
}

} // namespace account
