#pragma once
// Which way a slider's or a scrollbar's value grows across its rectangle.
//
//   slider.SetDirection(SliderDirection::BottomToTop);
//   const int axis = SliderAxis(SliderDirection::TopToBottom);        // 1, vertical
//   const bool reversed = IsReversed(SliderDirection::RightToLeft);   // true
//
// Plain values; any thread.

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
