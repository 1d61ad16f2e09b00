#pragma once
// A date as records carry it: milliseconds since 1970-01-01 00:00 UTC, written as a JSON integer.
//
//   struct Reward { engine::json::Date expiresAt{}; /* ... */ };
//   reward.expiresAt = engine::json::Date{std::chrono::milliseconds{1700000000000}};
//   const auto millis = reward.expiresAt.time_since_epoch().count();
//
// A plain value type; any thread.

#include <chrono>

namespace engine::json {

using Date = std::chrono::sys_time<std::chrono::milliseconds>;

} // namespace engine::json
