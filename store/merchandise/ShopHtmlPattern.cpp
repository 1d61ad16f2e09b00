/*
 * Wraps an ICU regular expression so that callers deal in strings and counts, not matchers and
 * status codes. Finds, ReplaceAll, SplitDroppingMatches, Groups and CountMatches all run on
 * ForEachMatch and differ in the callback they hand it; FirstGroup and AllGroups are Groups with a
 * different limit. The compiled pattern is the only state, and matching does not change it.
 */
#include "store/merchandise/ShopHtmlPattern.h"

#include <limits>
#include <stdexcept>
#include <string>

#include <unicode/regex.h>

namespace store {

ShopHtmlPattern::ShopHtmlPattern(std::string_view a_pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    m_pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(a_pattern), 0, where, status));
    if (U_FAILURE(status) || !m_pattern)
        throw std::invalid_argument("ShopHtmlPattern: \"" + std::string(a_pattern) +
                                    "\" does not compile: " + u_errorName(status));
}

// Defined here because the header only declares RegexPattern, and unique_ptr needs the complete
// type to delete it.
ShopHtmlPattern::~ShopHtmlPattern() = default;

// A template can live in this source file because its callers are all here too.
template <typename OnMatch>
void ShopHtmlPattern::ForEachMatch(const icu::UnicodeString& a_text, OnMatch a_onMatch) const {
    UErrorCode status = U_ZERO_ERROR;
    // The matcher holds the position, so each call makes its own. It refers to a_text without
    // copying it, so the text must outlive the loop.
    const std::unique_ptr<icu::RegexMatcher> matcher(m_pattern->matcher(a_text, status));
    // An ICU failure reads as no match: ReplaceAll then returns the text unchanged and
    // CountMatches returns 0.
    if (U_FAILURE(status) || !matcher) return;
    while (matcher->find(status) && U_SUCCESS(status))
        if (!a_onMatch(*matcher)) return;
}

bool ShopHtmlPattern::Finds(const icu::UnicodeString& a_text) const {
    bool found = false;
    // The assignment yields true, so the negation returns false and stops the search at the first
    // match.
    ForEachMatch(a_text, [&found](const icu::RegexMatcher&) { return !(found = true); });
    return found;
}

icu::UnicodeString ShopHtmlPattern::ReplaceAll(const icu::UnicodeString& a_text,
                                               const icu::UnicodeString& a_replacement) const {
    icu::UnicodeString result;
    // End of the last match, hence the start of the text not yet copied. For "<meta.*?>" in
    // "a<meta x>b" the match spans 1 to 9: "a" is copied, then the tail from 9, giving "ab".
    int32_t kept = 0;
    ForEachMatch(a_text, [&](const icu::RegexMatcher& a_matcher) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t start = a_matcher.start(status);
        result.append(a_text, kept, start - kept).append(a_replacement);
        kept = a_matcher.end(status);
        return true;
    });
    return result.append(a_text, kept, a_text.length() - kept);
}

std::vector<icu::UnicodeString> ShopHtmlPattern::SplitDroppingMatches(const icu::UnicodeString& a_text) const {
    std::vector<icu::UnicodeString> pieces;
    int32_t kept = 0;
    ForEachMatch(a_text, [&](const icu::RegexMatcher& a_matcher) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t start = a_matcher.start(status);
        pieces.emplace_back(a_text, kept, start - kept);
        kept = a_matcher.end(status);
        return true;
    });
    // The tail is added even when empty, so n matches always give n + 1 pieces.
    pieces.emplace_back(a_text, kept, a_text.length() - kept);
    return pieces;
}

std::vector<icu::UnicodeString> ShopHtmlPattern::Groups(const icu::UnicodeString& a_text, int a_group,
                                                        std::size_t a_most) const {
    std::vector<icu::UnicodeString> groups;
    ForEachMatch(a_text, [&](const icu::RegexMatcher& a_matcher) {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString text = a_matcher.group(a_group, status);
        // A group number the pattern lacks sets the status, and nothing is added for that match.
        if (U_SUCCESS(status)) groups.push_back(std::move(text));
        // The limit is tested after adding, so a_most of 1 stops at the first group found.
        return groups.size() < a_most;
    });
    return groups;
}

std::optional<icu::UnicodeString> ShopHtmlPattern::FirstGroup(const icu::UnicodeString& a_text, int a_group) const {
    std::vector<icu::UnicodeString> first = Groups(a_text, a_group, 1);
    if (first.empty()) return std::nullopt;
    return std::move(first.front());
}

std::vector<icu::UnicodeString> ShopHtmlPattern::AllGroups(const icu::UnicodeString& a_text, int a_group) const {
    return Groups(a_text, a_group, std::numeric_limits<std::size_t>::max());
}

std::size_t ShopHtmlPattern::CountMatches(const icu::UnicodeString& a_text) const {
    std::size_t count = 0;
    ForEachMatch(a_text, [&count](const icu::RegexMatcher&) { return ++count, true; });
    return count;
}

} // namespace store
