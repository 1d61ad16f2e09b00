/*
 * Builds scripted answers and plays them into a reply. Each answer has one of three forms: JSON,
 * raw text or silence; script data and errors are wrapped in their member and become JSON answers.
 * Playing leaves the answer unchanged, so one answer can serve several requests.
 */
#include "platform/backendsdk/ScriptedAnswer.h"

#include "platform/backendsdk/BackendService.h"

namespace platform::backendsdk {
namespace {

// Wrapped("errors", {"error":"x"}) gives {"errors":{"error":"x"}}.
nlohmann::ordered_json Wrapped(std::string_view a_member, nlohmann::ordered_json a_value) {
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    answer[std::string(a_member)] = std::move(a_value);
    return answer;
}

} // namespace

ScriptedAnswer::ScriptedAnswer(Form a_form, nlohmann::ordered_json a_json, std::string a_text)
    : m_form(a_form), m_json(std::move(a_json)), m_text(std::move(a_text)) {}

ScriptedAnswer ScriptedAnswer::WithScriptData(nlohmann::ordered_json a_scriptData) {
    // Without this, WithScriptData({}) would answer {"scriptData":null} instead of
    // {"scriptData":{}}.
    if (a_scriptData.is_null()) a_scriptData = nlohmann::ordered_json::object();
    return WithJson(Wrapped("scriptData", std::move(a_scriptData)));
}

ScriptedAnswer ScriptedAnswer::WithJson(nlohmann::ordered_json a_answer) {
    return ScriptedAnswer(Form::Json, std::move(a_answer), {});
}

ScriptedAnswer ScriptedAnswer::WithErrors(nlohmann::ordered_json a_errors) {
    return WithJson(Wrapped("errors", std::move(a_errors)));
}

ScriptedAnswer ScriptedAnswer::NotAuthorized() {
    // The inner braces make a name-value pair and so an object; a single pair of braces would make
    // a two-element array.
    return WithErrors({{"authentication", "NOTAUTHORIZED"}});
}

ScriptedAnswer ScriptedAnswer::Unreadable(std::string a_text) {
    return ScriptedAnswer(Form::Text, {}, std::move(a_text));
}

ScriptedAnswer ScriptedAnswer::NoAnswer() {
    return ScriptedAnswer(Form::Silence, {}, {});
}

// Works on a copy and replaces the delay instead of adding to it: After(1).After(2) waits 2
// seconds, and the original keeps its own delay.
ScriptedAnswer ScriptedAnswer::After(double a_delaySeconds) const {
    ScriptedAnswer delayed = *this;
    delayed.m_delaySeconds = a_delaySeconds;
    return delayed;
}

void ScriptedAnswer::AnswerThrough(BackendReply& a_reply) const {
    switch (m_form) {
    case Form::Json:
        // The reply takes its value by copy here, because this method is const.
        a_reply.Answer(m_json, m_delaySeconds);
        return;
    case Form::Text:
        a_reply.AnswerText(m_text, m_delaySeconds);
        return;
    case Form::Silence:
        // The reply is left unclaimed.
        return;
    }
}

} // namespace platform::backendsdk
