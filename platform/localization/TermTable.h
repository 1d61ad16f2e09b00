#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One localisation table: the texts of its terms in each of its languages.
//
// The file is UTF-8 text with tab-separated cells. The first row names the columns: "Key", then one
// language name per column ("English", "Spanish (Castilian)"). Every further row is a term and its text
// in each language; an empty cell means the term has no text in that language. Inside a cell "\n",
// "\t" and "\\" stand for a line break, a tab and a backslash. Blank lines are skipped; "\r\n" line
// ends and a leading byte-order mark are accepted.
//
//   const TermTable table = TermTable::Load(folder / "Dates.tsv");
//   table.Find("Date_FormatAt", "English");   // "at"
//
// Tables come with the build, but are read defensively: a malformed file throws std::runtime_error
// naming the file, the line and what is wrong.
class TermTable {
public:
    [[nodiscard]] static TermTable Parse(std::string_view a_text, std::string_view a_sourceName);
    [[nodiscard]] static TermTable Load(const std::filesystem::path& a_file);

    [[nodiscard]] const std::string& SourceName() const noexcept { return m_sourceName; }
    [[nodiscard]] const std::vector<std::string>& Languages() const noexcept { return m_languages; }
    [[nodiscard]] bool HasTerm(std::string_view a_term) const { return m_terms.find(a_term) != m_terms.end(); }
    // The term's text in the language, or nothing when the table lacks the term, the language or the text.
    [[nodiscard]] std::optional<std::string_view> Find(std::string_view a_term, std::string_view a_language) const;
    [[nodiscard]] std::vector<std::string_view> Terms() const;

private:
    std::string m_sourceName{};
    std::vector<std::string> m_languages{};
    // One text per language, in the order of m_languages; empty where the cell was empty.
    std::map<std::string, std::vector<std::string>, std::less<>> m_terms{};
};

} // namespace platform
