#pragma once
// Insets on the four sides of a rectangle, in whole units: a layout group's padding.
//
//   group.SetPadding(RectOffset{.m_left = 20, .m_right = 20, .m_top = 10, .m_bottom = 10});
//   const int across = group.Padding().Horizontal();     // 40
//
// A plain copyable record; no thread rules.

namespace engine::ui {

struct RectOffset {
    int m_left{};
    int m_right{};
    int m_top{};
    int m_bottom{};

    [[nodiscard]] constexpr int Horizontal() const { return m_left + m_right; }
    [[nodiscard]] constexpr int Vertical() const { return m_top + m_bottom; }

    bool operator==(const RectOffset&) const = default;
};

} // namespace engine::ui
