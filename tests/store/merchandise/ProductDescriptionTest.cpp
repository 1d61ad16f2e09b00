/*
 * Checks how a product's HTML description becomes styled paragraphs and tables. Parse cuts the
 * text into blocks in document order, and Paragraphs and Tables each pick out their own kind. The
 * tests compare whole vectors, so a piece that is extra, missing or out of order fails as well as
 * a wrong text. The flag in each StyledText says whether the text is bold.
 */
#include "store/merchandise/ProductDescription.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace store {
namespace {

std::vector<StyledText> ParagraphsOf(const char* a_html) {
    return ProductDescription::Parse(a_html).Paragraphs();
}

// The colon and the percent sign are removed without leaving a space, and a list item becomes a
// paragraph that starts with a bullet and a space.
TEST(ProductDescriptionTest, ParagraphsAndBulletsLoseTheMarksTheyMayNotShow) {
    EXPECT_EQ(ParagraphsOf("<p>Talla: M</p><ul><li>Algodón 100%</li></ul>"),
              (std::vector<StyledText>{{"Talla M", false}, {"\u2022 Algodón 100", false}}));
}

TEST(ProductDescriptionTest, KeepsLettersOfEveryScriptAndTheAllowedMarks) {
    EXPECT_EQ(ParagraphsOf("<p>¿Qué talla? (M, L). Niño/niña 日本</p>"),
              (std::vector<StyledText>{{"¿Qué talla? (M, L). Niño/niña 日本", false}}));
}

// Text outside the strong element is dropped, so " gratis" does not appear and the whole piece is
// bold. Styling applies the same rule to a single piece, and attributes on the element do not
// prevent the match.
TEST(ProductDescriptionTest, AStrongElementShowsOnlyItsTextInBold) {
    EXPECT_EQ(ParagraphsOf("<p><strong>Envío</strong> gratis</p>"), (std::vector<StyledText>{{"Envío", true}}));
    EXPECT_EQ(ProductDescription::Styling(R"(<strong class="x">Nuevo</strong>)"), (StyledText{"Nuevo", true}));
    EXPECT_EQ(ProductDescription::Styling("plain"), (StyledText{"plain", false}));
}

TEST(ProductDescriptionTest, DropsLineBreaksMetaAndEmptyPieces) {
    // The br vanishes without a space, giving "Unodos". The blank paragraph and "!!!" have nothing
    // left to show and yield no entry, and the no-break space comes out as an ordinary one.
    const char* html = "<meta charset=\"utf-8\">\n<p>Uno<br>dos</p>\n<p>   </p><p>!!!</p><p>tres\u00A0cuatro</p>";
    EXPECT_EQ(ParagraphsOf(html), (std::vector<StyledText>{{"Unodos", false}, {"tres cuatro", false}}));
}

TEST(ProductDescriptionTest, ATableOfTwoRowsAndThreeColumnsIsDrawnByColumns) {
    const ProductDescription description =
        ProductDescription::Parse("<p>Medidas</p><table border=\"1\"><tbody><tr><td>a</td><td>b</td><td>c</td></tr>"
                                  "<tr><td>d</td><td><strong>e</strong></td><td>f</td></tr></tbody></table><p>Fin</p>");

    // The assertion on the size ends the test on a mismatch, so the index below cannot read past
    // the end.
    ASSERT_EQ(description.Blocks().size(), 3u);
    EXPECT_EQ(description.Blocks()[1].m_kind, ProductDescription::Block::Kind::Table);
    const std::vector<DescriptionTable> tables = description.Tables();
    ASSERT_EQ(tables.size(), 1u);
    // The outer vector runs over columns and the inner one over rows, so the rows a b c and d e f
    // read as a d, b e, c f. Bold is kept per cell.
    EXPECT_EQ(tables[0].m_columns,
              (std::vector<std::vector<StyledText>>{
                  {{"a", false}, {"d", false}}, {{"b", false}, {"e", true}}, {{"c", false}, {"f", false}}}));
    EXPECT_EQ(description.Paragraphs(), (std::vector<StyledText>{{"Medidas", false}, {"Fin", false}}));
}

// The three inputs lack a row, the closing tbody tag and any content. Each must give no table, and
// its cell text must not turn up as a paragraph either. The HTML is streamed into the message to
// tell which input failed.
TEST(ProductDescriptionTest, TablesWithoutBodyOrRowsDrawNothing) {
    for (const char* html : {"<table><tbody><td>a</td></tbody></table>", "<table><tbody><tr><td>a</td></tr></table>",
                             "<table><tbody></tbody></table>"}) {
        const ProductDescription description = ProductDescription::Parse(html);
        EXPECT_TRUE(description.Tables().empty()) << html;
        EXPECT_TRUE(description.Paragraphs().empty()) << html;
    }
}

TEST(ProductDescriptionTest, CellsTheRowsLeaveOutShowEmpty) {
    // A cell with attributes is not read as a cell, and the second row is one cell short.
    const ProductDescription description = ProductDescription::Parse(
        "<table><tbody><tr><td>a</td><td class=\"x\">b</td></tr><tr><td>c</td></tr></tbody></table>");
    const std::vector<DescriptionTable> tables = description.Tables();
    ASSERT_EQ(tables.size(), 1u);
    // Three cell ends over two rows make one column; the cell with attributes is passed over.
    EXPECT_EQ(tables[0].m_columns, (std::vector<std::vector<StyledText>>{{{"a", false}, {"c", false}}}));

    // Four cell ends over two rows make two columns. The cell with the attribute x is passed over,
    // so the second row supplies only c, and its place in the second column is filled with an
    // empty, plain text.
    const ProductDescription uneven = ProductDescription::Parse(
        "<table><tbody><tr><td>a</td><td>b</td></tr><tr><td>c</td><td x>d</td></tr></tbody></table>");
    ASSERT_EQ(uneven.Tables().size(), 1u);
    EXPECT_EQ(uneven.Tables()[0].m_columns,
              (std::vector<std::vector<StyledText>>{{{"a", false}, {"c", false}}, {{"b", false}, {"", false}}}));
}

} // namespace
} // namespace store
