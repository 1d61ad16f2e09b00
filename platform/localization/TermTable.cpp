/*
 * Turns tab-separated text into a term table and answers lookups in it. Load reads the whole file
 * into memory and passes it to Parse, which pulls rows from a TableReader: the header first, which
 * fixes the languages and the width, then one row per term. The reader keeps the position and the
 * line number, so an error raised during parsing names the line last read. Parse fills a local
 * table and returns it only when every row has passed, so a failure leaves no half-read table
 * behind.
 */
#include "platform/localization/TermTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::string_view s_keyColumn{"Key"};
constexpr std::string_view s_byteOrderMark{"\xEF\xBB\xBF"};

// Holds views only, so the text and the source name given to the constructor must outlive the
// reader.
class TableReader {
public:
    TableReader(std::string_view a_text, std::string_view a_sourceName) : m_text(a_text), m_sourceName(a_sourceName) {
        if (m_text.starts_with(s_byteOrderMark)) m_text.remove_prefix(s_byteOrderMark.size());
    }

    // The next row that is not blank, split into unescaped cells; nothing at the end of the text.
    std::optional<std::vector<std::string>> NextRow() {
        while (m_offset < m_text.size()) {
            // Without a further line break find gives npos, which min cuts to the text's length,
            // so a last line without a break is still read.
            const std::size_t end = std::min(m_text.find('\n', m_offset), m_text.size());
            std::string_view line = m_text.substr(m_offset, end - m_offset);
            // After such a last line the offset is one past the size; the loop's "less than" test
            // then ends the reading.
            m_offset = end + 1;
            // Counted before blank lines are skipped, so the number in an error matches the line
            // in the file.
            ++m_lineNumber;
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (line.empty()) continue;
            return SplitCells(line);
        }
        return std::nullopt;
    }

    [[noreturn]] void Fail(const std::string& a_what) const {
        throw std::runtime_error("Localisation table " + std::string(m_sourceName) + ", line " +
                                 std::to_string(m_lineNumber) + ": " + a_what);
    }

private:
    std::vector<std::string> SplitCells(std::string_view a_line) const {
        // Starts with one cell, so a row has at least one and front() is valid on it. A tab opens
        // the next cell: "A", tab, "B", tab gives "A", "B" and an empty third cell.
        std::vector<std::string> cells(1);
        for (std::size_t index = 0; index < a_line.size(); ++index) {
            const char character = a_line[index];
            if (character == '\t') {
                cells.emplace_back();
            } else if (character == '\\') {
                // Steps onto the character after the backslash, so the loop does not see it again:
                // an escaped backslash followed by "n" stays a backslash and an "n".
                if (++index == a_line.size()) Fail("a cell ends with a lone backslash; write \"\\\\\" for one.");
                cells.back() += Unescape(a_line[index]);
            } else {
                cells.back() += character;
            }
        }
        return cells;
    }

    char Unescape(char a_code) const {
        switch (a_code) {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case '\\':
            return '\\';
        default:
            Fail(std::string("unknown escape \"\\") + a_code + "\"; use \\n, \\t or \\\\.");
        }
    }

    std::string_view m_text;
    std::string_view m_sourceName;
    std::size_t m_offset{};
    int m_lineNumber{};
};

} // namespace

TermTable TermTable::Parse(std::string_view a_text, std::string_view a_sourceName) {
    TableReader reader(a_text, a_sourceName);
    TermTable table;
    table.m_sourceName = a_sourceName;

    std::optional<std::vector<std::string>> header = reader.NextRow();
    // The missing row is tested first because the other two tests read through the optional.
    if (!header || header->front() != s_keyColumn || header->size() < 2)
        reader.Fail("the first row must be \"Key\" followed by one language name per column.");
    table.m_languages.assign(header->begin() + 1, header->end());
    for (const std::string& language : table.m_languages) {
        if (language.empty()) reader.Fail("a language column has no name.");
        // The count includes the language itself, so a unique name gives 1. Names are compared
        // byte for byte.
        if (std::count(table.m_languages.begin(), table.m_languages.end(), language) > 1)
            reader.Fail("the language \"" + language + "\" has two columns.");
    }

    while (std::optional<std::vector<std::string>> row = reader.NextRow()) {
        // Find indexes a term's texts by the language's column without a bounds check, so a row of
        // any other width must not get into the table.
        if (row->size() != header->size())
            reader.Fail("the row has " + std::to_string(row->size()) + " cells, the header " +
                        std::to_string(header->size()) + ".");
        std::string key = std::move(row->front());
        if (key.empty()) reader.Fail("the row has no key.");
        // Drops the key's cell so that the texts line up with m_languages: "K", "x", "y" becomes
        // "x", "y", and language 0 finds "x".
        row->erase(row->begin());
        // The key is copied into the map, not moved, because the error message still needs it when
        // the insertion fails.
        if (!table.m_terms.emplace(key, std::move(*row)).second) reader.Fail("the key \"" + key + "\" appears twice.");
    }
    return table;
}

TermTable TermTable::Load(const std::filesystem::path& a_file) {
    std::ifstream stream(a_file, std::ios::binary);
    if (!stream) throw std::runtime_error("Localisation table " + a_file.string() + " cannot be read.");
    std::ostringstream contents;
    contents << stream.rdbuf();
    // The temporary string lives until Parse returns, and the table keeps copies, not views into
    // it.
    return Parse(contents.str(), a_file.filename().string());
}

std::optional<std::string_view> TermTable::Find(std::string_view a_term, std::string_view a_language) const {
    const auto term = m_terms.find(a_term);
    if (term == m_terms.end()) return std::nullopt;
    const auto language = std::find(m_languages.begin(), m_languages.end(), a_language);
    if (language == m_languages.end()) return std::nullopt;
    const std::string& text = term->second[static_cast<std::size_t>(language - m_languages.begin())];
    if (text.empty()) return std::nullopt;
    // The result is a view into the table's own string, valid only while the table lives and keeps
    // that text.
    return text;
}

// The terms come in the map's sorted order, not in file order, as views into its keys.
std::vector<std::string_view> TermTable::Terms() const {
    std::vector<std::string_view> terms;
    terms.reserve(m_terms.size());
    for (const auto& [term, texts] : m_terms)
        terms.push_back(term);
    return terms;
}

} // namespace platform
