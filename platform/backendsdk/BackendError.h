#pragma once
// An error answer of the backend, or one the SDK made itself, handed to a send's error handler.
//
//   void OnError(const BackendError& a_error) {
//       if (a_error.ErrorsText() == R"({"authentication":"NOTAUTHORIZED"})") RaiseNotAuthenticated();
//       if (a_error.ErrorsText().find("timeout") != std::string::npos) ResendPending();
//   }
//
// The whole answer is a JSON object with a "kind" naming the answer (an authentication's error reads
// "AuthenticationResponse") and an "errors" object. ErrorsText is that object as compact JSON text, exactly as
// the backend wrote its members. Errors the SDK makes itself: {"error":"timeout"} when the time limit runs out,
// {"error":"unreadable answer"} for an answer it cannot read, {"error":"service failure"} when the service
// refused the request. Plain copyable record; main thread.

#include <string>

#include <nlohmann/json.hpp>

namespace platform::backendsdk {

class BackendError {
public:
    // a_json must hold an "errors" object; the SDK only builds errors that do.
    explicit BackendError(nlohmann::ordered_json a_json);

    [[nodiscard]] const nlohmann::ordered_json& Json() const { return m_json; }
    [[nodiscard]] std::string JsonText() const;
    [[nodiscard]] std::string Kind() const;
    [[nodiscard]] const nlohmann::ordered_json& Errors() const { return m_json.at("errors"); }
    [[nodiscard]] const std::string& ErrorsText() const { return m_errorsText; }

private:
    nlohmann::ordered_json m_json;
    std::string m_errorsText;
};

} // namespace platform::backendsdk
