/*
 * Builds and reads the two JSON shapes of pushed messages. MakeJson assembles plain JSON on the
 * sending side; after delivery a constructor wraps it unchecked and the readers look members up on
 * each call. Both sides must spell the member names alike, since a mismatch shows only as an empty
 * result.
 */
#include "platform/backendsdk/BackendMessages.h"

#include "platform/backendsdk/JsonText.h"

namespace platform::backendsdk {
namespace {

// Also takes a JSON null or a list, on which find yields end. The static null outlives every call;
// any other result points into a_json and is valid only as long as that is.
const nlohmann::ordered_json& ObjectMember(const nlohmann::ordered_json& a_json, std::string_view a_name) {
    static const nlohmann::ordered_json s_null;
    const auto member = a_json.find(a_name);
    return member != a_json.end() && member->is_object() ? *member : s_null;
}

} // namespace

ScriptMessage::ScriptMessage(nlohmann::ordered_json a_json) : m_json(std::move(a_json)) {}

nlohmann::ordered_json ScriptMessage::MakeJson(std::string_view a_extCode, std::string_view a_dataText) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["kind"] = s_kind;
    json["extCode"] = a_extCode;
    json["data"] = nlohmann::ordered_json::object();
    // Stored as a JSON string, not parsed: the text {"a":1} travels as "{\"a\":1}".
    json["data"]["data"] = a_dataText;
    return json;
}

std::string ScriptMessage::ExtCode() const {
    return StringMember(m_json, "extCode");
}

const nlohmann::ordered_json& ScriptMessage::Data() const {
    return ObjectMember(m_json, "data");
}

std::string ScriptMessage::DataText() const {
    return StringMember(Data(), "data");
}

UploadCompleteMessage::UploadCompleteMessage(nlohmann::ordered_json a_json) : m_json(std::move(a_json)) {}

nlohmann::ordered_json UploadCompleteMessage::MakeJson(std::string_view a_uploadId,
                                                       std::string_view a_originalFileName) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["kind"] = s_kind;
    json["uploadId"] = a_uploadId;
    json["uploadData"] = nlohmann::ordered_json::object();
    json["uploadData"]["origFileName"] = a_originalFileName;
    return json;
}

std::string UploadCompleteMessage::UploadId() const {
    return StringMember(m_json, "uploadId");
}

std::string UploadCompleteMessage::OriginalFileName() const {
    return StringMember(ObjectMember(m_json, "uploadData"), "origFileName");
}

} // namespace platform::backendsdk
