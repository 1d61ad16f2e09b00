#pragma once
// What a finished web request yields: status, body, headers and, when it failed, why.
//
//   if (response.Succeeded()) Use(response.m_body);
//   else engine::Log::Warning(response.m_errorText);     // "HTTP 404", curl's transport message, …
//   const auto type = response.Header("Content-Type");   // case-insensitive
//
// A plain record, copied and moved freely; it lives on the main thread once delivered.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Why a request failed. The error text says the same for a person; callers branch on this.
enum class WebError {
    None,       // a 2xx answer arrived whole
    InvalidUrl, // not a well-formed http or https URL; nothing was sent
    Transport,  // no answer: refused or reset connection, name lookup, TLS verification, …
    TimedOut,   // the request's time limit ran out
    HttpStatus, // the server answered with a status outside 200–299; the body is kept
    TooLarge,   // the answer exceeded the request's size limit; the body is dropped
    Cancelled,  // the web client shut down before the request finished
};

struct WebHeader {
    std::string m_name;
    std::string m_value;

    bool operator==(const WebHeader&) const = default;
};

struct WebResponse {
    WebError m_error{WebError::None};
    // The last HTTP status received (after redirects), or 0 when no answer arrived.
    long m_status{0};
    std::vector<std::uint8_t> m_body;
    // The headers of the final answer, in arrival order.
    std::vector<WebHeader> m_headers;
    // Empty exactly when the request succeeded.
    std::string m_errorText;

    [[nodiscard]] bool Succeeded() const { return m_error == WebError::None; }
    // The first header of that name, compared case-insensitively.
    [[nodiscard]] std::optional<std::string_view> Header(std::string_view a_name) const;
    [[nodiscard]] std::string_view BodyText() const;
};

} // namespace engine
