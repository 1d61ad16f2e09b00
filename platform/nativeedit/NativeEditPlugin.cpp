/*
 * Keeps the state of edit boxes by sender and turns the app's messages into changes of it.
 * SendAppMsgToPlugin records and parses a message, Handle picks the action by "msg", and the
 * direct answer goes back as JSON. What the app must learn later, such as changed text or the
 * keyboard, goes through Post into a queue that TakeMessagesToApp empties. At most one box has the
 * focus: m_focused and the boxes' own flags change together in SetFocus, and a focused box gives
 * the focus up before it is replaced or erased.
 */
#include "platform/nativeedit/NativeEditPlugin.h"

#include <cstdint>
#include <utility>

#include <unicode/utf8.h>

namespace platform::nativeedit {
namespace {

using Json = EditMessageJson::Json;

// Both members are written in either case: without an error "bError" is false and "strError" is
// empty.
Json Reply(std::optional<std::string> a_error) {
    Json reply = Json::object();
    reply["bError"] = a_error.has_value();
    reply["strError"] = a_error.value_or("");
    return reply;
}

float FloatOr(const Json& a_message, std::string_view a_name, float a_default) {
    return static_cast<float>(EditMessageJson::Number(a_message, a_name).value_or(a_default));
}

// Joins the prefix and a channel, so "textColor" reads "textColor_r" to "textColor_a". Missing
// channels give opaque black, not the box's earlier colour.
NativeEditBox::Rgba ColorOf(const Json& a_message, std::string_view a_prefix) {
    const std::string prefix(a_prefix);
    return {FloatOr(a_message, prefix + "_r", 0.0f), FloatOr(a_message, prefix + "_g", 0.0f),
            FloatOr(a_message, prefix + "_b", 0.0f), FloatOr(a_message, prefix + "_a", 1.0f)};
}

// Each default is the box's present value, so a message with only "x" moves the box and keeps its
// size.
void ReadRect(const Json& a_message, NativeEditBox& a_box) {
    a_box.m_x = FloatOr(a_message, "x", a_box.m_x);
    a_box.m_y = FloatOr(a_message, "y", a_box.m_y);
    a_box.m_width = FloatOr(a_message, "width", a_box.m_width);
    a_box.m_height = FloatOr(a_message, "height", a_box.m_height);
}

// The valid characters of a UTF-8 text, each as its own bytes; invalid bytes are left out.
std::vector<std::string_view> Characters(std::string_view a_text) {
    // The views point into a_text, and backspace relies on that to find the byte where the last
    // character starts.
    std::vector<std::string_view> characters;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(a_text.data());
    const auto length = static_cast<std::int32_t>(a_text.size());
    std::int32_t offset = 0;
    while (offset < length) {
        const std::int32_t start = offset;
        UChar32 character = 0;
        // Moves the offset past at least one byte even when the bytes are invalid, so the loop
        // ends; an invalid sequence gives a negative character.
        U8_NEXT(bytes, offset, length, character);
        if (character >= 0)
            characters.push_back(
                a_text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start)));
    }
    return characters;
}

} // namespace

NativeEditPlugin* NativeEditPlugin::Open(std::string_view a_className) {
    if (a_className != CLASS_NAME || !engine::ServiceSlot<NativeEditPlugin>::IsInstalled()) return nullptr;
    return &engine::ServiceSlot<NativeEditPlugin>::Get("platform::nativeedit::NativeEditPlugin");
}

void NativeEditPlugin::InitPluginMsgHandler(std::string_view a_objectName) {
    m_handlerObjectName = std::string(a_objectName);
}

// Messages not yet taken are dropped with the handler's name, while the boxes and the focus stay
// as they are.
void NativeEditPlugin::ClosePluginMsgHandler() {
    m_handlerObjectName.reset();
    m_toApp.clear();
}

