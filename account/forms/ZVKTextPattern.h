#pragma once

#include <memory>
#include <string_view>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace account {

// Whether a pattern's flags let letters match in either case.
enum class PatternCase { Sensitive, Insensitive };

// A regular expression compiled once and matched against whole texts. The form rules need what the
// standard library's expressions lack: look-behind and the letters of every script.
//
//   static const ZVKTextPattern s_digits{"^[0-9]+$", PatternCase::Sensitive};
//   if (s_digits.Matches(code)) Accept(code);
//
// Texts are UTF-8; invalid bytes never match. The compiled pattern is immutable, so one instance may
// serve several threads. A pattern that does not compile throws std::invalid_argument naming it.
class ZVKTextPattern {
public:
    ZVKTextPattern(std::string_view a_pattern, PatternCase a_case);
    ~ZVKTextPattern();
    ZVKTextPattern(const ZVKTextPattern&) = delete;
    ZVKTextPattern& operator=(const ZVKTextPattern&) = delete;

    // True when the whole text matches.
    [[nodiscard]] bool Matches(std::string_view a_text) const;

private:
    std::unique_ptr<icu::RegexPattern> m_pattern;
};

} // namespace account
