#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "account/nativeinput/NativeKeyboard.h"
#include "account/nativeinput/PluginNativeKeyboardReceiver.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiEvent.h"

namespace engine {
struct Rect;
}

namespace engine::ui {
class InputField;
class RectTransform;
class TextGraphic;
} // namespace engine::ui

namespace account {

// The native edit box bound to the engine input field on the same object. While the field is edited on
// a phone, the native text-edit plug-in lays a real edit box over it and this bus mirrors what is typed
// back into the field; elsewhere the engine field is edited directly.
//
//   ZVKNativeInputFieldBus& bus = nameField.Object().AddComponent<ZVKNativeInputFieldBus>();
//   bus.OnReturnPressed().AddListener(form.GetLifetime(), [&] { form.Submit(); });
//   bus.Show();     // a click on the field does it too; one bus at a time holds the keyboard (Focus)
//
// States: Inactive (no box, the label shows the text), Showing (Focus taken, waiting for the box),
// Active (box shown and focused, label hidden), back to Inactive on Hide, which removes the box so the
// next Show creates a fresh one. A box the plug-in refuses is asked for again once per frame, for at
// most MAX_FRAMES_WAITING_FOR_BOX frames; then the bus gives up, logs it and releases Focus. Messages of
// the plug-in are handled one frame after they arrive. On Android the keys and text the engine sees are
// sent to the plug-in by the bus holding Focus only, each typed character once. Main thread only.
class ZVKNativeInputFieldBus final
    : public engine::CopyableComponent<ZVKNativeInputFieldBus, PluginNativeKeyboardReceiver> {
public:
    enum class ClickOutsideAction { HideKeyboard = 0, HideKeyboardAndSubmit = 1 };

    // The settings of the next box to create.
    struct EditBoxConfig {
        bool multiline{};
        engine::Color textColor{};
        engine::Color backColor{};
        std::string contentType{};
        std::string font{};
        float fontSize{};
        std::string align{};
        std::string placeHolder{};
        int characterLimit{};
        engine::Color placeHolderColor{};
    };

    static constexpr std::string_view MSG_CREATE{"CreateEdit"};
    static constexpr std::string_view MSG_REMOVE{"RemoveEdit"};
    static constexpr std::string_view MSG_SET_TEXT{"SetText"};
    static constexpr std::string_view MSG_SET_RECT{"SetRect"};
    static constexpr std::string_view MSG_SET_FOCUS{"SetFocus"};
    static constexpr std::string_view MSG_SET_VISIBLE{"SetVisible"};
    static constexpr std::string_view MSG_TEXT_CHANGE_COLOR{"TextColorChange"};
    static constexpr std::string_view MSG_ANDROID_KEY_DOWN{"AndroidKeyDown"};
    static constexpr std::string_view MSG_GET_TEXT{"GetText"};
    static constexpr std::string_view MSG_TEXT_CHANGE{"TextChange"};
    static constexpr std::string_view MSG_TEXT_END_EDIT{"TextEndEdit"};
    static constexpr std::string_view MSG_RETURN_PRESSED{"ReturnPressed"};
    static constexpr int MAX_FRAMES_WAITING_FOR_BOX{30};

    ZVKNativeInputFieldBus() = default;
    // A copy keeps the settings, with no box, no listeners and no registration.
    ZVKNativeInputFieldBus(const ZVKNativeInputFieldBus& a_other);

    static auto SerializedFields() {
        return engine::json::FieldList(
            engine::json::Field("m_clickOutsideAction", &ZVKNativeInputFieldBus::m_clickOutsideAction),
            engine::json::Field("m_updateRectEveryFrame", &ZVKNativeInputFieldBus::m_updateRectEveryFrame),
            engine::json::Field("m_useInputFieldFont", &ZVKNativeInputFieldBus::m_useInputFieldFont),
            engine::json::Field("m_activeOnStart", &ZVKNativeInputFieldBus::m_activeOnStart));
    }

    // Showing and hiding
    void Show() override;
    void Hide() override;
    // The box is shown and focused.
    [[nodiscard]] bool Active() const noexcept { return m_active; }
    [[nodiscard]] bool NativeEditCreated() const noexcept { return m_nativeEditCreated; }
    [[nodiscard]] bool ActiveOnStart() const noexcept { return m_activeOnStart; }
    void SetActiveOnStart(bool a_active) noexcept { m_activeOnStart = a_active; }
    [[nodiscard]] bool UpdateRectEveryFrame() const noexcept { return m_updateRectEveryFrame; }
    void SetUpdateRectEveryFrame(bool a_update) noexcept { m_updateRectEveryFrame = a_update; }
    [[nodiscard]] ClickOutsideAction GetClickOutsideAction() const noexcept { return m_clickOutsideAction; }
    void SetClickOutsideAction(ClickOutsideAction a_action) noexcept { m_clickOutsideAction = a_action; }
    [[nodiscard]] const EditBoxConfig& GetEditBoxConfig() const noexcept { return m_editBoxConfig; }

    // Look
    // The label's colour and, on a phone, the native box's text colour.
    void SetTextColor(float a_r, float a_g, float a_b, float a_a);
    // Shows or hides the native box while one exists; hiding removes it.
    void SetActive(bool a_visible) { SetVisible(a_visible); }

    // Events
    [[nodiscard]] engine::ui::UiEvent<>& OnReturnPressed() noexcept { return m_onReturnPressed; }
    [[nodiscard]] engine::ui::UiEvent<>& OnKeyboardShowed() noexcept { return m_onKeyboardShowed; }
    [[nodiscard]] engine::ui::UiEvent<>& OnKeyboardHide() noexcept { return m_onKeyboardHide; }
    [[nodiscard]] engine::ui::UiEvent<const std::string&>& OnTextChanged() noexcept { return m_onTextChange; }

    void MessageFromPlugin(const PluginReceiverMessage& a_message) override;

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    enum class Report { Yes, No };

    [[nodiscard]] bool IsMobile() const noexcept { return NativeKeyboard::IsMobile(m_platform); }
    [[nodiscard]] bool HasParts() const;
    [[nodiscard]] bool InitialzeEditBox(Report a_report);
    void BuildEditBoxConfig();
    [[nodiscard]] Json RectMessage(std::string_view a_msg) const;
    [[nodiscard]] Json CreateMessage() const;
    void SetVisible(bool a_visible);
    void SetNativeFocus(bool a_focus);
    void RemoveEdit();
    void Send(std::string_view a_msg, Json a_members = Json::object());
    [[nodiscard]] engine::Routine ShowWhenBoxExists();
    void FinishShow();
    [[nodiscard]] engine::Routine HandleNextFrame(PluginReceiverMessage a_message);
    void Handle(const PluginReceiverMessage& a_message);
    void HideOnClickOutside();
    void ForwardAndroidKeys();
    [[nodiscard]] bool IsOutsideField(engine::Vector2 a_screenPoint) const;

    ClickOutsideAction m_clickOutsideAction{ClickOutsideAction::HideKeyboard};
    bool m_updateRectEveryFrame{};
    bool m_useInputFieldFont{true};
    bool m_activeOnStart{};
    engine::ui::UiEvent<> m_onReturnPressed{};
    engine::ui::UiEvent<> m_onKeyboardShowed{};
    engine::ui::UiEvent<> m_onKeyboardHide{};
    engine::ui::UiEvent<const std::string&> m_onTextChange{};
    bool m_nativeEditCreated{};
    engine::Ref<engine::ui::InputField> m_objInputField{};
    engine::Ref<engine::ui::TextGraphic> m_objInputText{};
    EditBoxConfig m_editBoxConfig{};
    bool m_active{};
    KeyboardPlatform m_platform{KeyboardPlatform::Other};
    engine::RoutineHandle m_showing{};
};

} // namespace account

template <> struct engine::EnumNames<account::ZVKNativeInputFieldBus::ClickOutsideAction> {
    static constexpr std::array<std::pair<std::string_view, account::ZVKNativeInputFieldBus::ClickOutsideAction>, 2>
        VALUES{{{"HideKeyboard", account::ZVKNativeInputFieldBus::ClickOutsideAction::HideKeyboard},
                {"HideKeyboardAndSubmit", account::ZVKNativeInputFieldBus::ClickOutsideAction::HideKeyboardAndSubmit}}};
};
