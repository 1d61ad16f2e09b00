#pragma once

#include "engine/math/Vector2.h"

namespace engine::ui {
class RectTransform;
}

namespace frame {

// Edge and size helpers on UI rectangles, used by the store and wallet lists.
//
//   ZVKRectTransformExtensions::SetLeft(ZVKRectTransformExtensions::SetRight(row, 12.0f), 12.0f);
//   ZVKRectTransformExtensions::SetHeight(row, 180.0f);                 // grows around the pivot
//   const float top = ZVKRectTransformExtensions::GetTop(row);
//
// Edges are offsets from the anchors: left and bottom as the offset minimum, right and top as the
// negated offset maximum, so a positive inset always moves the edge inwards. Stateless; main thread only.
class ZVKRectTransformExtensions {
public:
    ZVKRectTransformExtensions() = delete;

    // Both anchors at a_anchor.
    static engine::ui::RectTransform& SetAnchors(engine::ui::RectTransform& a_rect, engine::Vector2 a_anchor);

    // Size.
    [[nodiscard]] static engine::Vector2 GetSize(const engine::ui::RectTransform& a_rect);
    [[nodiscard]] static float GetWidth(const engine::ui::RectTransform& a_rect);
    [[nodiscard]] static float GetHeight(const engine::ui::RectTransform& a_rect);
    // Grows or shrinks the rectangle around its pivot: the offsets move by the change times the pivot's
    // fractions on each side, the anchors stay.
    static engine::ui::RectTransform& SetSize(engine::ui::RectTransform& a_rect, engine::Vector2 a_size);
    static engine::ui::RectTransform& SetWidth(engine::ui::RectTransform& a_rect, float a_width);
    static engine::ui::RectTransform& SetHeight(engine::ui::RectTransform& a_rect, float a_height);

    // Edges.
    static engine::ui::RectTransform& SetLeft(engine::ui::RectTransform& a_rect, float a_left);
    static engine::ui::RectTransform& SetRight(engine::ui::RectTransform& a_rect, float a_right);
    static engine::ui::RectTransform& SetTop(engine::ui::RectTransform& a_rect, float a_top);
    [[nodiscard]] static float GetLeft(const engine::ui::RectTransform& a_rect);
    [[nodiscard]] static float GetRight(const engine::ui::RectTransform& a_rect);
    [[nodiscard]] static float GetTop(const engine::ui::RectTransform& a_rect);
    [[nodiscard]] static float GetBottom(const engine::ui::RectTransform& a_rect);
};

} // namespace frame
