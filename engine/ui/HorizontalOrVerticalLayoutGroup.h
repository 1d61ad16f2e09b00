#pragma once
// The shared rules of the horizontal and vertical layout groups: children in a row (or column) with
// spacing between them, sized from what they report when the group controls their size, stretched into
// spare space by their flexible sizes (or all alike when the group forces expansion).
//
//   group.SetSpacing(12.0f);
//   group.SetChildControlWidth(true);  group.SetChildForceExpandWidth(false);
//   group.SetChildAlignment(TextAnchor::MiddleCenter);
//
// Along the row: with spare space and no flexible child the row moves by the alignment; with flexible
// children the spare space is shared in proportion to their flexible sizes; with too little space each
// child shrinks from its preferred towards its minimum size, all by the same fraction. Across the row:
// each child takes the inner size clamped between its minimum and (when not flexible) its preferred
// size, placed by the alignment. A child whose size the group does not control keeps it, and its
// minimum and preferred sizes are that size. Main thread only.

#include "engine/json/FieldList.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    // Settings.
    [[nodiscard]] float Spacing() const noexcept { return m_spacing; }
    void SetSpacing(float a_spacing) { Set(m_spacing, a_spacing); }
    [[nodiscard]] bool ChildForceExpandWidth() const noexcept { return m_childForceExpandWidth; }
    void SetChildForceExpandWidth(bool a_expand) { Set(m_childForceExpandWidth, a_expand); }
    [[nodiscard]] bool ChildForceExpandHeight() const noexcept { return m_childForceExpandHeight; }
    void SetChildForceExpandHeight(bool a_expand) { Set(m_childForceExpandHeight, a_expand); }
    [[nodiscard]] bool ChildControlWidth() const noexcept { return m_childControlWidth; }
    void SetChildControlWidth(bool a_control) { Set(m_childControlWidth, a_control); }
    [[nodiscard]] bool ChildControlHeight() const noexcept { return m_childControlHeight; }
    void SetChildControlHeight(bool a_control) { Set(m_childControlHeight, a_control); }
    // Whether a child's local scale counts in its size.
    [[nodiscard]] bool ChildScaleWidth() const noexcept { return m_childScaleWidth; }
    void SetChildScaleWidth(bool a_scale) { Set(m_childScaleWidth, a_scale); }
    [[nodiscard]] bool ChildScaleHeight() const noexcept { return m_childScaleHeight; }
    void SetChildScaleHeight(bool a_scale) { Set(m_childScaleHeight, a_scale); }
    // Places the last child first.
    [[nodiscard]] bool ReverseArrangement() const noexcept { return m_reverseArrangement; }
    void SetReverseArrangement(bool a_reverse) { Set(m_reverseArrangement, a_reverse); }

    static auto SerializedFields() {
        using Group = HorizontalOrVerticalLayoutGroup;
        return json::FieldList(LayoutGroup::SerializedFields(), json::Field("m_spacing", &Group::m_spacing),
                               json::Field("m_childForceExpandWidth", &Group::m_childForceExpandWidth),
                               json::Field("m_childForceExpandHeight", &Group::m_childForceExpandHeight),
                               json::Field("m_childControlWidth", &Group::m_childControlWidth),
                               json::Field("m_childControlHeight", &Group::m_childControlHeight),
                               json::Field("m_childScaleWidth", &Group::m_childScaleWidth),
                               json::Field("m_childScaleHeight", &Group::m_childScaleHeight),
                               json::Field("m_reverseArrangement", &Group::m_reverseArrangement));
    }

protected:
    enum class Direction { Horizontal, Vertical };

    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    void CalcAlongAxis(int a_axis, Direction a_direction);
    void SetChildrenAlongAxis(int a_axis, Direction a_direction);

private:
    struct ChildSizes {
        float m_min{};
        float m_preferred{};
        float m_flexible{};
    };

    [[nodiscard]] ChildSizes GetChildSizes(const RectTransform& a_child, int a_axis) const;
    [[nodiscard]] bool ControlsSize(int a_axis) const {
        return a_axis == 0 ? m_childControlWidth : m_childControlHeight;
    }
    [[nodiscard]] bool UsesScale(int a_axis) const { return a_axis == 0 ? m_childScaleWidth : m_childScaleHeight; }
    [[nodiscard]] bool ForcesExpand(int a_axis) const {
        return a_axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    }
    [[nodiscard]] float ScaleOf(const RectTransform& a_child, int a_axis) const;
    void PlaceAcross(int a_axis);
    void PlaceAlong(int a_axis);

    float m_spacing{};
    bool m_childForceExpandWidth{true};
    bool m_childForceExpandHeight{true};
    bool m_childControlWidth{true};
    bool m_childControlHeight{true};
    bool m_childScaleWidth{};
    bool m_childScaleHeight{};
    bool m_reverseArrangement{};
};

} // namespace engine::ui
