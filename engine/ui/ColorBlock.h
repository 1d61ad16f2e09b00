#pragma once
// The tints a control lays over its target graphic in each state, as the engine's defaults have them.
//
//   ColorBlock colors = button.Colors();
//   colors.m_pressedColor = Color{0.6f, 0.6f, 0.6f, 1.0f};
//   button.SetColors(colors);
//
// Each tint is multiplied by m_colorMultiplier. m_fadeDuration is kept for templates; tints change at
// once here, since nothing is drawn over time. A plain copyable record; no thread rules.

#include "engine/math/Color.h"

namespace engine::ui {

struct ColorBlock {
    Color m_normalColor{Color::White()};
    Color m_highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color m_pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color m_selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color m_disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float m_colorMultiplier{1.0f};
    float m_fadeDuration{0.1f};

    bool operator==(const ColorBlock&) const = default;
};

} // namespace engine::ui
