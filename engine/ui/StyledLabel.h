#pragma once
// A styled label: the text component with the wider styling markup (align, link, mark, sprite, style,
// underline and the rest) and combinable style flags.
//
//   StyledLabel& price = CreateUiObject("Price", &card).AddComponent<StyledLabel>();
//   price.SetText("<size=80%>€</size> 4.99");                 // the tags stay in the text
//   price.SetFontStyles(FontStyles::Bold | FontStyles::UpperCase);
//
// See TextGraphic for what labels share; word wrapping is the horizontal overflow. Main thread only.

#include <cstdint>

#include "engine/json/FieldList.h"
#include "engine/ui/TextGraphic.h"

namespace engine::ui {

enum class FontStyles : std::uint32_t {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
};

[[nodiscard]] constexpr FontStyles operator|(FontStyles a_a, FontStyles a_b) {
    return static_cast<FontStyles>(static_cast<std::uint32_t>(a_a) | static_cast<std::uint32_t>(a_b));
}
[[nodiscard]] constexpr bool HasStyle(FontStyles a_styles, FontStyles a_style) {
    return (static_cast<std::uint32_t>(a_styles) & static_cast<std::uint32_t>(a_style)) != 0;
}

class StyledLabel : public CopyableComponent<StyledLabel, TextGraphic> {
public:
    static constexpr int kDefaultFontSize = 36;

    StyledLabel() : CopyableComponent(kDefaultFontSize) {}

    [[nodiscard]] FontStyles GetFontStyles() const noexcept { return m_fontStyles; }
    void SetFontStyles(FontStyles a_styles) { m_fontStyles = a_styles; }
    [[nodiscard]] bool WordWrapping() const noexcept { return HorizontalOverflow() == HorizontalWrapMode::Wrap; }
    void SetWordWrapping(bool a_wrap) {
        SetHorizontalOverflow(a_wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
    }

    static auto SerializedFields() {
        return json::FieldList(TextGraphic::SerializedFields(),
                               json::Field("m_fontStyles", &StyledLabel::m_fontStyles));
    }

protected:
    [[nodiscard]] TextMarkup Markup() const override { return TextMarkup::Styled; }

private:
    FontStyles m_fontStyles{FontStyles::Normal};
};

} // namespace engine::ui
