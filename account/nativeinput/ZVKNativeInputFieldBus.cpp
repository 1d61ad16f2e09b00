/*
 * Puts an engine input field into edit and takes it out again, either directly or, on a phone,
 * through a native edit box that is driven by JSON messages. Show takes the focus, which all
 * receivers share, and ends in FinishShow once a box exists; Hide gives the focus back and removes
 * the box. Outgoing messages go through SendPluginMsg to the hub, and the replies matter only when
 * a box is created. Incoming ones wait a frame, then change the engine field and raise the bus's
 * events. OnCreate has to find the field and its label first, as showing and the frame work do
 * nothing without them.
 */
#include "account/nativeinput/ZVKNativeInputFieldBus.h"

#include <algorithm>

#include "account/nativeinput/PluginMsgHandler.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextGraphic.h"
#include "platform/nativeedit/EditMessageJson.h"

namespace account {
namespace {

using platform::nativeedit::EditMessageJson;
using Json = ZVKNativeInputFieldBus::Json;

// Writes four members named after the prefix: "textColor" gives textColor_r, textColor_g,
// textColor_b and textColor_a.
void AddColor(Json& a_message, std::string_view a_prefix, const engine::Color& a_color) {
    const std::string prefix(a_prefix);
    a_message[prefix + "_r"] = a_color.r;
    a_message[prefix + "_g"] = a_color.g;
    a_message[prefix + "_b"] = a_color.b;
    a_message[prefix + "_a"] = a_color.a;
}

// The screen area of a rectangle as the plug-in takes it: fractions of the screen, y from the top.
void AddScreenRect(Json& a_message, const engine::ui::RectTransform& a_rect) {
    // The engine's rectangle counts y from the bottom, so its upper edge, YMax, becomes the top.
    // On a screen of 1000 by 2000, a rectangle at x 100, y 1500, 800 wide and 100 high gives x
    // 0.1, y (2000 - 1600) / 2000 = 0.2, width 0.8 and height 0.05.
    const engine::Rect onScreen = engine::ui::RectTransformUtility::ScreenRectangle(a_rect);
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    a_message["x"] = onScreen.x / width;
    a_message["y"] = (height - onScreen.YMax()) / height;
    a_message["width"] = onScreen.width / width;
    a_message["height"] = onScreen.height / height;
}

// Takes null, so callers can pass the placeholder of a field that has none.
void SetObjectActive(engine::Component* a_part, const engine::Component& a_owner, bool a_active) {
    // A part on the bus's own object stays: hiding it would hide the field and stop the bus.
    if (a_part != nullptr && &a_part->Object() != &a_owner.Object()) a_part->Object().SetActive(a_active);
}

} // namespace

// The references to the field and label are left out, since they would point at the original's
// parts; OnCreate looks them up on the bus's own object.
ZVKNativeInputFieldBus::ZVKNativeInputFieldBus(const ZVKNativeInputFieldBus& a_other)
    : CopyableComponent(a_other), m_clickOutsideAction(a_other.m_clickOutsideAction),
      m_updateRectEveryFrame(a_other.m_updateRectEveryFrame), m_useInputFieldFont(a_other.m_useInputFieldFont),
      m_activeOnStart(a_other.m_activeOnStart) {}

void ZVKNativeInputFieldBus::OnCreate() {
    // Read before the early return below, because OnDestroy asks for the platform even when no
    // field was found.
    m_platform = NativeKeyboard::CurrentPlatform();
    m_objInputField = Object().GetComponent<engine::ui::InputField>();
    if (!m_objInputField) {
        engine::Log::Error("ZVKNativeInputFieldBus on \"" + Object().Path() +
                           "\": no input field on the object; add one beside the bus");
        return;
    }
    m_objInputText = m_objInputField->TextComponent();
    // An existing trigger is reused, so its other entries stay. On a phone Hide leaves the input
    // field disabled, and the click that opens it again comes through this trigger.
    auto* trigger = Object().GetComponent<engine::ui::EventTrigger>();
    if (trigger == nullptr) trigger = &Object().AddComponent<engine::ui::EventTrigger>();
    trigger->AddEntry(engine::ui::EventTriggerType::PointerClick)
        .AddListener(GetLifetime(), [this](engine::ui::BaseEventData&) { Show(); });
}

void ZVKNativeInputFieldBus::OnFirstRun() {
    // Registers with the hub first, so that messages sent from here on carry a real receiver id
    // instead of -1.
    PluginNativeKeyboardReceiver::OnFirstRun();
    // On a phone these events are raised from the plug-in's messages in Handle. Listening to the
    // field there as well would report each text change twice, since Handle also sets the field's
    // text.
    if (!IsMobile() && m_objInputField) {
        m_objInputField->OnSubmit().AddListener(GetLifetime(),
                                                [this](const std::string&) { m_onReturnPressed.Invoke(); });
        m_objInputField->OnValueChanged().AddListener(
            GetLifetime(), [this](const std::string& a_text) { m_onTextChange.Invoke(a_text); });
    }
    if (m_activeOnStart) {
        // The bus is passed as a parameter, not captured: a coroutine's parameters live in its
        // frame, while captures would die with the temporary lambda before the routine resumes.
        StartRoutine([](ZVKNativeInputFieldBus& a_self) -> engine::Routine {
            co_await engine::wait::EndOfFrame{};
            a_self.Show();
        }(*this));
    }
}

bool ZVKNativeInputFieldBus::HasParts() const {
    return m_objInputField && m_objInputText;
}

// Showing ------------------------------------------------------------------------------------------------

void ZVKNativeInputFieldBus::Show() {
    // Only a finished Show counts as active. A call while the box is still awaited passes this
    // test and starts the attempt over.
    if (m_active || !HasParts()) return;
    if (IsMobile() && !m_nativeEditCreated) (void)InitialzeEditBox(Report::Yes);
    PluginNativeKeyboardReceiver* holder = Focus();
    // A holder that is itself still waiting for a box is not active, so its Hide does nothing. It
    // stops because SetFocus below takes the focus away, which ShowWhenBoxExists checks after each
    // frame.
    if (holder != nullptr && holder != this) holder->Hide();
    SetFocus(this);
    if (!IsMobile()) {
        m_objInputField->SetEnabled(true);
        m_objInputField->ActivateInputField();
        m_active = true;
        m_onKeyboardShowed.Invoke();
        return;
    }
    // Ends the wait of an earlier Show; otherwise both could reach FinishShow and raise the shown
    // event twice.
    StopRoutine(m_showing);
    m_showing = {};
    if (m_nativeEditCreated) {
        FinishShow();
        return;
    }
    m_showing = StartRoutine(ShowWhenBoxExists());
    // A field that cannot run routines cannot wait for its box either.
    if (!m_showing && HasFocus()) SetFocus(nullptr);
}

// The plug-in refused the box: it is asked again once a frame, within a bound.
engine::Routine ZVKNativeInputFieldBus::ShowWhenBoxExists() {
    // Show has already asked once, so this loop adds up to 30 more tries, one after each frame
    // waited, and gives up when the counter reaches 31.
    for (int frame = 1; !m_nativeEditCreated; ++frame) {
        if (frame > MAX_FRAMES_WAITING_FOR_BOX) {
            engine::Log::Error("ZVKNativeInputFieldBus on \"" + Object().Path() +
                               "\": gave up showing the field: the native edit box could not be created in " +
                               std::to_string(MAX_FRAMES_WAITING_FOR_BOX) + " frames");
            if (HasFocus()) SetFocus(nullptr);
            co_return;
        }
        co_await engine::wait::NextFrame{};
        // Another field took the keyboard meanwhile: this one no longer shows.
        if (!HasFocus()) co_return;
        (void)InitialzeEditBox(Report::No);
    }
    FinishShow();
}

void ZVKNativeInputFieldBus::FinishShow() {
    SetVisible(true);
    SetNativeFocus(true);
    // Set before the event, so that a listener already sees Active() as true and can call Hide.
    m_active = true;
    m_onKeyboardShowed.Invoke();
    m_objInputField->SetEnabled(false);
}

void ZVKNativeInputFieldBus::Hide() {
    // Also makes a second call harmless, for example when a submit listener hides the field before
    // HideOnClickOutside does.
    if (!m_active) return;
    if (HasFocus()) SetFocus(nullptr);
    if (!IsMobile()) {
        m_objInputField->DeactivateInputField();
        m_objInputField->SetEnabled(false);
        m_active = false;
        m_onKeyboardHide.Invoke();
        return;
    }
    // Must come before SetVisible(false), which removes the box; after that SetNativeFocus would
    // send nothing.
    SetNativeFocus(false);
    SetVisible(false);
    m_active = false;
    m_onKeyboardHide.Invoke();
}

// The native box ------------------------------------------------------------------------------------------

bool ZVKNativeInputFieldBus::InitialzeEditBox(Report a_report) {
    // Rebuilt for every attempt, so a new box picks up the field's current font, colours and
    // limits.
    BuildEditBoxConfig();
    const Json reply = SendPluginMsg(CreateMessage());
    // Only a reply that sets the flag is a refusal; one without it, such as the hub's empty object
    // when there is no bridge, counts as success.
    if (EditMessageJson::Flag(reply, "bError").value_or(false)) {
        // Show reports its first failure and the retries stay silent, so a refusal is not logged
        // again on each frame.
        if (a_report == Report::Yes) {
            const std::string error = EditMessageJson::Text(reply, "strError").value_or("");
            engine::Log::Message(error);
            engine::Log::Error("An error has found during the Native Input field Invocation: " + error);
        }
        return false;
    }
    m_nativeEditCreated = true;
    engine::Log::Message("Native Input field was succesfully created");
    // The field's own text, not the label's: a password label shows only asterisks.
    Send(MSG_SET_TEXT, Json{{"text", m_objInputField->Text()}});
    SetObjectActive(m_objInputField->Placeholder(), *this, false);
    m_objInputText->SetEnabled(false);
    m_objInputField->SetEnabled(false);
    return true;
}

void ZVKNativeInputFieldBus::BuildEditBoxConfig() {
    const engine::ui::TextGraphic& label = *m_objInputText;
    // When the field's font is not wanted, the name keeps its last value, which is empty at first.
    if (m_useInputFieldFont) {
        const std::vector<std::string>& names = label.GetFont().FontNames();
        m_editBoxConfig.font = names.empty() ? "Arial" : names.front();
    }
    // The cast gives null both for a missing placeholder and for one that is not text; the box
    // then gets an empty hint and the default colour.
    const auto* placeholder = dynamic_cast<const engine::ui::TextGraphic*>(m_objInputField->Placeholder());
    m_editBoxConfig.placeHolder = placeholder != nullptr ? placeholder->Text() : "";
    m_editBoxConfig.placeHolderColor = placeholder != nullptr ? placeholder->GetColor() : engine::Color{};
    m_editBoxConfig.characterLimit = m_objInputField->CharacterLimit();
    const engine::ui::RectTransform* rect = label.GetRectTransform();
    const float layoutHeight = rect != nullptr ? rect->GetRect().height : 0.0f;
    const float screenHeight =
        rect != nullptr ? engine::ui::RectTransformUtility::ScreenRectangle(*rect).height : layoutHeight;
    // Scales the font from layout units to screen pixels. A label 40 units high that covers 120
    // pixels turns size 20 into 20 * 120 / 40 = 60. A label without height keeps its size, which
    // also avoids dividing by zero.
    m_editBoxConfig.fontSize =
        static_cast<float>(label.FontSize()) * (layoutHeight > 0.0f ? screenHeight / layoutHeight : 1.0f);
    m_editBoxConfig.textColor = label.GetColor();
    m_editBoxConfig.backColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    // Alignment and content type travel as enumerator names, so renaming one in the engine changes
    // what the plug-in receives.
    m_editBoxConfig.align = std::string(engine::EnumName(label.Alignment()));
    m_editBoxConfig.contentType = std::string(engine::EnumName(m_objInputField->GetContentType()));
    m_editBoxConfig.multiline = m_objInputField->GetLineType() != engine::ui::InputField::LineType::SingleLine;
}

// Shared by the create and the move message. A label without a rectangle leaves the four position
// members out.
Json ZVKNativeInputFieldBus::RectMessage(std::string_view a_msg) const {
    Json message{{"msg", a_msg}};
    if (const engine::ui::RectTransform* rect = m_objInputText->GetRectTransform()) AddScreenRect(message, *rect);
    return message;
}

// Expects BuildEditBoxConfig to have run; only the rectangle is read fresh from the label.
Json ZVKNativeInputFieldBus::CreateMessage() const {
    Json message = RectMessage(MSG_CREATE);
    message["characterLimit"] = m_editBoxConfig.characterLimit;
    AddColor(message, "textColor", m_editBoxConfig.textColor);
    AddColor(message, "backColor", m_editBoxConfig.backColor);
    message["font"] = m_editBoxConfig.font;
    message["fontSize"] = m_editBoxConfig.fontSize;
    message["contentType"] = m_editBoxConfig.contentType;
    message["align"] = m_editBoxConfig.align;
    message["withDoneButton"] = false;
    message["placeHolder"] = m_editBoxConfig.placeHolder;
    AddColor(message, "placeHolderColor", m_editBoxConfig.placeHolderColor);
    message["multiline"] = m_editBoxConfig.multiline;
    message["return_key_type"] = "Default";
    return message;
}

void ZVKNativeInputFieldBus::SetVisible(bool a_visible) {
    if (!m_nativeEditCreated) return;
    Send(MSG_SET_VISIBLE, Json{{"isVisible", a_visible}});
    if (a_visible) {
        m_objInputText->SetEnabled(false);
        SetObjectActive(m_objInputText.Get(), *this, false);
        SetObjectActive(m_objInputField->Placeholder(), *this, false);
        return;
    }
    // The hint returns only for an empty field, or it would lie over the label's text.
    SetObjectActive(m_objInputField->Placeholder(), *this, m_objInputField->Text().empty());
    m_objInputText->SetEnabled(true);
    SetObjectActive(m_objInputText.Get(), *this, true);
    RemoveEdit();
}

void ZVKNativeInputFieldBus::SetNativeFocus(bool a_focus) {
    if (IsMobile() && m_nativeEditCreated) Send(MSG_SET_FOCUS, Json{{"isFocus", a_focus}});
}

// Clearing the flag makes the next Show create a new box; the plug-in's answer is not awaited or
// checked.
void ZVKNativeInputFieldBus::RemoveEdit() {
    Send(MSG_REMOVE);
    m_nativeEditCreated = false;
}

// Adds the members beside "msg", so SetFocus with isFocus true becomes one flat object holding
// both. A member that is itself called "msg" would replace the kind.
void ZVKNativeInputFieldBus::Send(std::string_view a_msg, Json a_members) {
    Json message{{"msg", a_msg}};
    for (auto& [name, value] : a_members.items())
        message[name] = std::move(value);
    (void)SendPluginMsg(std::move(message));
}

// The label keeps the colour, and BuildEditBoxConfig reads it from there, so boxes created later
// have it too.
void ZVKNativeInputFieldBus::SetTextColor(float a_r, float a_g, float a_b, float a_a) {
    if (!m_objInputText) return;
    const engine::Color color{a_r, a_g, a_b, a_a};
    m_objInputText->SetColor(color);
    if (!IsMobile()) return;
    Json members = Json::object();
    AddColor(members, "textColor", color);
    Send(MSG_TEXT_CHANGE_COLOR, std::move(members));
}

// Messages of the plug-in ---------------------------------------------------------------------------------

void ZVKNativeInputFieldBus::MessageFromPlugin(const PluginReceiverMessage& a_message) {
    (void)StartRoutine(HandleNextFrame(a_message));
}

// Takes the message by value because the routine resumes a frame later, when the caller's
// reference may be gone.
engine::Routine ZVKNativeInputFieldBus::HandleNextFrame(PluginReceiverMessage a_message) {
    co_await engine::wait::NextFrame{};
    Handle(a_message);
}

void ZVKNativeInputFieldBus::Handle(const PluginReceiverMessage& a_message) {
    if (!m_objInputField) return;
    if (a_message.m_msg == MSG_TEXT_CHANGE) {
        // Text equal to the field's own raises no event, so an echo of what the field already
        // holds stops here.
        if (!a_message.m_text || *a_message.m_text == m_objInputField->Text()) return;
        m_objInputField->SetText(*a_message.m_text);
        // Passes on the field's text, not the message's, so listeners get what the field really
        // holds after SetText.
        m_onTextChange.Invoke(m_objInputField->Text());
    } else if (a_message.m_msg == MSG_TEXT_END_EDIT) {
        // The final text is stored silently; unlike TextChange it raises no event of the bus.
        if (a_message.m_text) m_objInputField->SetTextWithoutNotify(*a_message.m_text);
    } else if (a_message.m_msg == MSG_RETURN_PRESSED) {
        m_onReturnPressed.Invoke();
    }
}

// Every frame ---------------------------------------------------------------------------------------------

void ZVKNativeInputFieldBus::OnFrame() {
    if (!HasParts() || !engine::Input::IsInstalled()) return;
    // Runs before the keys are forwarded: a click that hides the field also keeps that frame's
    // typing from being sent.
    HideOnClickOutside();
    if (m_platform == KeyboardPlatform::Android) ForwardAndroidKeys();
    if (IsMobile() && m_updateRectEveryFrame && m_nativeEditCreated) (void)SendPluginMsg(RectMessage(MSG_SET_RECT));
}

void ZVKNativeInputFieldBus::HideOnClickOutside() {
    if (!m_active || !engine::Input::GetMouseButtonDown(0)) return;
    const engine::Vector3 pointer = engine::Input::MousePosition();
    if (!IsOutsideField({pointer.x, pointer.y})) return;
    // Submits while the field is still active and holds the keyboard; hiding follows.
    if (m_clickOutsideAction == ClickOutsideAction::HideKeyboardAndSubmit) m_onReturnPressed.Invoke();
    Hide();
}

// Tests the target graphic's area if there is one, else the field's own. With no rectangle at all
// every point counts as outside.
bool ZVKNativeInputFieldBus::IsOutsideField(engine::Vector2 a_screenPoint) const {
    const engine::ui::Graphic* target = m_objInputField->TargetGraphic();
    const engine::ui::RectTransform* rect =
        target != nullptr ? target->GetRectTransform() : m_objInputField->GetRectTransform();
    return rect == nullptr || !engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*rect, a_screenPoint);
}

