/*
 * Measures and places children on one axis at a time. CalcAlongAxis adds up the children's sizes
 * and stores the totals, and SetChildrenAlongAxis later reads the group's actual size and places
 * the children, so an axis must be measured before it is placed. Both take the same decision from
 * axis and direction: along the row sizes add up, across it the largest counts. GetChildSizes and
 * ScaleOf feed both passes, which keeps the totals and the placement in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cstddef>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Visits the children in placing order.
template <typename Visit>
void ForEachInOrder(const std::vector<RectTransform*>& a_children, bool a_reverse, Visit&& a_visit) {
    // For three children the reverse order is 2, 1, 0; the step stays below the count, so the
    // unsigned subtraction cannot wrap, and an empty list visits nothing.
    const std::size_t count = a_children.size();
    for (std::size_t step = 0; step < count; ++step)
        a_visit(*a_children[a_reverse ? count - 1 - step : step]);
}

} // namespace

// Along a row with 20 of padding, spacing 10 and children of minimum 40 and 30, preferred 100 and
// 50, the totals are 20 + 50 + 40 - 10 = 100 and 20 + 110 + 60 - 10 = 180. A group without
// children reports its padding.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int a_axis, Direction a_direction) {
    const float padding = PaddingAcross(a_axis);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the children: axis 1 of a horizontal group, axis 0 of a
    // vertical one.
    const bool across = (a_direction == Direction::Vertical) != (a_axis == 1);
    for (const RectTransform* child : RectChildren()) {
        ChildSizes sizes = GetChildSizes(*child, a_axis);
        const float scale = ScaleOf(*child, a_axis);
        sizes.m_min *= scale;
        sizes.m_preferred *= scale;
        sizes.m_flexible *= scale;
        if (across) {
            totalMin = std::max(sizes.m_min + padding, totalMin);
            totalPreferred = std::max(sizes.m_preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.m_flexible, totalFlexible);
        } else {
            totalMin += sizes.m_min + m_spacing;
            totalPreferred += sizes.m_preferred + m_spacing;
            totalFlexible += sizes.m_flexible;
        }
    }
    // The loop adds a spacing after each child, so the one after the last is taken back; without
    // children there is none to take.
    if (!across && !RectChildren().empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    // A child may report a minimum above its preferred size; the total preferred size must not
    // fall below the total minimum.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, a_axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int a_axis, Direction a_direction) {
    if ((a_direction == Direction::Vertical) != (a_axis == 1))
        PlaceAcross(a_axis);
    else
        PlaceAlong(a_axis);
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(int a_axis) {
    const float size = GetRectTransform()->GetRect().Size()[a_axis];
    const float innerSize = size - PaddingAcross(a_axis);
    ForEachInOrder(RectChildren(), m_reverseArrangement, [&](RectTransform& a_child) {
        const ChildSizes sizes = GetChildSizes(a_child, a_axis);
        const float scale = ScaleOf(a_child, a_axis);
        // With size 100 and inner size 80, a child of minimum 20 and preferred 50 takes 50, or 80
        // when flexible. A flexible child with minimum 90 takes 90 and so reaches into the
        // padding.
        const float required = Mathf::Clamp(innerSize, sizes.m_min, sizes.m_flexible > 0.0f ? size : sizes.m_preferred);
        const float start = StartOffset(a_axis, required * scale);
        if (ControlsSize(a_axis)) {
            SetChildAlongAxis(a_child, a_axis, start, required, scale);
        } else {
            // The child keeps its size and is aligned within the room it was given; when that room
            // equals its size the offset is 0.
            const float offsetInCell = (required - a_child.SizeDelta()[a_axis]) * AlignmentOnAxis(a_axis);
            SetChildAlongAxis(a_child, a_axis, start + offsetInCell, scale);
        }
    });
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(int a_axis) {
    const float size = GetRectTransform()->GetRect().Size()[a_axis];
    const RectOffset& padding = Padding();
    float position = static_cast<float>(a_axis == 0 ? padding.m_left : padding.m_top);
    float flexibleMultiplier = 0.0f;
    // In a size of 300 with a preferred total of 180 the surplus is 120. Flexible sizes 1 and 2
    // give a multiplier of 40, so the children grow by 40 and 80.
    const float surplus = size - TotalPreferredSize(a_axis);
    if (surplus > 0.0f) {
        if (TotalFlexibleSize(a_axis) == 0.0f)
            position = StartOffset(a_axis, TotalPreferredSize(a_axis) - PaddingAcross(a_axis));
        else if (TotalFlexibleSize(a_axis) > 0.0f)
            flexibleMultiplier = surplus / TotalFlexibleSize(a_axis);
    }
    float minToPreferred = 0.0f;
    // With totals 100 and 180, a size of 140 gives (140 - 100) / 80 = 0.5, halfway for each child.
    // Equal totals would divide by zero; below the minimum the fraction stays 0 and the row
    // overflows.
    if (TotalMinSize(a_axis) != TotalPreferredSize(a_axis))
        minToPreferred =
            Mathf::Clamp01((size - TotalMinSize(a_axis)) / (TotalPreferredSize(a_axis) - TotalMinSize(a_axis)));
    ForEachInOrder(RectChildren(), m_reverseArrangement, [&](RectTransform& a_child) {
        const ChildSizes sizes = GetChildSizes(a_child, a_axis);
        const float scale = ScaleOf(a_child, a_axis);
        const float childSize = Mathf::LerpUnclamped(sizes.m_min, sizes.m_preferred, minToPreferred) +
                                sizes.m_flexible * flexibleMultiplier;
        if (ControlsSize(a_axis)) {
            SetChildAlongAxis(a_child, a_axis, position, childSize, scale);
        } else {
            const float offsetInCell = (childSize - a_child.SizeDelta()[a_axis]) * AlignmentOnAxis(a_axis);
            SetChildAlongAxis(a_child, a_axis, position + offsetInCell, scale);
        }
        // The totals were summed from scaled sizes, so the step is scaled too: a child of 100 at
        // scale 0.5 with spacing 10 moves the next one by 60.
        position += childSize * scale + m_spacing;
    });
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& a_child,
                                                                                           int a_axis) const {
    ChildSizes sizes;
    if (ControlsSize(a_axis)) {
        sizes.m_min = LayoutUtility::GetMinSize(a_child, a_axis);
        sizes.m_preferred = LayoutUtility::GetPreferredSize(a_child, a_axis);
        sizes.m_flexible = LayoutUtility::GetFlexibleSize(a_child, a_axis);
    } else {
        sizes.m_min = a_child.SizeDelta()[a_axis];
        sizes.m_preferred = sizes.m_min;
    }
    // Raises a flexible size of 0 to 1 but leaves 3 at 3, so forced expansion keeps larger shares.
    // It also applies to children whose size is not controlled: they get a wider cell, not a new
    // size.
    if (ForcesExpand(a_axis)) sizes.m_flexible = std::max(sizes.m_flexible, 1.0f);
    return sizes;
}

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& a_child, int a_axis) const {
    return UsesScale(a_axis) ? a_child.LocalScale()[a_axis] : 1.0f;
}

} // namespace engine::ui
