/*
 * Converts between languages and their names through one table, in which a name's position equals
 * its enumerator's value. Lookup by name is a linear search that ignores ASCII case, and parsing
 * is that search with Unknown as the fallback.
 */
#include "engine/device/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "engine/core/AsciiCase.h"

namespace engine {
namespace {

// Keep the order of the enumeration, with Unknown last: the array's size derives from it, and a
// misplaced name would break both directions.
constexpr std::array<std::string_view, static_cast<std::size_t>(SystemLanguage::Unknown) + 1> s_names{
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "Unknown"};

} // namespace

std::string_view SystemLanguageName(SystemLanguage a_language) noexcept {
    const auto index = static_cast<std::size_t>(a_language);
    // A negative value becomes a huge index in the cast, so it also ends at "Unknown".
    return index < s_names.size() ? s_names[index] : s_names.back();
}

SystemLanguage ParseSystemLanguage(std::string_view a_name) noexcept {
    return FindSystemLanguage(a_name).value_or(SystemLanguage::Unknown);
}

std::optional<SystemLanguage> FindSystemLanguage(std::string_view a_name) noexcept {
    const auto found = std::ranges::find_if(
        s_names, [a_name](std::string_view a_candidate) { return EqualsIgnoringAsciiCase(a_candidate, a_name); });
    if (found == s_names.end()) return std::nullopt;
    // "catalan" matches at index 5, which is the value of SystemLanguage::Catalan.
    return static_cast<SystemLanguage>(std::distance(s_names.begin(), found));
}

} // namespace engine
