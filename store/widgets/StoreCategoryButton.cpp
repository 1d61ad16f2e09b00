/*
 * Switches a category button between its regular and highlighted looks and reads it from
 * templates. The colours come with the template but the fonts do not, so SetFonts has to run
 * before the first Highlight; until then both font pointers are null and Highlight would pass a
 * null font to the label.
 */
#include "store/widgets/StoreCategoryButton.h"

#include <utility>

#include "frame/ui/ReferenceRecordKind.h"

namespace store {

// Stores the fonts without redrawing; the label changes only at the next Highlight.
void StoreCategoryButton::SetFonts(std::shared_ptr<engine::ui::Font> a_regular,
                                   std::shared_ptr<engine::ui::Font> a_highlight) {
    m_regularFont = std::move(a_regular);
    m_highlightFont = std::move(a_highlight);
}

void StoreCategoryButton::Highlight(bool a_on) const {
    // The image is switched before the text is looked up, so a button without a label still shows
    // its highlight.
    if (engine::ui::Image* highlight = m_highlight.Get()) highlight->SetEnabled(a_on);
    engine::ui::Label* text = m_text.Get();
    if (text == nullptr) return;
    text->SetFont(a_on ? m_highlightFont : m_regularFont);
    text->SetColor(a_on ? m_highlightTextColor : m_regularTextColor);
}

} // namespace store

void engine::FieldKind<store::StoreCategoryButton>::Read(const Json& a_json, store::StoreCategoryButton& a_value,
                                                         const JsonPath& a_path, FieldReadContext& a_context) {
    frame::ReadReferenceRecord(a_json, a_path, a_context, "a category button",
                               frame::ValueMember<Color>{"m_regularTextColor", a_value.m_regularTextColor},
                               frame::ValueMember<Color>{"m_highlightTextColor", a_value.m_highlightTextColor},
                               frame::ReferenceMember<ui::Button>{"m_button", a_value.m_button},
                               frame::ReferenceMember<ui::Image>{"m_highlight", a_value.m_highlight},
                               frame::ReferenceMember<ui::Label>{"m_text", a_value.m_text});
}

void engine::FieldKind<store::StoreCategoryButton>::Remap(store::StoreCategoryButton& a_value,
                                                          const CloneContext& a_context) {
    // Only the three object references are remapped; colours and fonts do not point into the
    // cloned objects.
    frame::RemapReferenceRecord(a_context, a_value.m_button, a_value.m_highlight, a_value.m_text);
}
