#pragma once

#include <memory>

#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace store {

// A category button of the store screen: highlighted, it shows its highlight image and writes its text in the
// highlight font and colour; otherwise in the regular ones.
//
//   category.SetFonts(regular, bold);
//   category.Highlight(true);
//
// A plain record of references set in the template; main thread only.
class StoreCategoryButton {
public:
    static constexpr engine::Color DEFAULT_REGULAR_TEXT_COLOR{118.0f / 255.0f, 126.0f / 255.0f, 133.0f / 255.0f, 1.0f};

    [[nodiscard]] engine::ui::Button* Button() const { return m_button.Get(); }
    void SetFonts(std::shared_ptr<engine::ui::Font> a_regular, std::shared_ptr<engine::ui::Font> a_highlight);
    void Highlight(bool a_on) const;

    std::shared_ptr<engine::ui::Font> m_regularFont{};
    std::shared_ptr<engine::ui::Font> m_highlightFont{};
    engine::Color m_regularTextColor{DEFAULT_REGULAR_TEXT_COLOR};
    engine::Color m_highlightTextColor{engine::Color::White()};
    engine::Ref<engine::ui::Button> m_button{};
    engine::Ref<engine::ui::Image> m_highlight{};
    engine::Ref<engine::ui::Label> m_text{};
};

} // namespace store

// Templates give a category button as {"m_button": path, "m_highlight": path, "m_text": path} with the
// optional colours "m_regularTextColor" and "m_highlightTextColor"; the fonts come from the screen.
template <> struct engine::FieldKind<store::StoreCategoryButton> {
    static void Read(const Json& a_json, store::StoreCategoryButton& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(store::StoreCategoryButton& a_value, const CloneContext& a_context);
};
