#pragma once
// What one send to the backend carries: its kind, its attributes in the order they were set, an optional
// answer time limit and the names of the attributes that hold secrets.
//
//   CustomEventRequest request("Store_BuyDudid");
//   request.SetInteger("subcategoryId", 3).SetInteger("itemId", 12).SetTimeLimitMs(10000);
//   sdk.Send(request, onAnswer, onError);
//
// Requests are plain copyable records; a new one is built for every send and re-send. The typed requests
// (CustomEventRequest, AuthenticationRequest, …) derive from BackendRequestBuilder, whose setters return the
// typed request so that calls chain. Any request may carry extra attributes beside its own fields (a client
// request id, for instance); they travel after the fields set before them. Setting a name again replaces its
// value and keeps its first position. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/backendsdk/RequestKind.h"

namespace platform::backendsdk {

// Whether an attribute may be shown: secret ones (passwords) are masked wherever traffic is printed.
enum class Secrecy { Plain, Secret };

class BackendRequest {
public:
    [[nodiscard]] RequestKind Kind() const { return m_kind; }
    // An object whose members are the attributes, in the order they were first set.
    [[nodiscard]] const nlohmann::ordered_json& Attributes() const { return m_attributes; }
    // No value: the SDK's default limit applies.
    [[nodiscard]] std::optional<std::int64_t> TimeLimitMs() const { return m_timeLimitMs; }
    [[nodiscard]] const std::vector<std::string>& SecretAttributes() const { return m_secretAttributes; }

protected:
    explicit BackendRequest(RequestKind a_kind);

    // Throws std::invalid_argument for an empty name.
    void Put(std::string_view a_name, nlohmann::ordered_json a_value, Secrecy a_secrecy);
    // Throws std::invalid_argument for a negative limit.
    void PutTimeLimit(std::int64_t a_milliseconds);
    // The double whose shortest text is the float's shortest text, so that 0.1f travels as 0.1 and not as
    // 0.10000000149011612, as a single-precision writer prints it.
    [[nodiscard]] static double WireNumber(float a_value);
    // Throws std::invalid_argument unless the value is a JSON object.
    static void RequireObject(std::string_view a_name, const nlohmann::ordered_json& a_value);

private:
    RequestKind m_kind{RequestKind::CustomEvent};
    nlohmann::ordered_json m_attributes = nlohmann::ordered_json::object();
    std::optional<std::int64_t> m_timeLimitMs{};
    std::vector<std::string> m_secretAttributes{};
};

template <typename Self> class BackendRequestBuilder : public BackendRequest {
public:
    // Typed attributes -------------------------------------------------------------------------------------
    Self& SetString(std::string_view a_name, std::string_view a_value) {
        Put(a_name, std::string(a_value), Secrecy::Plain);
        return Me();
    }
    Self& SetSecretString(std::string_view a_name, std::string_view a_value) {
        Put(a_name, std::string(a_value), Secrecy::Secret);
        return Me();
    }
    Self& SetInteger(std::string_view a_name, std::int64_t a_value) {
        Put(a_name, a_value, Secrecy::Plain);
        return Me();
    }
    Self& SetFloat(std::string_view a_name, float a_value) {
        Put(a_name, WireNumber(a_value), Secrecy::Plain);
        return Me();
    }
    // A JSON object, added as an object rather than as text. Lists never travel bare: wrap them in an object,
    // {"items": […]}. Throws std::invalid_argument for anything but an object.
    Self& SetJson(std::string_view a_name, const nlohmann::ordered_json& a_object, Secrecy a_secrecy = Secrecy::Plain) {
        RequireObject(a_name, a_object);
        Put(a_name, a_object, a_secrecy);
        return Me();
    }

    // Answer time limit ------------------------------------------------------------------------------------
    // When it runs out without an answer, the error handler gets an errors text containing "timeout".
    Self& SetTimeLimitMs(std::int64_t a_milliseconds) {
        PutTimeLimit(a_milliseconds);
        return Me();
    }

protected:
    explicit BackendRequestBuilder(RequestKind a_kind) : BackendRequest(a_kind) {}

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

} // namespace platform::backendsdk
