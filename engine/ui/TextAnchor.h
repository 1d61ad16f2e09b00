#pragma once
// Where text, or a layout group's children, sit in a rectangle: nine places from upper-left to
// lower-right, with the engine's names for them.
//
//   label.SetAlignment(TextAnchor::MiddleCenter);
//   const std::string_view name = TextAnchorName(TextAnchor::UpperLeft);     // "UpperLeft"
//   const float x = HorizontalFraction(TextAnchor::LowerRight);              // 1
//
// Plain values; any thread.

#include <string_view>

namespace engine::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

[[nodiscard]] std::string_view TextAnchorName(TextAnchor a_anchor);
// 0 for the left column, 0.5 for the centre, 1 for the right.
[[nodiscard]] constexpr float HorizontalFraction(TextAnchor a_anchor) { return static_cast<float>(static_cast<int>(a_anchor) % 3) * 0.5f; }
// 0 for the upper row, 0.5 for the middle, 1 for the lower, counted from the top as layout groups do.
[[nodiscard]] constexpr float VerticalFraction(TextAnchor a_anchor) { return static_cast<float>(static_cast<int>(a_anchor) / 3) * 0.5f; }

} // namespace engine::ui
