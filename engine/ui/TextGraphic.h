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

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/json/FieldList.h"
#include "engine/core/AssetRef.h"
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
    // The label's font; the default font while none is set.
    [[nodiscard]] const Font& GetFont() const;
    // Null goes back to the default font.
    void SetFont(std::shared_ptr<Font> a_font);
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

    static auto SerializedFields() {
        return json::FieldList(Graphic::SerializedFields(), json::Field("m_text", &TextGraphic::m_text),
                               json::Field("m_font", &TextGraphic::m_font),
                               json::Field("m_fontSize", &TextGraphic::m_fontSize),
                               json::Field("m_lineSpacing", &TextGraphic::m_lineSpacing),
                               json::Field("m_alignment", &TextGraphic::m_alignment),
                               json::Field("m_horizontalOverflow", &TextGraphic::m_horizontalOverflow),
                               json::Field("m_verticalOverflow", &TextGraphic::m_verticalOverflow),
                               json::Field("m_richText", &TextGraphic::m_richText));
    }

protected:
    explicit TextGraphic(int a_fontSize) : m_fontSize(a_fontSize) {}
    TextGraphic(const TextGraphic&) = default;

    // Which tags count as markup when rich text is on.
    [[nodiscard]] virtual TextMarkup Markup() const = 0;

private:
    [[nodiscard]] TextMeasure Measure() const;

    std::string m_text{};
    AssetRef<Font> m_font{};
    int m_fontSize{14};
    float m_lineSpacing{1.0f};
    TextAnchor m_alignment{TextAnchor::UpperLeft};
    HorizontalWrapMode m_horizontalOverflow{HorizontalWrapMode::Wrap};
    VerticalWrapMode m_verticalOverflow{VerticalWrapMode::Truncate};
    bool m_richText{true};
};

} // namespace engine::ui

// The names templates give these values by.
template <> struct engine::EnumNames<engine::ui::HorizontalWrapMode> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::HorizontalWrapMode>, 2> VALUES{
        {{"Wrap", engine::ui::HorizontalWrapMode::Wrap}, {"Overflow", engine::ui::HorizontalWrapMode::Overflow}}};
};

template <> struct engine::EnumNames<engine::ui::VerticalWrapMode> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::VerticalWrapMode>, 2> VALUES{
        {{"Truncate", engine::ui::VerticalWrapMode::Truncate}, {"Overflow", engine::ui::VerticalWrapMode::Overflow}}};
};
