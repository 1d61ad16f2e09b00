#pragma once

#include "account/forms/ZVKIFormButtonUI.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color32.h"

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

namespace account {

// A form's submit button: the engine button with its shadow, background, border and label, which
// change look with the interactable state.
//
//   button.SetInteractuable(false);   // greyed out, clicks do nothing
//
// Missing images and a missing label are skipped; a missing button throws frame::NullReferenceError.
// Main thread only.
class ZVKFormButtonUI final : public engine::CopyableComponent<ZVKFormButtonUI>, public ZVKIFormButtonUI {
public:
    static constexpr engine::Color32 m_paleSky{107, 120, 134, 255};
    static constexpr engine::Color32 m_paleSkyTransparent{107, 120, 134, 76};

    ZVKFormButtonUI() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_shadow", &ZVKFormButtonUI::m_shadow),
                                       engine::json::Field("m_background", &ZVKFormButtonUI::m_background),
                                       engine::json::Field("m_border", &ZVKFormButtonUI::m_border),
                                       engine::json::Field("m_button", &ZVKFormButtonUI::m_button),
                                       engine::json::Field("m_text", &ZVKFormButtonUI::m_text));
    }
    void SetParts(engine::ui::Image* a_shadow, engine::ui::Image* a_background, engine::ui::Image* a_border,
                  engine::ui::Button* a_button, engine::ui::TextGraphic* a_text);

    void SetInteractuable(bool a_interactable) override;
    [[nodiscard]] std::string Text() const override;
    void SetText(std::string_view a_text) override;
    [[nodiscard]] engine::ui::TextGraphic* TextGUI() const override { return m_text.Get(); }
    [[nodiscard]] engine::ui::Button* Button() const { return m_button.Get(); }

private:
    engine::Ref<engine::ui::Image> m_shadow{};
    engine::Ref<engine::ui::Image> m_background{};
    engine::Ref<engine::ui::Image> m_border{};
    engine::Ref<engine::ui::Button> m_button{};
    engine::Ref<engine::ui::TextGraphic> m_text{};
};

} // namespace account
