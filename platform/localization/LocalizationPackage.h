#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/TermTable.h"

namespace platform {

// The localisation package: the build's term tables and the current language.
//
//   LocalizationPackage package = LocalizationPackage::LoadFolder(dataFolder / "localisation");
//   package.SelectSystemLanguage("English");
//   package.GetTranslation("Date_FormatAt");               // in the current language
//   package.GetTranslation("Date_FormatAt", "Spanish (Castilian)");
//
// Texts may hold the placeholders "[0]", "[1]" …; lookups return them as stored, and ApplyParameters
// fills them. Main thread only.
class LocalizationPackage {
public:
    // No tables: no languages, and every lookup gives nothing.
    LocalizationPackage() = default;
    // Throws std::runtime_error when two tables hold the same term.
    explicit LocalizationPackage(std::vector<TermTable> a_tables);
    // Every "*.tsv" file of the folder, in file-name order. Throws std::runtime_error when the folder
    // cannot be read or a table is malformed.
    [[nodiscard]] static LocalizationPackage LoadFolder(const std::filesystem::path& a_folder);

    // Languages
    // Every language of the tables, in the order the tables name them.
    [[nodiscard]] const std::vector<std::string>& Languages() const noexcept { return m_languages; }
    [[nodiscard]] bool HasLanguage(std::string_view a_language) const;
    // The first language of the tables until another is chosen; empty without tables.
    [[nodiscard]] const std::string& CurrentLanguage() const noexcept { return m_currentLanguage; }
    // A language the tables lack is refused with a warning, and the current language stays.
    void SetCurrentLanguage(std::string_view a_language);
    // The package's own choice for the device's language: the language of that name, else the first
    // one named after it with a variant ("Spanish" chooses "Spanish (Castilian)"), else the first language.
    void SelectSystemLanguage(std::string_view a_systemLanguage);

    // Lookup
    // The term's text, or nothing when no table holds the term or it has no text in that language.
    [[nodiscard]] std::optional<std::string> GetTranslation(std::string_view a_term) const;
    [[nodiscard]] std::optional<std::string> GetTranslation(std::string_view a_term, std::string_view a_language) const;

    // Parameters
    // "[i]" replaced by a_parameters[i] in one pass, so a parameter's own text is never replaced again;
    // placeholders without a parameter stay as they are.
    [[nodiscard]] static std::string ApplyParameters(std::string_view a_text,
                                                     std::span<const std::string_view> a_parameters);

private:
    std::vector<TermTable> m_tables{};
    std::vector<std::string> m_languages{};
    std::string m_currentLanguage{};
};

} // namespace platform
