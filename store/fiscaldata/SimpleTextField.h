#pragma once

#include "account/nativeinput/ZVKNativeInputFieldBus.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frame/ui/ZVKFormStateStyle.h"

namespace store {

// A single-line text field of the fiscal-data form, bound to a native edit box, that shows whether it is
// idle, being edited or wrong.
//
//   field.Initalize();                       // keyboard shown: Selected; hidden: Idle; return: hides the box
//   field.SetErrorStyle();                   // stays red through focus changes…
//   field.Onchange();                        // …until an edit restyles it
//
// Parts the template leaves out are skipped. Main thread only.
class SimpleTextField final : public engine::CopyableComponent<SimpleTextField> {
public:
    static constexpr engine::Color PaleSkyTransparent{engine::Color32{107, 120, 134, 127}.ToColor()};

    SimpleTextField() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = SimpleTextField;
        return engine::json::FieldList(Field("m_border", &Self::m_border), Field("m_backGround", &Self::m_backGround),
                                       Field("m_text", &Self::m_text), Field("m_container", &Self::m_container),
                                       Field("m_input", &Self::m_input), Field("m_fieldNative", &Self::m_fieldNative));
    }

    // Parts
    [[nodiscard]] engine::ui::InputField* Input() const noexcept { return m_input.Get(); }
    [[nodiscard]] account::ZVKNativeInputFieldBus* FieldNative() const noexcept { return m_fieldNative.Get(); }
    [[nodiscard]] engine::ui::Label* Text() const noexcept { return m_text.Get(); }
    [[nodiscard]] account::ZVKFormStateStyle ActualStyle() const noexcept { return m_actualStyle; }

    // Wires the native box's keyboard and return events.
    void Initalize();

    // Styles. A value outside Idle, Selected and Error is kept and then throws std::out_of_range naming
    // "a_style".
    void SetStyle(account::ZVKFormStateStyle a_style);
    void SetErrorStyle() { SetStyle(account::ZVKFormStateStyle::Error); }
    // Both leave a field in Error as it is: only an edit clears an error.
    void SetSelecteStyleIfPossible();
    void SetUnselecteStyleIfPossible();
    // After an edit: Selected while the box is active and the text is not empty, Idle otherwise.
    void Onchange();

    // State
    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] bool IsNativeFieldActive() const;
    // False hides the native box first, then either sets the box's active state.
    void IsActive(bool a_active);
    void Hide();

    // Look
    void SetBorderColor(engine::Color a_color);
    void SetTextColor(engine::Color a_color);
    void SetBackgroundColor(engine::Color a_color);

private:
    engine::Ref<engine::ui::Image> m_border;
    engine::Ref<engine::ui::Image> m_backGround;
    engine::Ref<engine::ui::Label> m_text;
    engine::Ref<engine::ui::RectTransform> m_container;
    engine::Ref<engine::ui::InputField> m_input;
    engine::Ref<account::ZVKNativeInputFieldBus> m_fieldNative;
    account::ZVKFormStateStyle m_actualStyle{account::ZVKFormStateStyle::Idle};
    engine::Color m_paleSky{engine::Color32{107, 120, 134, 255}.ToColor()};
};

} // namespace store
