// `type TEXT` types into the focused input field; `expect text PATH TEXT` checks what a label or an
// input field shows.

#include <string>

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "app/ui/UiLookup.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextGraphic.h"
#include "platform/nativeedit/NativeEditPluginSystem.h"

namespace app {
namespace {

// The words after the first one, as written: TEXT of `expect text PATH TEXT`.
std::string AfterFirstWord(const std::string& a_text) {
    std::size_t end = 0;
    if (!a_text.empty() && a_text.front() == '"') {
        end = a_text.find('"', 1);
        end = end == std::string::npos ? a_text.size() : end + 1;
    } else {
        end = std::min(a_text.find(' '), a_text.size());
    }
    const std::size_t start = a_text.find_first_not_of(' ', end);
    return start == std::string::npos ? std::string() : a_text.substr(start);
}

// What the object shows: an input field's text, else its label's text without markup.
std::string ShownText(const engine::SceneObject& a_object) {
    if (const auto* field = a_object.GetComponent<engine::ui::InputField>()) return field->Text();
    if (const auto* label = a_object.GetComponent<engine::ui::TextGraphic>()) return label->VisibleText();
    throw CommandError("\"" + a_object.Path() + "\" has no label or input field");
}

// The native text-edit plug-in has a box with the keyboard: typing goes there through the focused field.
bool HasFocusedNativeBox(PlayerSession& a_session) {
    const auto* edits = a_session.GetRuntime().GetSystem<platform::nativeedit::NativeEditPluginSystem>();
    return edits != nullptr && edits->Plugin().FocusedSender().has_value();
}

const CommandRegistration s_type{
    {"type", "type TEXT", "types TEXT (the rest of the line, as written) into the focused input field",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         const std::string& text = a_arguments.Text("TEXT");
         const engine::SceneObject* selected = CurrentEventSystem().CurrentSelectedGameObject();
         const auto* field = selected != nullptr ? selected->GetComponent<engine::ui::InputField>() : nullptr;
         const bool nativeBox = HasFocusedNativeBox(a_session);
         if ((field == nullptr || !field->IsFocused()) && !nativeBox)
             throw CommandError("no input field is being edited; click one first");
         ScriptedTouches(a_session).Type(text);
         // A native box answers in the next frame, and its field takes the text one frame later.
         a_session.GetRuntime().RunFrames(nativeBox ? 3 : 1);
     },
     ArgumentForm::RestOfLine}};

const CommandRegistration s_expectText{
    {"expect text", "expect text PATH TEXT",
     "checks that the label or input field at PATH (or of that unique name) shows TEXT, markup left out",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         const std::string& path = a_arguments.Word(0, "PATH");
         const std::string expected = AfterFirstWord(a_arguments.Text("PATH TEXT"));
         const std::string shown = ShownText(FindObjectForScript(a_session, path));
         const std::string what = "text " + path + " \"" + expected + "\"";
         a_session.Expect(shown == expected, shown == expected ? what : what + " (shows \"" + shown + "\")");
     },
     ArgumentForm::RestOfLine}};

} // namespace
} // namespace app
