#pragma once

namespace arcade {

// How far a score has come from one medal threshold towards the next: the fraction of the way from a_from
// to a_to at which a_score lies, clamped to [0, 1], and 0 when both ends are equal (a circle between two
// equal thresholds stays empty). The arcade's medal circles are filled by it.
//
//   MedalFraction(100, 200, 120);   // 0.2
//
[[nodiscard]] float MedalFraction(int a_from, int a_to, int a_score) noexcept;

} // namespace arcade
