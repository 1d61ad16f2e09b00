#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/ui/InputField.h"

namespace engine::ui {
class Image;
}

namespace account {

class ZVKNativeInputFieldBus;

// The scene part of a form's text field: its background, its border, its engine input field and the
// native bus on that field. Every operation is a thin forward; the form's field drives it.
//
//   widget.SetBorderColor(ZVKCommonColors::Salmon.ToColor());
//   widget.AddOnValueChangedListener(form.GetLifetime(), [&](const std::string&) { form.Recheck(); });
//   widget.SelectAndShowKeyboard();
//
// The input field and the bus are required: an operation that needs a missing one throws
// frame::NullReferenceError naming the object and the reference. Missing images are skipped. Listeners
// are skipped once the lifetime they were added with ends. Main thread only.
class ZVKFormFieldUI : public engine::CopyableComponent<ZVKFormFieldUI> {
public:
    using Listener = std::function<void()>;
    using TextListener = std::function<void(const std::string&)>;
    using ContentType = engine::ui::InputField::ContentType;

    ZVKFormFieldUI() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(
            engine::json::Field("m_background", &ZVKFormFieldUI::m_background),
            engine::json::Field("m_border", &ZVKFormFieldUI::m_border),
            engine::json::Field("m_inputField", &ZVKFormFieldUI::m_inputField),
            engine::json::Field("m_nativeInputFieldBus", &ZVKFormFieldUI::m_nativeInputFieldBus));
    }
    // The references a template sets, for widgets built in code.
    void SetParts(engine::ui::Image* a_background, engine::ui::Image* a_border, engine::ui::InputField* a_inputField,
                  ZVKNativeInputFieldBus* a_bus);

    // Look
    void SetBackgroundColor(const engine::Color& a_color);
    void SetBorderColor(const engine::Color& a_color);
    // The label's colour and, on the phone, the native box's text colour.
    void SetTextColor(const engine::Color& a_color);

    // The native box
    [[nodiscard]] bool IsNativeFieldActive() const;
    void FieldSelectedOnStart(bool a_selected);
    void SelectAndShowKeyboard();
    void DeselectAndHideKeyboard();
    void AddOnKeyboardShowedListener(const engine::Lifetime& a_owner, Listener a_listener);
    void AddOnKeyboardHideListener(const engine::Lifetime& a_owner, Listener a_listener);
    void AddOnValueChangedListener(const engine::Lifetime& a_owner, TextListener a_listener);
    void AddListenerOnGoForward(const engine::Lifetime& a_owner, Listener a_listener);

    // The engine field
    void SetText(std::string_view a_text);
    [[nodiscard]] const std::string& GetText() const;
    void SetPlaceholderText(std::string a_text);
    void SetContentType(ContentType a_type);
    [[nodiscard]] ContentType GetContentType() const;
    void EnableInputField(bool a_enabled);
    // 0: no limit.
    void SetCharacterLimit(int a_limit);

private:
    [[nodiscard]] engine::ui::InputField& Field() const;
    [[nodiscard]] ZVKNativeInputFieldBus& Bus() const;

    engine::Ref<engine::ui::Image> m_background{};
    engine::Ref<engine::ui::Image> m_border{};
    engine::Ref<engine::ui::InputField> m_inputField{};
    engine::Ref<ZVKNativeInputFieldBus> m_nativeInputFieldBus{};
};

} // namespace account
