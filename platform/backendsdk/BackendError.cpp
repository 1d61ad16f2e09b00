/*
 * Holds a failed answer's JSON and renders its "errors" member to text once, at construction.
 */
#include "platform/backendsdk/BackendError.h"

#include <cassert>

#include "platform/backendsdk/JsonText.h"

namespace platform::backendsdk {

BackendError::BackendError(nlohmann::ordered_json a_json) : m_json(std::move(a_json)) {
    // Checked only in builds without NDEBUG; callers must pass an object whose "errors" is an
    // object.
    assert(m_json.is_object() && m_json.contains("errors") && m_json["errors"].is_object());
    m_errorsText = CompactJson(m_json["errors"]);
}

std::string BackendError::JsonText() const {
    return CompactJson(m_json);
}

std::string BackendError::Kind() const {
    return StringMember(m_json, "kind");
}

} // namespace platform::backendsdk
