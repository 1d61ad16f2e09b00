/*
 * Holds the steps the response readers share that need no template: finding the keyed member,
 * throwing read errors and logging a fallback.
 */
#include "backend/requests/EventResponse.h"

#include "engine/core/Log.h"

namespace backend::detail {

const engine::json::Json* ScriptDataMember(const platform::backendsdk::BackendAnswer& a_answer,
                                           std::string_view a_key) {
    const engine::json::Json& scriptData = a_answer.ScriptData();
    if (!scriptData.is_object())
        throw AnswerReadError("the " + a_answer.Kind() + " has no \"scriptData\" to read \"" + std::string(a_key) +
                              "\" from");
    const auto member = scriptData.find(a_key);
    // A JSON null counts as absent, so under FallsBackOnlyWhenAbsent a null member gives an
    // integer reader 0, while a member TryRead rejects throws.
    return member == scriptData.end() || member->is_null() ? nullptr : &*member;
}

void ThrowMissing(std::string_view a_key) {
    throw AnswerReadError("the answer's \"scriptData\" has no \"" + std::string(a_key) + "\"");
}

void ThrowUnreadable(std::string_view a_key, std::string_view a_reason) {
    throw AnswerReadError("the answer's \"" + std::string(a_key) + "\" cannot be read: " + std::string(a_reason));
}

void LogFallback(std::string_view a_message) {
    engine::Log::Message(a_message);
}

} // namespace backend::detail
