/*
 * Turns the shop's HTML into paragraph and table blocks in four steps: Flattened strips or
 * replaces simple tags, Parse splits the result at opening tags, and each piece goes to TableOf or
 * ParagraphOf. Both end in Styling, which picks out bold text. A piece that yields nothing adds no
 * block.
 */
#include "store/merchandise/ProductDescription.h"

#include <cstddef>
#include <optional>

#include <unicode/unistr.h>

#include "store/merchandise/ShopHtmlPattern.h"

namespace store {
namespace {

using icu::UnicodeString;

std::string ToUtf8(const UnicodeString& a_text) {
    std::string text;
    a_text.toUTF8String(text);
    return text;
}

UnicodeString Replaced(UnicodeString a_text, std::u16string_view a_from, std::u16string_view a_to) {
    return a_text.findAndReplace(UnicodeString(a_from.data(), static_cast<int32_t>(a_from.size())),
                                 UnicodeString(a_to.data(), static_cast<int32_t>(a_to.size())));
}

// The markup that carries no text of its own, and what stands for a list item or the end of a table.
UnicodeString Flattened(const UnicodeString& a_html) {
    static const ShopHtmlPattern s_meta{"<meta.*?>"};
    UnicodeString text = a_html;
    // Source newlines must go before "</li>" and "</table>" become newlines below, or those would
    // be removed too. It also lets the patterns' ".", which stops at a newline, match markup that
    // was broken over several lines.
    for (const std::u16string_view removed : {u"\n", u"</p>", u"</ul>", u"<br>"})
        text = Replaced(text, removed, u"");
    // ParagraphOf's filter drops a no-break space but keeps a plain one; without this step the
    // words on either side of it would run together.
    text = Replaced(text, u"\u00A0", u" ");
    text = Replaced(text, u"<li>", u"\u2022 ");
    text = Replaced(text, u"</li>", u"\n");
    text = Replaced(text, u"</table>", u"\n");
    return s_meta.ReplaceAll(text);
}

std::optional<DescriptionTable> TableOf(const UnicodeString& a_piece) {
    static const ShopHtmlPattern s_body{"<tbody>(.*?)</tbody>"};
    static const ShopHtmlPattern s_rowEnd{"</tr>"};
    static const ShopHtmlPattern s_cellEnd{"</td>"};
    static const ShopHtmlPattern s_cell{"<td>(.*?)</td>"};
    const std::optional<UnicodeString> body = s_body.FirstGroup(a_piece, 1);
    if (!body) return std::nullopt;
    const std::size_t rows = s_rowEnd.CountMatches(*body);
    // Besides skipping an empty table, this keeps the division below from dividing by zero.
    if (rows == 0) return std::nullopt;
    // Cells are assumed to be spread evenly over the rows: 6 cell ends in 3 rows make 2 columns.
    const std::size_t columns = s_cellEnd.CountMatches(*body) / rows;
    const std::vector<UnicodeString> cells = s_cell.AllGroups(a_piece, 1);
    DescriptionTable table;
    table.m_columns.resize(columns);
    for (std::size_t c = 0; c < columns; ++c)
        for (std::size_t r = 0; r < rows; ++r) {
            // The cells come row by row while the table is stored by column. With 2 columns,
            // column 1 of row 2 is cell 1 + 2 * 2 = 5.
            const std::size_t index = c + r * columns;
            table.m_columns[c].push_back(index < cells.size() ? ProductDescription::Styling(ToUtf8(cells[index]))
                                                              : StyledText{});
        }
    return table;
}

std::optional<StyledText> ParagraphOf(const UnicodeString& a_piece) {
    // Keeps "<", ">" and "/" so that a strong element is still recognisable when Styling looks for
    // it afterwards. Quotes and "=" inside its tag are lost, which the pattern there tolerates.
    static const ShopHtmlPattern s_dropped{R"([^\p{L}\p{N} \,\.•\n/()¿?</>]+)"};
    UnicodeString text = a_piece;
    // Trimming also takes off the newline that the last list item left at the end.
    text = s_dropped.ReplaceAll(text.trim());
    if (text.isEmpty()) return std::nullopt;
    return ProductDescription::Styling(ToUtf8(text));
}

} // namespace

ProductDescription ProductDescription::Parse(std::string_view a_html) {
    static const ShopHtmlPattern s_separators{"(<p>)|(<ul>)|(<table.*?>)"};
    static const UnicodeString s_tableBody = UnicodeString::fromUTF8("<tbody>");
    ProductDescription description;
    // Text that opens with "<p>" gives an empty first piece, which ParagraphOf turns into nothing.
    for (const UnicodeString& piece : s_separators.SplitDroppingMatches(Flattened(UnicodeString::fromUTF8(a_html)))) {
        if (piece.indexOf(s_tableBody) >= 0) {
            if (std::optional<DescriptionTable> table = TableOf(piece))
                description.m_blocks.push_back({Block::Kind::Table, {}, std::move(*table)});
        } else if (std::optional<StyledText> paragraph = ParagraphOf(piece)) {
            description.m_blocks.push_back({Block::Kind::Paragraph, std::move(*paragraph), {}});
        }
    }
    return description;
}

StyledText ProductDescription::Styling(std::string_view a_text) {
    static const ShopHtmlPattern s_strong{"<strong(.*?)>(.*?)</strong>"};
    const UnicodeString text = UnicodeString::fromUTF8(a_text);
    // Group 1 takes whatever attributes the tag has, so the text itself is group 2.
    if (std::optional<UnicodeString> bold = s_strong.FirstGroup(text, 2)) return {ToUtf8(*bold), true};
    return {std::string(a_text), false};
}

std::vector<StyledText> ProductDescription::Paragraphs() const {
    std::vector<StyledText> paragraphs;
    for (const Block& block : m_blocks)
        if (block.m_kind == Block::Kind::Paragraph) paragraphs.push_back(block.m_paragraph);
    return paragraphs;
}

std::vector<DescriptionTable> ProductDescription::Tables() const {
    std::vector<DescriptionTable> tables;
    for (const Block& block : m_blocks)
        if (block.m_kind == Block::Kind::Table) tables.push_back(block.m_table);
    return tables;
}

} // namespace store
