#pragma once

#include <optional>
#include <string>

#include "account/forms/ZVKFormFieldUI.h"
#include "account/forms/ZVKIFormField.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"

namespace account {

// A form's text field: its value is the widget's engine input field, which the native bridge keeps in
// step with what is typed; selecting it opens the native box. Its style follows the box (Selected while
// open, Idle when closed) except that Error stays until the form clears errors.
//
//   class ZVKFormTextfieldEmail final : public ZVKFormTextfield { … Validate() … };
//   field.SetStyle(ZVKFormStateStyle::Error);   // salmon border and text
//
// Concrete fields call Initialise from their constructor, once the field is complete. The widget must
// outlive the field's use; a widget that is gone throws frame::NullReferenceError. Main thread only.
class ZVKFormTextfield : public ZVKFormField<std::string> {
public:
    static constexpr engine::Color32 m_paleSky{107, 120, 134, 255};
    static constexpr engine::Color32 PaleSkyTransparent{107, 120, 134, 127};

    [[nodiscard]] ZVKFormFieldUI& FormField() const;
    [[nodiscard]] ZVKFormStateStyle ActualStyle() const noexcept { return m_actualStyle; }
    // The placeholder shows the text of a localisation key.
    void SetPlaceholderKey(std::string_view a_key);

    // The value
    [[nodiscard]] std::string Value() const override;
    void SetValue(const std::string& a_value) override;
    [[nodiscard]] bool IsEmpty() const override;

    // Selection and events
    void Select() override;
    void Unselect() override;
    [[nodiscard]] bool IsSelected() const override;
    void SelectUponStart(bool a_select) override;
    void AddListenerOnGoForward(Callback a_callback) override;
    void AddListenerOnModify(Callback a_callback) override;

    // Style
    void SetStyle(ZVKFormStateStyle a_style) override;

protected:
    explicit ZVKFormTextfield(ZVKFormFieldUI& a_widget);

    // The limit the widget takes, 0 for none.
    [[nodiscard]] virtual int FormSpecificCharacterLimit() const = 0;
    // What a kind of field adds to the style; nothing by default.
    virtual void SetFormSpecificStyle(ZVKFormStateStyle /*a_style*/) {}
    // The character limit, the content type where the kind has one, and the Idle style.
    void Initialise(std::optional<ZVKFormFieldUI::ContentType> a_contentType);
    [[nodiscard]] const engine::Lifetime& GetLifetime() const noexcept { return m_lifetime; }

private:
    engine::Ref<ZVKFormFieldUI> m_widget;
    ZVKFormStateStyle m_actualStyle{ZVKFormStateStyle::Idle};
    engine::Lifetime m_lifetime{};
};

} // namespace account
