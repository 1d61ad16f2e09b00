#pragma once
// A successful answer of the backend, handed to a send's answer handler.
//
//   void OnAnswer(const BackendAnswer& a_answer) {
//       const nlohmann::ordered_json& data = a_answer.ScriptData();      // null when the answer has none
//       const int dudid = data.is_object() ? data.value("dudid", 0) : 0;
//   }
//
// The whole answer is a JSON object whose "kind" names the answer ("CustomEventResponse",
// "AuthenticationResponse", …). Custom events put their script's result under "scriptData"; the other kinds
// carry their own fields ("registrationId", "url"). Plain copyable record; main thread.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::backendsdk {

class BackendAnswer {
public:
    explicit BackendAnswer(nlohmann::ordered_json a_json);

    [[nodiscard]] const nlohmann::ordered_json& Json() const { return m_json; }
    [[nodiscard]] std::string JsonText() const;
    [[nodiscard]] std::string Kind() const;
    // The "scriptData" object, or a JSON null when it is absent or not an object.
    [[nodiscard]] const nlohmann::ordered_json& ScriptData() const;
    [[nodiscard]] bool HasScriptData() const { return ScriptData().is_object(); }
    // A text member of the answer; empty when it is absent or not text.
    [[nodiscard]] std::string StringField(std::string_view a_name) const;

private:
    nlohmann::ordered_json m_json;
};

} // namespace platform::backendsdk
