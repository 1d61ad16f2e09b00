/*
 * Wraps a successful answer's JSON and reads members from it on demand, without caching.
 */
#include "platform/backendsdk/BackendAnswer.h"

#include "platform/backendsdk/JsonText.h"

namespace platform::backendsdk {
namespace {

// ScriptData returns a reference, so its null result must outlive the call; a static provides
// that. HasScriptData relies on null not being an object.
const nlohmann::ordered_json& NullJson() {
    static const nlohmann::ordered_json s_null;
    return s_null;
}

} // namespace

BackendAnswer::BackendAnswer(nlohmann::ordered_json a_json) : m_json(std::move(a_json)) {}

std::string BackendAnswer::JsonText() const {
    return CompactJson(m_json);
}

std::string BackendAnswer::Kind() const {
    return StringField("kind");
}

const nlohmann::ordered_json& BackendAnswer::ScriptData() const {
    const auto scriptData = m_json.find("scriptData");
    return scriptData != m_json.end() && scriptData->is_object() ? *scriptData : NullJson();
}

std::string BackendAnswer::StringField(std::string_view a_name) const {
    return StringMember(m_json, a_name);
}

} // namespace platform::backendsdk
