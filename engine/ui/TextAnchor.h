#pragma once
// Where text, or a layout group's children, sit in a rectangle: nine places from upper-left to
// lower-right, with the engine's names for them.
//
//   label.SetAlignment(TextAnchor::MiddleCenter);
//   const std::string_view name = EnumName(TextAnchor::UpperLeft);           // "UpperLeft"
//   const float x = HorizontalFraction(TextAnchor::LowerRight);              // 1
//
// Plain values; any thread.

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 for the left column, 0.5 for the centre, 1 for the right.
[[nodiscard]] constexpr float HorizontalFraction(TextAnchor a_anchor) {
    return static_cast<float>(static_cast<int>(a_anchor) % 3) * 0.5f;
}
// 0 for the upper row, 0.5 for the middle, 1 for the lower, counted from the top as layout groups do.
[[nodiscard]] constexpr float VerticalFraction(TextAnchor a_anchor) {
    return static_cast<float>(static_cast<int>(a_anchor) / 3) * 0.5f;
}

} // namespace engine::ui

// The names templates give these values by.
template <> struct engine::EnumNames<engine::ui::TextAnchor> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::TextAnchor>, 9> VALUES{
        {{"UpperLeft", engine::ui::TextAnchor::UpperLeft},
         {"UpperCenter", engine::ui::TextAnchor::UpperCenter},
         {"UpperRight", engine::ui::TextAnchor::UpperRight},
         {"MiddleLeft", engine::ui::TextAnchor::MiddleLeft},
         {"MiddleCenter", engine::ui::TextAnchor::MiddleCenter},
         {"MiddleRight", engine::ui::TextAnchor::MiddleRight},
         {"LowerLeft", engine::ui::TextAnchor::LowerLeft},
         {"LowerCenter", engine::ui::TextAnchor::LowerCenter},
         {"LowerRight", engine::ui::TextAnchor::LowerRight}}};
};
