#pragma once
// What engine::json::Parse takes at most. Parsing is linear in the text; these bound the memory and the
// time a hostile text (a server message, a push, an answer) can hold the main thread for: far above any
// answer of ours, far below what would stall a frame for long. Of a member named twice the last value
// counts, at the first one's place.
//
//   if (text.size() > engine::json::MaxTextBytes) Refuse();

#include <cstddef>

namespace engine::json {

inline constexpr std::size_t MaxTextBytes = std::size_t{8} << 20;
// Every value counts: members, array elements, and each object and array itself.
inline constexpr std::size_t MaxValues = 250'000;

} // namespace engine::json
