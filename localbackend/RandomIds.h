#pragma once
// Identifiers the backend hands out (players, registrations, notifications): random, unguessable, hex.
//
//   const std::string playerId = NewRandomId("p");   // "p-3f9a…" with 16 random bytes
//
// Any thread. Throws std::runtime_error when the random source fails.

#include <string>
#include <string_view>
#include <vector>

namespace localbackend {

[[nodiscard]] std::string NewRandomId(std::string_view a_prefix);
[[nodiscard]] std::string ToHex(const std::vector<unsigned char>& a_bytes);

} // namespace localbackend
