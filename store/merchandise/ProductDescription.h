#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace store {

// A text of the product page and whether it shows in the bold font.
struct StyledText {
    std::string m_text;
    bool m_bold{};

    bool operator==(const StyledText&) const = default;
};

// A table of the description, as columns of cells from top to bottom.
struct DescriptionTable {
    std::vector<std::vector<StyledText>> m_columns;

    bool operator==(const DescriptionTable&) const = default;
};

// The shop's HTML description turned into what the product page draws: plain paragraphs (bullet lists
// among them) and tables, in the description's order.
//
//   const ProductDescription description = ProductDescription::Parse("<p>Talla: M</p><ul><li>Algodón 100%</li></ul>");
//   description.Paragraphs();   // "Talla M", "• Algodón 100": marks other than , . / ( ) ¿ ? < > are dropped
//
// Paragraphs keep letters and digits of every script; a paragraph holding a strong element shows only the
// strong text, in bold. A table needs a body with rows: without them the piece draws nothing, and a cell
// the rows leave out shows empty. A plain value.
class ProductDescription {
public:
    struct Block {
        enum class Kind { Paragraph, Table };
        Kind m_kind{Kind::Paragraph};
        StyledText m_paragraph{};
        DescriptionTable m_table{};
    };

    [[nodiscard]] static ProductDescription Parse(std::string_view a_html);
    // A text as a label shows it: the strong element's text in bold, or the text as it is.
    [[nodiscard]] static StyledText Styling(std::string_view a_text);

    [[nodiscard]] const std::vector<Block>& Blocks() const noexcept { return m_blocks; }
    [[nodiscard]] std::vector<StyledText> Paragraphs() const;
    [[nodiscard]] std::vector<DescriptionTable> Tables() const;

private:
    std::vector<Block> m_blocks;
};

} // namespace store
