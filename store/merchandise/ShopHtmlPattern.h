#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <unicode/unistr.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace store {

// A regular expression over the shop's HTML, compiled once. The description rules need Unicode classes
// (\p{L}, \p{N}) that the standard library's expressions lack.
//
//   static const ShopHtmlPattern s_cell{"<td>(.*?)</td>"};
//   for (const icu::UnicodeString& cell : s_cell.AllGroups(text, 1)) Draw(cell);
//
// Works on ICU strings, which the description keeps from decoding to the labels. The compiled pattern is
// immutable; a pattern that does not compile throws std::invalid_argument naming it.
class ShopHtmlPattern {
public:
    explicit ShopHtmlPattern(std::string_view a_pattern);
    ~ShopHtmlPattern();
    ShopHtmlPattern(const ShopHtmlPattern&) = delete;
    ShopHtmlPattern& operator=(const ShopHtmlPattern&) = delete;

    [[nodiscard]] bool Finds(const icu::UnicodeString& a_text) const;
    // Every match replaced by a_replacement, taken literally.
    [[nodiscard]] icu::UnicodeString ReplaceAll(const icu::UnicodeString& a_text,
                                                const icu::UnicodeString& a_replacement = {}) const;
    // The pieces between matches, in order; the matches themselves are dropped.
    [[nodiscard]] std::vector<icu::UnicodeString> SplitDroppingMatches(const icu::UnicodeString& a_text) const;
    // That group of the first match; nothing when nothing matches.
    [[nodiscard]] std::optional<icu::UnicodeString> FirstGroup(const icu::UnicodeString& a_text, int a_group) const;
    // That group of every match, in order.
    [[nodiscard]] std::vector<icu::UnicodeString> AllGroups(const icu::UnicodeString& a_text, int a_group) const;
    [[nodiscard]] std::size_t CountMatches(const icu::UnicodeString& a_text) const;

private:
    // Calls a_onMatch with the matcher at each match, in order, until it returns false.
    // That group of the first a_most matches.
    [[nodiscard]] std::vector<icu::UnicodeString> Groups(const icu::UnicodeString& a_text, int a_group,
                                                         std::size_t a_most) const;
    template <typename OnMatch> void ForEachMatch(const icu::UnicodeString& a_text, OnMatch a_onMatch) const;

    std::unique_ptr<icu::RegexPattern> m_pattern;
};

} // namespace store
