#include "store/widgets/StoreCategoryButton.h"

#include <utility>

namespace store {

void StoreCategoryButton::SetFonts(std::shared_ptr<engine::ui::Font> a_regular,
                                   std::shared_ptr<engine::ui::Font> a_highlight) {
    m_regularFont = std::move(a_regular);
    m_highlightFont = std::move(a_highlight);
}

void StoreCategoryButton::Highlight(bool a_on) const {
    if (engine::ui::Image* highlight = m_highlight.Get()) highlight->SetEnabled(a_on);
    engine::ui::Label* text = m_text.Get();
    if (text == nullptr) return;
    text->SetFont(a_on ? m_highlightFont : m_regularFont);
    text->SetColor(a_on ? m_highlightTextColor : m_regularTextColor);
}

} // namespace store
