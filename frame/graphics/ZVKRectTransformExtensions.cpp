/*
 * Reads and changes a rectangle through its two offsets, the distances of its lower-left and
 * upper-right corners from their anchors. Left, right, top and bottom are insets that grow
 * inwards, so right and top flip the sign of the offset. The setters return the same rectangle, so
 * calls can be chained.
 */
#include "frame/graphics/ZVKRectTransformExtensions.h"

#include "engine/ui/RectTransform.h"

namespace frame {

using engine::Vector2;
using engine::ui::RectTransform;

RectTransform& ZVKRectTransformExtensions::SetAnchors(RectTransform& a_rect, Vector2 a_anchor) {
    a_rect.SetAnchors(a_anchor, a_anchor);
    return a_rect;
}

Vector2 ZVKRectTransformExtensions::GetSize(const RectTransform& a_rect) {
    return a_rect.GetRect().Size();
}

float ZVKRectTransformExtensions::GetWidth(const RectTransform& a_rect) {
    return a_rect.GetRect().width;
}

float ZVKRectTransformExtensions::GetHeight(const RectTransform& a_rect) {
    return a_rect.GetRect().height;
}

// Shares the change out by the pivot, which therefore stays in place. Growing from 100 to 140 wide
// with pivot.x 0.25 moves the left edge 10 to the left and the right edge 30 to the right.
RectTransform& ZVKRectTransformExtensions::SetSize(RectTransform& a_rect, Vector2 a_size) {
    const Vector2 change = a_size - GetSize(a_rect);
    const Vector2 pivot = a_rect.Pivot();
    a_rect.SetOffsetMin(a_rect.OffsetMin() - Vector2{change.x * pivot.x, change.y * pivot.y});
    a_rect.SetOffsetMax(a_rect.OffsetMax() + Vector2{change.x * (1.0f - pivot.x), change.y * (1.0f - pivot.y)});
    return a_rect;
}

RectTransform& ZVKRectTransformExtensions::SetWidth(RectTransform& a_rect, float a_width) {
    // Passing the present height makes the vertical change zero, so only the width moves.
    return SetSize(a_rect, {a_width, GetHeight(a_rect)});
}

RectTransform& ZVKRectTransformExtensions::SetHeight(RectTransform& a_rect, float a_height) {
    return SetSize(a_rect, {GetWidth(a_rect), a_height});
}

// Moves the left edge alone; the right edge stays, so the width changes too.
RectTransform& ZVKRectTransformExtensions::SetLeft(RectTransform& a_rect, float a_left) {
    a_rect.SetOffsetMin({a_left, a_rect.OffsetMin().y});
    return a_rect;
}

RectTransform& ZVKRectTransformExtensions::SetRight(RectTransform& a_rect, float a_right) {
    // An inset of 20 is stored as -20, and GetRight turns it back into 20.
    a_rect.SetOffsetMax({-a_right, a_rect.OffsetMax().y});
    return a_rect;
}

RectTransform& ZVKRectTransformExtensions::SetTop(RectTransform& a_rect, float a_top) {
    a_rect.SetOffsetMax({a_rect.OffsetMax().x, -a_top});
    return a_rect;
}

float ZVKRectTransformExtensions::GetLeft(const RectTransform& a_rect) {
    return a_rect.OffsetMin().x;
}

float ZVKRectTransformExtensions::GetRight(const RectTransform& a_rect) {
    return -a_rect.OffsetMax().x;
}

float ZVKRectTransformExtensions::GetTop(const RectTransform& a_rect) {
    return -a_rect.OffsetMax().y;
}

float ZVKRectTransformExtensions::GetBottom(const RectTransform& a_rect) {
    return a_rect.OffsetMin().y;
}

} // namespace frame