std::string NativeEditPlugin::SendAppMsgToPlugin(int a_senderId, std::string_view a_message) {
    // Dropping the oldest entry first keeps the record at MAX_RECORDED_MESSAGES. Recording comes
    // before parsing, so refused texts are kept as well.
    if (m_fromApp.size() == MAX_RECORDED_MESSAGES) m_fromApp.erase(m_fromApp.begin());
    m_fromApp.emplace_back(a_message);
    const std::optional<Json> message = EditMessageJson::ParseObject(a_message);
    if (!message) return EditMessageJson::Write(Reply("the message is not a JSON object"));
    return EditMessageJson::Write(Handle(a_senderId, *message));
}

const NativeEditBox* NativeEditPlugin::Box(int a_senderId) const {
    const auto found = m_boxes.find(a_senderId);
    return found != m_boxes.end() ? &found->second : nullptr;
}

std::vector<std::string> NativeEditPlugin::TakeMessagesToApp() {
    return std::exchange(m_toApp, {});
}

Json NativeEditPlugin::Handle(int a_senderId, const Json& a_message) {
    const std::optional<std::string> msg = EditMessageJson::Text(a_message, "msg");
    if (!msg) return Reply("the message has no \"msg\"");
    // Creation and removal are handled before the box lookup: a new sender has no box yet, and
    // removing an absent one is answered like a success.
    if (*msg == "CreateEdit") return Create(a_senderId, a_message);
    if (*msg == "RemoveEdit") {
        Remove(a_senderId);
        return Json::object();
    }
    const auto found = m_boxes.find(a_senderId);
    if (found == m_boxes.end()) return Reply("no edit box for sender " + std::to_string(a_senderId));
    NativeEditBox& box = found->second;
    if (*msg == "SetText") {
        // The app's text is stored whole, whatever the character limit, and is not reported back
        // as "TextChange". A missing "text" empties the box.
        box.m_text = EditMessageJson::Text(a_message, "text").value_or("");
    } else if (*msg == "SetRect") {
        ReadRect(a_message, box);
    } else if (*msg == "SetFocus") {
        SetFocus(a_senderId, box, EditMessageJson::Flag(a_message, "isFocus").value_or(false));
    } else if (*msg == "SetVisible") {
        box.m_visible = EditMessageJson::Flag(a_message, "isVisible").value_or(false);
        // Hiding a focused box also ends its editing, so the app gets "TextEndEdit" and the
        // keyboard goes away.
        if (!box.m_visible) SetFocus(a_senderId, box, false);
    } else if (*msg == "TextColorChange") {
        box.m_textColor = ColorOf(a_message, "textColor");
    } else if (*msg == "AndroidKeyDown") {
        KeyDown(a_senderId, box, EditMessageJson::Text(a_message, "key").value_or(""));
    } else {
        return Reply("unknown message \"" + *msg + "\"");
    }
    return Json::object();
}

Json NativeEditPlugin::Create(int a_senderId, const Json& a_message) {
    // Tested before anything is touched, so a refused creation leaves the sender's existing box
    // and its focus alone.
    if (m_creationRefusal) return Reply(*m_creationRefusal);
    NativeEditBox box;
    ReadRect(a_message, box);
    // A negative limit becomes 0, which means no limit.
    box.m_characterLimit = std::max(0, EditMessageJson::Integer(a_message, "characterLimit").value_or(0));
    box.m_textColor = ColorOf(a_message, "textColor");
    box.m_backColor = ColorOf(a_message, "backColor");
    box.m_placeHolderColor = ColorOf(a_message, "placeHolderColor");
    box.m_font = EditMessageJson::Text(a_message, "font").value_or("");
    box.m_fontSize = FloatOr(a_message, "fontSize", 0.0f);
    box.m_contentType = EditMessageJson::Text(a_message, "contentType").value_or("");
    box.m_align = EditMessageJson::Text(a_message, "align").value_or("");
    box.m_placeHolder = EditMessageJson::Text(a_message, "placeHolder").value_or("");
    box.m_multiline = EditMessageJson::Flag(a_message, "multiline").value_or(false);
    // A second creation for the same sender replaces its box, as the library does.
    if (m_focused == a_senderId) SetFocus(a_senderId, m_boxes.at(a_senderId), false);
    // The old box has given up the focus by now, while its text was still there to report. The new
    // one starts hidden and unfocused, so it takes no keys until "SetVisible".
    m_boxes.insert_or_assign(a_senderId, std::move(box));
    return Reply(std::nullopt);
}