// Only the field that holds the keyboard types, and each character of the frame once.
void ZVKNativeInputFieldBus::ForwardAndroidKeys() {
    if (!m_active || !HasFocus()) return;
    // Returns without reading the typed text, which may hold the same key as "\b" and would delete
    // twice.
    if (engine::Input::GetKeyDown(engine::KeyCode::Backspace)) {
        Send(MSG_ANDROID_KEY_DOWN, Json{{"key", "backspace"}});
        return;
    }
    const std::string& typed = engine::Input::InputString();
    bool typedReturn = false;
    std::size_t start = 0;
    while (start < typed.size()) {
        const auto lead = static_cast<unsigned char>(typed[start]);
        // The lead byte gives the length of a UTF-8 character: 0xC3, which starts the two bytes of
        // "é", is at least 0xC0 and below 0xE0, so 2. A stray continuation byte counts as 1, so
        // the loop always advances, and substr stops at the end of a cut-off character.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::string character = typed.substr(start, length);
        start += length;
        if (character == "\n" || character == "\r") {
            typedReturn = true;
            Send(MSG_ANDROID_KEY_DOWN, Json{{"key", "enter"}});
        } else if (character == "\b") {
            Send(MSG_ANDROID_KEY_DOWN, Json{{"key", "backspace"}});
        } else {
            Send(MSG_ANDROID_KEY_DOWN, Json{{"key", character}});
        }
        // Sending may hide this field (Return submits a form that moves on); the rest of the text is not its.
        if (!m_active) return;
    }
    // Covers a Return that arrives as a key but not as text; the flag keeps one that came as both
    // from being sent twice.
    if (!typedReturn && engine::Input::GetKeyDown(engine::KeyCode::Return))
        Send(MSG_ANDROID_KEY_DOWN, Json{{"key", "enter"}});
}

// Going away ----------------------------------------------------------------------------------------------

void ZVKNativeInputFieldBus::OnDestroy() {
    if (HasFocus()) SetFocus(nullptr);
    // Without a hub there is no plug-in session left to clean up, and none is made for it.
    // The parts beside the bus are going too, so only the plug-in hears of it.
    if (IsMobile() && PluginMsgHandler::Existing() != nullptr) {
        if (m_nativeEditCreated) {
            SetNativeFocus(false);
            Send(MSG_SET_VISIBLE, Json{{"isVisible", false}});
            RemoveEdit();
        }
        Send(MSG_REMOVE);
    }
    // Comes last, so the bus is still registered with the hub while its closing messages go out.
    PluginNativeKeyboardReceiver::OnDestroy();
}

} // namespace account
