/*
 * Builds requests to start another application and renders one as a single line of text. The
 * factories fill just the fields their action needs and leave the others empty, and Describe
 * leaves out empty optional fields, so its line shows what was set. Text taken from the intent
 * passes through Quoted before it joins that line.
 */
#include "engine/device/Intent.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// An empty text is not plain, so an extra without a value prints as name="" and not as a bare
// name=.
bool IsPlainWord(std::string_view a_text) noexcept {
    return !a_text.empty() && std::ranges::all_of(a_text, [](char a_c) {
        const auto code = static_cast<unsigned char>(a_c);
        return code > ' ' && code < 0x7f && a_c != '"' && a_c != '\\';
    });
}

// Escaped as a JSON string; bytes that are not UTF-8 become the replacement character.
std::string Quoted(std::string_view a_text) {
    if (IsPlainWord(a_text)) return std::string(a_text);
    return nlohmann::json(std::string(a_text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendField(std::string& a_line, std::string_view a_name, std::string_view a_value) {
    a_line += ' ';
    a_line += a_name;
    a_line += '=';
    a_line += Quoted(a_value);
}

} // namespace

Intent Intent::View(std::string_view a_address) {
    Intent intent{std::string(ActionView)};
    intent.m_data = a_address;
    return intent;
}

Intent Intent::SendText(std::string_view a_subject, std::string_view a_text, std::string_view a_chooserTitle) {
    Intent intent{std::string(ActionSend)};
    intent.m_type = "text/plain";
    intent.m_extras = {{std::string(ExtraSubject), std::string(a_subject)},
                       {std::string(ExtraText), std::string(a_text)}};
    intent.m_chooserTitle = a_chooserTitle;
    return intent;
}

std::string Intent::Describe() const {
    std::string line = Quoted(m_action);
    if (!m_data.empty()) line += ' ' + Quoted(m_data);
    if (!m_type.empty()) AppendField(line, "type", m_type);
    if (!m_package.empty()) AppendField(line, "package", m_package);
    for (const std::string& category : m_categories)
        AppendField(line, "category", category);
    if (m_flags != 0) {
        char flags[16];
        std::snprintf(flags, sizeof flags, "0x%08x", static_cast<unsigned>(m_flags));
        AppendField(line, "flags", flags);
    }
    // The name is quoted as well, since a blank in it would otherwise look like the start of
    // another field.
    for (const IntentExtra& extra : m_extras)
        AppendField(line, Quoted(extra.m_name), extra.m_value);
    if (!m_chooserTitle.empty()) AppendField(line, "chooser", m_chooserTitle);
    return line;
}

} // namespace engine
