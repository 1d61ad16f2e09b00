#pragma once
// UTC times written as ISO-8601 timestamps with a trailing Z, the one form the player reads and prints
// calendar times in.
//
//   const auto at = ParseUtcTimestamp("2026-12-27T22:30:00Z");       // or "…T22:30:00.250Z"
//   if (at) DeviceClock::Set(*at);
//   Print(FormatUtcTimestamp(DeviceClock::UtcNow()));                // "2026-12-27T22:30:00.000Z"
//
// Only the exact form is read: four-digit year from 1970, two-digit fields, optional three-digit
// milliseconds, no offsets and no leap seconds, no later than the clock holds (2262-04-11T23:47:16.854Z);
// anything else reads as nothing. Pure; any thread.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DeviceClock.h"

namespace engine {

// YYYY-MM-DDTHH:MM:SSZ or YYYY-MM-DDTHH:MM:SS.mmmZ, a real date and time from 1970 to April 2262.
[[nodiscard]] std::optional<DeviceClock::TimePoint> ParseUtcTimestamp(std::string_view a_text);
// Always with milliseconds, truncated: YYYY-MM-DDTHH:MM:SS.mmmZ.
[[nodiscard]] std::string FormatUtcTimestamp(DeviceClock::TimePoint a_at);

} // namespace engine