void NativeEditPlugin::Remove(int a_senderId) {
    const auto found = m_boxes.find(a_senderId);
    if (found == m_boxes.end()) return;
    SetFocus(a_senderId, found->second, false);
    m_boxes.erase(found);
}

void NativeEditPlugin::SetFocus(int a_senderId, NativeEditBox& a_box, bool a_focus) {
    // Repeating the present state posts nothing, so the app gets one "TextEndEdit" for each loss
    // of focus.
    if (a_box.m_focused == a_focus) return;
    if (a_focus) {
        // The nested call resets m_focused, which is fine because the id is passed by value.
        // Moving the focus from box 1 to box 2 queues "TextEndEdit" for 1, keyboard hidden, then
        // keyboard shown.
        if (m_focused) SetFocus(*m_focused, m_boxes.at(*m_focused), false);
        a_box.m_focused = true;
        m_focused = a_senderId;
        PostKeyboard(true);
        return;
    }
    a_box.m_focused = false;
    m_focused.reset();
    PostToReceiver(a_senderId, "TextEndEdit", a_box.m_text);
    PostKeyboard(false);
}

void NativeEditPlugin::KeyDown(int a_senderId, NativeEditBox& a_box, std::string_view a_key) {
    // Only visibility counts here: a shown box takes keys even without the focus.
    if (!a_box.m_visible || a_key.empty()) return;
    if (a_key == "backspace") {
        const std::vector<std::string_view> characters = Characters(a_box.m_text);
        if (characters.empty()) return;
        // Cuts at the byte where the last character starts: "aé" has three bytes, "é" starts at
        // byte 1, and resizing to 1 leaves "a". Invalid bytes after that character go with it.
        a_box.m_text.resize(static_cast<std::size_t>(characters.back().data() - a_box.m_text.data()));
        PostToReceiver(a_senderId, "TextChange", a_box.m_text);
    } else if (a_key == "enter") {
        if (a_box.m_multiline) {
            // The line break counts towards the character limit like any typed character.
            TypeText(a_senderId, a_box, "\n");
        } else {
            PostToReceiver(a_senderId, "ReturnPressed", std::nullopt);
        }
    } else {
        TypeText(a_senderId, a_box, a_key);
    }
}

void NativeEditPlugin::TypeText(int a_senderId, NativeEditBox& a_box, std::string_view a_text) {
    std::size_t count = Characters(a_box.m_text).size();
    const std::string before = a_box.m_text;
    for (const std::string_view character : Characters(a_text)) {
        // The limit is tested before each character, so a longer text is cut, not refused: with
        // limit 3 and "ab" in the box, typing "cd" gives "abc".
        if (a_box.m_characterLimit > 0 && count >= static_cast<std::size_t>(a_box.m_characterLimit)) break;
        a_box.m_text += character;
        ++count;
    }
    // One message covers the whole typed text, and none is sent when nothing fitted.
    if (a_box.m_text != before) PostToReceiver(a_senderId, "TextChange", a_box.m_text);
}

void NativeEditPlugin::PostToReceiver(int a_senderId, std::string_view a_msg,
                                      const std::optional<std::string>& a_text) {
    Json message = Json::object();
    message["senderId"] = a_senderId;
    message["msg"] = a_msg;
    // Without a text the member is left out; an empty text is still written, so the app can tell
    // the two apart.
    if (a_text) message["text"] = *a_text;
    Post(message);
}

// Carries no sender, since the keyboard belongs to no single box.
void NativeEditPlugin::PostKeyboard(bool a_show) {
    Json message = Json::object();
    message["msg"] = "ShowKeyboard";
    message["show"] = a_show;
    message["keyheight"] = a_show ? KEYBOARD_HEIGHT : 0.0f;
    Post(message);
}

void NativeEditPlugin::Post(const Json& a_message) {
    // Messages raised while no handler is set are dropped, not saved for a later
    // InitPluginMsgHandler.
    if (IsInitialized()) m_toApp.push_back(EditMessageJson::Write(a_message));
}

} // namespace platform::nativeedit
