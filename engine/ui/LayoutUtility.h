#pragma once
// The sizes automatic layout reads from an object: the answers of its active layout elements.
//
//   const float width = LayoutUtility::GetPreferredSize(rect, 0);    // 0 horizontal, 1 vertical
//   const float grow = LayoutUtility::GetFlexibleSize(rect, 1);
//
// For each size the element with the highest LayoutPriority that has an opinion (a value not below 0)
// answers, the largest of equals; an object with no opinion reads 0. The preferred size is never below
// the minimum. Stateless; main thread only.

namespace engine::ui {

class ILayoutElement;
class RectTransform;

class LayoutUtility {
public:
    LayoutUtility() = delete;

    [[nodiscard]] static float GetMinSize(const RectTransform& a_rect, int a_axis);
    [[nodiscard]] static float GetPreferredSize(const RectTransform& a_rect, int a_axis);
    [[nodiscard]] static float GetFlexibleSize(const RectTransform& a_rect, int a_axis);

    [[nodiscard]] static float GetMinWidth(const RectTransform& a_rect) { return GetMinSize(a_rect, 0); }
    [[nodiscard]] static float GetPreferredWidth(const RectTransform& a_rect) { return GetPreferredSize(a_rect, 0); }
    [[nodiscard]] static float GetFlexibleWidth(const RectTransform& a_rect) { return GetFlexibleSize(a_rect, 0); }
    [[nodiscard]] static float GetMinHeight(const RectTransform& a_rect) { return GetMinSize(a_rect, 1); }
    [[nodiscard]] static float GetPreferredHeight(const RectTransform& a_rect) { return GetPreferredSize(a_rect, 1); }
    [[nodiscard]] static float GetFlexibleHeight(const RectTransform& a_rect) { return GetFlexibleSize(a_rect, 1); }

private:
    using Property = float (ILayoutElement::*)() const;
    [[nodiscard]] static float GetLayoutProperty(const RectTransform& a_rect, Property a_property, float a_default);
};

} // namespace engine::ui
