#pragma once
// This server's rules for the fields of an account. Each check gives the error answer the client's forms
// understand (EmptyField, InvalidMask with the field's regex name, LengthExceeded with the least length),
// or nothing when the value passes.
//
//   if (const std::optional<Json> refused = CheckUserName(name)) return *refused;
//
// User names are 4 to 20 letters, digits, '.', '_' or '-' (ASCII); passwords 4 to 20 characters without
// control characters; e-mails one '@' between a non-empty name and a dotted domain, no blanks. Pure
// functions; any thread.

#include <optional>
#include <string_view>

#include "localbackend/WireAnswers.h"

namespace localbackend {

inline constexpr int s_minFieldLength{4};
inline constexpr int s_maxFieldLength{20};

[[nodiscard]] std::optional<Json> CheckUserName(std::string_view a_userName);
[[nodiscard]] std::optional<Json> CheckPassword(std::string_view a_password);
[[nodiscard]] std::optional<Json> CheckEmail(std::string_view a_email);

} // namespace localbackend
