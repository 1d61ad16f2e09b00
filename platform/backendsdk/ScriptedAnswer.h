#pragma once
// One answer the scripted fake backend gives: what it says and how long it takes.
//
//   ScriptedAnswer::WithScriptData({{"dudid", 40}})            // {"scriptData":{"dudid":40}}
//   ScriptedAnswer::NotAuthorized().After(0.5)                 // {"errors":{"authentication":"NOTAUTHORIZED"}}
//   ScriptedAnswer::Unreadable("<html>502</html>")             // reaches the error handler as unreadable
//   ScriptedAnswer::NoAnswer()                                 // silence: the request's time limit runs out
//
// The delay counts on the SDK's clock from the send. Plain copyable record.

#include <string>

#include <nlohmann/json.hpp>

namespace platform::backendsdk {

class BackendReply;

class ScriptedAnswer {
public:
    // A success whose "scriptData" is the given object; {} (a JSON null) stands for the empty object.
    [[nodiscard]] static ScriptedAnswer WithScriptData(nlohmann::ordered_json a_scriptData);
    // The whole answer as given, e.g. {"registrationId": "r-1"} or {"url": "…"}.
    [[nodiscard]] static ScriptedAnswer WithJson(nlohmann::ordered_json a_answer);
    // An error answer whose "errors" is the given object.
    [[nodiscard]] static ScriptedAnswer WithErrors(nlohmann::ordered_json a_errors);
    [[nodiscard]] static ScriptedAnswer NotAuthorized();
    // Raw answer text, usually text that is not a readable answer.
    [[nodiscard]] static ScriptedAnswer Unreadable(std::string a_text);
    [[nodiscard]] static ScriptedAnswer NoAnswer();

    [[nodiscard]] ScriptedAnswer After(double a_delaySeconds) const;
    [[nodiscard]] double DelaySeconds() const { return m_delaySeconds; }

    // Answers through the reply, or lets it go unanswered for NoAnswer.
    void AnswerThrough(BackendReply& a_reply) const;

private:
    enum class Form { Json, Text, Silence };

    ScriptedAnswer(Form a_form, nlohmann::ordered_json a_json, std::string a_text);

    Form m_form{Form::Silence};
    nlohmann::ordered_json m_json;
    std::string m_text;
    double m_delaySeconds{};
};

} // namespace platform::backendsdk
