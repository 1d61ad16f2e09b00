#pragma once

#include <string>
#include <utility>

#include "engine/json/ValueCodec.h"

namespace backend {

// A text a record may hold in memory but never writes out: every JSON form of it is the empty text. A
// password that came with a backend answer can therefore never reach the preference store, a log line or
// another request through the record that carries it.
class SecretText {
public:
    SecretText() = default;
    explicit SecretText(std::string a_text) : m_text(std::move(a_text)) {}

    [[nodiscard]] const std::string& Text() const { return m_text; }

    bool operator==(const SecretText&) const = default;

private:
    std::string m_text;
};

} // namespace backend

namespace engine::json {

template <> struct ValueCodec<backend::SecretText> {
    static Json Write(const backend::SecretText&) { return Json(std::string()); }
    static void Read(const Json& a_json, backend::SecretText& a_value, const JsonPath& a_path) {
        std::string text;
        ValueCodec<std::string>::Read(a_json, text, a_path);
        a_value = backend::SecretText(std::move(text));
    }
};

} // namespace engine::json
