#pragma once
// A text label: the engine's plain text component, with the label markup (b, i, size, color, material,
// quad) when rich text is on.
//
//   Label& title = CreateUiObject("Title", &panel).AddComponent<Label>();
//   title.SetText("<color=#FF0000FF>Game over</color>");   // the text keeps its tags
//   title.SetFontStyle(FontStyle::Bold);  title.SetColor(Color::White());
//
// See TextGraphic for what labels share. Main thread only.

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/json/FieldList.h"
#include "engine/ui/TextGraphic.h"

namespace engine::ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Label : public CopyableComponent<Label, TextGraphic> {
public:
    static constexpr int kDefaultFontSize = 14;

    Label() : CopyableComponent(kDefaultFontSize) {}

    [[nodiscard]] FontStyle GetFontStyle() const noexcept { return m_fontStyle; }
    void SetFontStyle(FontStyle a_style) { m_fontStyle = a_style; }

    static auto SerializedFields() {
        return json::FieldList(TextGraphic::SerializedFields(), json::Field("m_fontStyle", &Label::m_fontStyle));
    }

protected:
    [[nodiscard]] TextMarkup Markup() const override { return TextMarkup::Label; }

private:
    FontStyle m_fontStyle{FontStyle::Normal};
};

} // namespace engine::ui

// The names templates give these values by.
template <> struct engine::EnumNames<engine::ui::FontStyle> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::FontStyle>, 4> VALUES{
        {{"Normal", engine::ui::FontStyle::Normal},
         {"Bold", engine::ui::FontStyle::Bold},
         {"Italic", engine::ui::FontStyle::Italic},
         {"BoldAndItalic", engine::ui::FontStyle::BoldAndItalic}}};
};
