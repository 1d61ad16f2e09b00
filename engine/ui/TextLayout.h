#pragma once
// The headless measure of a text: how wide its longest line is and how many lines it takes at a width,
// with rich-text markup left out of the count.
//
//   const TextMeasure measure{.m_advance = 7.0f, .m_lineHeight = 14.0f, .m_markup = TextMarkup::Label};
//   const float width = TextLayout::PreferredWidth("<b>Play</b>", measure);        // 28
//   const int lines = TextLayout::LineCount("one two three", measure, 50.0f);      // 2
//
// Every visible character (a UTF-8 code point) advances m_advance; '\n' starts a line. Wrapping breaks
// after the last space that fits, or inside a word longer than the width; spaces may hang past the
// edge. Markup tags are the known tag names in angle brackets, opening or closing; any other '<' is
// text. Stateless and allocation-free except VisibleText; any thread.

#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

// Which tags are markup: none, the label's (b, i, size, color, material, quad), or the styled label's
// wider set (align, alpha, font, link, mark, sprite, style, u, s, sub, sup and the rest).
enum class TextMarkup { None, Label, Styled };

struct TextMeasure {
    float m_advance{};
    float m_lineHeight{};
    TextMarkup m_markup{TextMarkup::None};
};

class TextLayout {
public:
    TextLayout() = delete;

    // The text without its markup tags.
    [[nodiscard]] static std::string VisibleText(std::string_view a_text, TextMarkup a_markup);
    // The advance of the longest line, without wrapping.
    [[nodiscard]] static float PreferredWidth(std::string_view a_text, const TextMeasure& a_measure);
    // Lines of the text, wrapped at a_wrapWidth when one is given; 0 for an empty text.
    [[nodiscard]] static int LineCount(std::string_view a_text, const TextMeasure& a_measure,
                                       std::optional<float> a_wrapWidth);
};

} // namespace engine::ui
