#pragma once
// What labels and styled labels share: the text, its font and size, alignment, line spacing, wrapping,
// and the sizes it reports to automatic layout.
//
//   label.SetText("Play");  label.SetFontSize(32);  label.SetAlignment(TextAnchor::MiddleCenter);
//   const float width = label.PreferredWidth();          // measured by TextLayout with the font's advance
//   const std::string shown = label.VisibleText();       // the text without markup tags
//
// The text keeps its markup tags as given; only measuring and VisibleText leave them out, and only
// while rich text is on. The preferred height is measured wrapped at the current width when the
// horizontal overflow wraps. Changing what is measured asks for a layout rebuild. Main thread only.

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Font;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class TextGraphic : public Graphic, public ILayoutElement {
public:
    // Content.
    [[nodiscard]] const std::string& Text() const noexcept { return m_text; }
    void SetText(std::string a_text);
    // The text as shown: markup left out while rich text is on.
    [[nodiscard]] std::string VisibleText() const;
    [[nodiscard]] bool RichText() const noexcept { return m_richText; }
    void SetRichText(bool a_richText);

    // Type.
    [[nodiscard]] const std::shared_ptr<const Font>& GetFont() const noexcept { return m_font; }
    // Null falls back to the default font.
    void SetFont(std::shared_ptr<const Font> a_font);
    [[nodiscard]] int FontSize() const noexcept { return m_fontSize; }
    // Throws std::invalid_argument for a size below 1.
    void SetFontSize(int a_size);
    [[nodiscard]] float LineSpacing() const noexcept { return m_lineSpacing; }
    void SetLineSpacing(float a_spacing);
    [[nodiscard]] TextAnchor Alignment() const noexcept { return m_alignment; }
    void SetAlignment(TextAnchor a_alignment) { m_alignment = a_alignment; }
    [[nodiscard]] HorizontalWrapMode HorizontalOverflow() const noexcept { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode a_mode);
    [[nodiscard]] VerticalWrapMode VerticalOverflow() const noexcept { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode a_mode) { m_verticalOverflow = a_mode; }

    // Layout element.
    [[nodiscard]] float MinWidth() const override { return 0.0f; }
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float MinHeight() const override { return 0.0f; }
    [[nodiscard]] float PreferredHeight() const override;

protected:
    explicit TextGraphic(int a_fontSize) : m_fontSize(a_fontSize) {}
    TextGraphic(const TextGraphic&) = default;

    // Which tags count as markup when rich text is on.
    [[nodiscard]] virtual TextMarkup Markup() const = 0;

private:
    [[nodiscard]] TextMeasure Measure() const;

    std::string m_text{};
    std::shared_ptr<const Font> m_font;
    int m_fontSize{14};
    float m_lineSpacing{1.0f};
    TextAnchor m_alignment{TextAnchor::UpperLeft};
    HorizontalWrapMode m_horizontalOverflow{HorizontalWrapMode::Wrap};
    VerticalWrapMode m_verticalOverflow{VerticalWrapMode::Truncate};
    bool m_richText{true};
};

} // namespace engine::ui
