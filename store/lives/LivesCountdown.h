#pragma once

#include <string>

namespace store {

// The wait for the next free life as the lives panel writes it: "2:05:09h" with hours (all of them, a day
// and more included), "05:09min" under an hour, "9s" under a minute. Negative waits read as 0s.
[[nodiscard]] std::string LivesCountdownText(double a_seconds);

} // namespace store
