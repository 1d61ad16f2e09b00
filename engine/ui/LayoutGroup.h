#pragma once
// The base of the layout groups: padding, the alignment of the children in the spare space, the list
// of children that take part, and the sizes the group reports from them.
//
//   group.SetPadding({.m_left = 10, .m_right = 10, .m_top = 5, .m_bottom = 5});
//   group.SetChildAlignment(TextAnchor::MiddleCenter);
//   LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform(groupObject));
//
// The children that take part are the active ones with a RectTransform that no enabled LayoutElement
// takes out (ignore layout). A group places children by anchoring them to its top-left corner and
// setting their anchored positions (and sizes where it controls them). Changes ask for a layout rebuild;
// so do a change of the group's own size (when it is the root of its layout) and of its children.
// Main thread only.

#include <vector>

#include "engine/json/FieldList.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    // Settings.
    [[nodiscard]] const RectOffset& Padding() const noexcept { return m_padding; }
    void SetPadding(RectOffset a_padding);
    [[nodiscard]] TextAnchor ChildAlignment() const noexcept { return m_childAlignment; }
    void SetChildAlignment(TextAnchor a_alignment);

    // Layout element: the totals worked out by the last calculation.
    void CalculateLayoutInputHorizontal() override;
    [[nodiscard]] float MinWidth() const override { return m_totalMin.x; }
    [[nodiscard]] float PreferredWidth() const override { return m_totalPreferred.x; }
    [[nodiscard]] float FlexibleWidth() const override { return m_totalFlexible.x; }
    [[nodiscard]] float MinHeight() const override { return m_totalMin.y; }
    [[nodiscard]] float PreferredHeight() const override { return m_totalPreferred.y; }
    [[nodiscard]] float FlexibleHeight() const override { return m_totalFlexible.y; }

    void OnRectTransformDimensionsChange() override;

    static auto SerializedFields() {
        return json::FieldList(json::Field("m_padding", &LayoutGroup::m_padding),
                               json::Field("m_childAlignment", &LayoutGroup::m_childAlignment));
    }

protected:
    LayoutGroup() = default;
    // A copy starts with no children list: it belongs to the tree the original lays out.
    LayoutGroup(const LayoutGroup& a_other)
        : UiBehaviour(a_other), m_padding(a_other.m_padding), m_childAlignment(a_other.m_childAlignment) {}

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

    // The children found by the last horizontal calculation, valid for the rebuild that found them.
    [[nodiscard]] const std::vector<RectTransform*>& RectChildren() const noexcept { return m_rectChildren; }
    void SetLayoutInputForAxis(float a_totalMin, float a_totalPreferred, float a_totalFlexible, int a_axis);
    [[nodiscard]] float TotalMinSize(int a_axis) const { return m_totalMin[a_axis]; }
    [[nodiscard]] float TotalPreferredSize(int a_axis) const { return m_totalPreferred[a_axis]; }
    [[nodiscard]] float TotalFlexibleSize(int a_axis) const { return m_totalFlexible[a_axis]; }
    // The padding across an axis, and the offset of a child of a_requiredSpace from the group's
    // top-left corner once the spare space is shared out by the alignment.
    [[nodiscard]] float PaddingAcross(int a_axis) const;
    [[nodiscard]] float StartOffset(int a_axis, float a_requiredSpaceWithoutPadding) const;
    [[nodiscard]] float AlignmentOnAxis(int a_axis) const;
    // Anchors a child to the group's top-left corner and puts it a_position from it on the axis,
    // with a_size (or its own size) on that axis.
    static void SetChildAlongAxis(RectTransform& a_child, int a_axis, float a_position, float a_size, float a_scale);
    static void SetChildAlongAxis(RectTransform& a_child, int a_axis, float a_position, float a_scale);

    template <typename T> void Set(T& a_field, T a_value) {
        if (Replace(a_field, a_value)) SetDirty();
    }
    void SetDirty();

private:
    [[nodiscard]] bool IsRootLayoutGroup() const;

    RectOffset m_padding{};
    TextAnchor m_childAlignment{TextAnchor::UpperLeft};
    std::vector<RectTransform*> m_rectChildren{};
    Vector2 m_totalMin{};
    Vector2 m_totalPreferred{};
    Vector2 m_totalFlexible{};
};

} // namespace engine::ui
