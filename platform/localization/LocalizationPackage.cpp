/*
 * Joins several term tables into one lookup and holds the language used when a caller names none.
 * Construction refuses a term found in two tables, so a lookup can stop at the first table that
 * has it. Languages are listed in order of first appearance and the first is the default;
 * LoadFolder sorts the files by path so that this order does not depend on how the disk lists
 * them. ApplyParameters uses none of this state and only fills numbered brackets in a text.
 */
#include "platform/localization/LocalizationPackage.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/core/Log.h"

namespace platform {

LocalizationPackage::LocalizationPackage(std::vector<TermTable> a_tables) : m_tables(std::move(a_tables)) {
    std::map<std::string_view, std::string_view, std::less<>> owners;
    for (const TermTable& table : m_tables) {
        for (const std::string_view term : table.Terms()) {
            // emplace keeps an existing entry and returns it, so owner names the table that had
            // the term first.
            const auto [owner, added] = owners.emplace(term, table.SourceName());
            if (!added)
                throw std::runtime_error("Localisation: the term \"" + std::string(term) + "\" is in both " +
                                         std::string(owner->second) + " and " + table.SourceName() + ".");
        }
        // Tables with English and German, then German and French, give English, German, French.
        for (const std::string& language : table.Languages())
            if (!HasLanguage(language)) m_languages.push_back(language);
    }
    if (!m_languages.empty()) m_currentLanguage = m_languages.front();
}

LocalizationPackage LocalizationPackage::LoadFolder(const std::filesystem::path& a_folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // A folder that cannot be opened gives an empty loop and sets error, which is tested
    // afterwards. Subfolders are not entered, and the extension must be lowercase.
    for (const auto& entry : std::filesystem::directory_iterator(a_folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
    if (error)
        throw std::runtime_error("Localisation: the folder " + a_folder.string() + " cannot be read (" +
                                 error.message() + ").");
    std::sort(files.begin(), files.end());
    std::vector<TermTable> tables;
    tables.reserve(files.size());
    for (const std::filesystem::path& file : files)
        tables.push_back(TermTable::Load(file));
    return LocalizationPackage(std::move(tables));
}

bool LocalizationPackage::HasLanguage(std::string_view a_language) const {
    return std::find(m_languages.begin(), m_languages.end(), a_language) != m_languages.end();
}

void LocalizationPackage::SetCurrentLanguage(std::string_view a_language) {
    if (!HasLanguage(a_language)) {
        engine::Log::Warning("Localisation: no table has the language \"" + std::string(a_language) +
                             "\"; the current language stays \"" + m_currentLanguage + "\". Add a column for it.");
        return;
    }
    m_currentLanguage = a_language;
}

void LocalizationPackage::SelectSystemLanguage(std::string_view a_systemLanguage) {
    if (m_languages.empty()) return;
    // The space and bracket keep the match to variants of the same name: "English" finds "English
    // (UK)" but not "Englishes".
    const std::string variantPrefix = std::string(a_systemLanguage) + " (";
    const auto exact = std::find(m_languages.begin(), m_languages.end(), a_systemLanguage);
    const auto variant = std::find_if(m_languages.begin(), m_languages.end(), [&](const std::string& a_language) {
        return a_language.starts_with(variantPrefix);
    });
    // An exact name wins over a variant, and among several variants the one listed first is taken.
    m_currentLanguage = exact != m_languages.end()     ? *exact
                        : variant != m_languages.end() ? *variant
                                                       : m_languages.front();
}

std::optional<std::string> LocalizationPackage::GetTranslation(std::string_view a_term) const {
    return GetTranslation(a_term, m_currentLanguage);
}

std::optional<std::string> LocalizationPackage::GetTranslation(std::string_view a_term,
                                                               std::string_view a_language) const {
    for (const TermTable& table : m_tables)
        if (table.HasTerm(a_term)) {
            // A term without a text in this language gives nothing; neither the other tables nor
            // another language is tried.
            const std::optional<std::string_view> text = table.Find(a_term, a_language);
            return text ? std::optional<std::string>(*text) : std::nullopt;
        }
    return std::nullopt;
}

std::string LocalizationPackage::ApplyParameters(std::string_view a_text,
                                                 std::span<const std::string_view> a_parameters) {
    std::string result;
    result.reserve(a_text.size());
    // Text before offset is already in the result. "[0] of [1]" with "3" and "5" becomes "3 of 5".
    // Inserted values are not scanned again, so a parameter that itself holds "[1]" stays as it
    // is.
    std::size_t offset = 0;
    while (offset < a_text.size()) {
        const std::size_t open = a_text.find('[', offset);
        // Without an opening bracket, or one that is closed, the loop ends and the remaining text
        // is copied unchanged.
        const std::size_t close = open == std::string_view::npos ? open : a_text.find(']', open);
        if (close == std::string_view::npos) break;
        std::size_t index = 0;
        const char* const first = a_text.data() + open + 1;
        const char* const last = a_text.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        // The number must fill the whole bracket and name a given parameter; "[]", "[name]", "[0
        // ]" and, with two parameters, "[2]" stay in the text.
        const bool isParameter = first != last && error == std::errc() && end == last && index < a_parameters.size();
        result.append(a_text.substr(offset, open - offset));
        if (isParameter) {
            result.append(a_parameters[index]);
            offset = close + 1;
        } else {
            // Keep the bracket and look again right after it: "[[0]" still fills its "[0]".
            result += '[';
            offset = open + 1;
        }
    }
    result.append(a_text.substr(offset));
    return result;
}

} // namespace platform
