/*
 * Holds a label's text settings and answers size questions from them. Setters that affect
 * measuring mark the layout dirty; the preferred sizes and VisibleText then build a fresh
 * TextMeasure on each call, so no measurement is cached here.
 */
#include "engine/ui/TextGraphic.h"

#include <stdexcept>
#include <utility>

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void TextGraphic::SetText(std::string a_text) {
    // Setting the same text again costs no layout rebuild.
    if (a_text == m_text) return;
    m_text = std::move(a_text);
    SetLayoutDirty();
}

std::string TextGraphic::VisibleText() const {
    return TextLayout::VisibleText(m_text, Measure().m_markup);
}

void TextGraphic::SetRichText(bool a_richText) {
    m_richText = a_richText;
    SetLayoutDirty();
}

const Font& TextGraphic::GetFont() const {
    return m_font ? *m_font : *Font::Default();
}

void TextGraphic::SetFont(std::shared_ptr<Font> a_font) {
    m_font = AssetRef<Font>({}, std::move(a_font));
    SetLayoutDirty();
}

void TextGraphic::SetFontSize(int a_size) {
    // Checked before storing, so a rejected size leaves the old one in place.
    if (a_size < 1) throw std::invalid_argument("a label's font size must be at least 1");
    m_fontSize = a_size;
    SetLayoutDirty();
}

void TextGraphic::SetLineSpacing(float a_spacing) {
    m_lineSpacing = a_spacing;
    SetLayoutDirty();
}

void TextGraphic::SetHorizontalOverflow(HorizontalWrapMode a_mode) {
    m_horizontalOverflow = a_mode;
    SetLayoutDirty();
}

float TextGraphic::PreferredWidth() const {
    return TextLayout::PreferredWidth(m_text, Measure());
}

float TextGraphic::PreferredHeight() const {
    const TextMeasure measure = Measure();
    // Stays empty, meaning no wrap width, when the text overflows or there is no rectangle.
    std::optional<float> wrapWidth;
    if (m_horizontalOverflow == HorizontalWrapMode::Wrap)
        if (const RectTransform* rect = GetRectTransform()) wrapWidth = rect->GetRect().width;
    return static_cast<float>(TextLayout::LineCount(m_text, measure, wrapWidth)) * measure.m_lineHeight;
}

TextMeasure TextGraphic::Measure() const {
    const Font& font = GetFont();
    const auto size = static_cast<float>(m_fontSize);
    return {size * font.AdvanceRatio(), size * font.LineHeightRatio() * m_lineSpacing,
            m_richText ? Markup() : TextMarkup::None};
}

} // namespace engine::ui
