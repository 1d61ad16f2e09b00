#pragma once
// Which way a slider's or a scrollbar's value grows across its rectangle.
//
//   slider.SetDirection(SliderDirection::BottomToTop);
//   const int axis = SliderAxis(SliderDirection::TopToBottom);        // 1, vertical
//   const bool reversed = IsReversed(SliderDirection::RightToLeft);   // true
//
// Plain values; any thread.

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// 0 for a horizontal direction, 1 for a vertical one.
[[nodiscard]] constexpr int SliderAxis(SliderDirection a_direction) {
    return a_direction == SliderDirection::LeftToRight || a_direction == SliderDirection::RightToLeft ? 0 : 1;
}
[[nodiscard]] constexpr bool IsReversed(SliderDirection a_direction) {
    return a_direction == SliderDirection::RightToLeft || a_direction == SliderDirection::TopToBottom;
}

} // namespace engine::ui

// The names templates give these values by.
template <> struct engine::EnumNames<engine::ui::SliderDirection> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::SliderDirection>, 4> VALUES{
        {{"LeftToRight", engine::ui::SliderDirection::LeftToRight},
         {"RightToLeft", engine::ui::SliderDirection::RightToLeft},
         {"BottomToTop", engine::ui::SliderDirection::BottomToTop},
         {"TopToBottom", engine::ui::SliderDirection::TopToBottom}}};
};
