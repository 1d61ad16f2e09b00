/*
 * Collects the child rectangles a group lays out, turns padding and alignment into offsets, and
 * writes positions and sizes back to the children. CalculateLayoutInputHorizontal has to run
 * before RectChildren is read, because nothing else fills that list. The totals stored by
 * SetLayoutInputForAxis are what the group then reports as its own sizes. Setters and size changes
 * end in a mark on LayoutRebuilder, which drops marks made during a rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Disabled ignorers have no say. With no enabled ignorer the child stays in; it is left out only
// when every enabled one asks for that.
[[nodiscard]] bool TakesPart(const SceneObject& a_child) {
    if (a_child.IsDestroyed() || !a_child.ActiveInHierarchy()) return false;
    bool anyIgnorer = false;
    for (std::size_t index = 0; index < a_child.ComponentCount(); ++index) {
        const Component& component = a_child.GetComponentAt(index);
        if (component.IsDestroyed() || !component.IsActiveAndEnabled()) continue;
        const auto* ignorer = ComponentCast<const ILayoutIgnorer>(component);
        if (ignorer == nullptr) continue;
        // One element that does not ignore layout keeps the child in.
        if (!ignorer->IgnoreLayout()) return true;
        anyIgnorer = true;
    }
    return !anyIgnorer;
}

} // namespace

void LayoutGroup::SetPadding(RectOffset a_padding) {
    Set(m_padding, a_padding);
}

void LayoutGroup::SetChildAlignment(TextAnchor a_alignment) {
    Set(m_childAlignment, a_alignment);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_rectChildren.clear();
    const SceneObject& object = Object();
    for (std::size_t index = 0; index < object.ChildCount(); ++index) {
        const SceneObject& child = object.GetChild(index);
        auto* rect = ComponentCast<RectTransform>(child.GetTransform());
        if (rect != nullptr && TakesPart(child)) m_rectChildren.push_back(rect);
    }
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A group whose parent object carries a layout group raises no mark of its own here.
    if (IsRootLayoutGroup()) SetDirty();
}

void LayoutGroup::OnDisable() {
    // Marks directly, because SetDirty returns early for an inactive group and the mark could be
    // lost.
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::SetLayoutInputForAxis(float a_totalMin, float a_totalPreferred, float a_totalFlexible, int a_axis) {
    m_totalMin[a_axis] = a_totalMin;
    m_totalPreferred[a_axis] = a_totalPreferred;
    m_totalFlexible[a_axis] = a_totalFlexible;
}

float LayoutGroup::PaddingAcross(int a_axis) const {
    return static_cast<float>(a_axis == 0 ? m_padding.Horizontal() : m_padding.Vertical());
}

// Needs a RectTransform, as the pointer is used unchecked. With 200 available, 100 required,
// padding 10 on both sides and a fraction of 0.5, the surplus is 80 and the result 10 + 40 = 50. A
// negative surplus pulls the start back below the padding.
float LayoutGroup::StartOffset(int a_axis, float a_requiredSpaceWithoutPadding) const {
    const float required = a_requiredSpaceWithoutPadding + PaddingAcross(a_axis);
    const float available = GetRectTransform()->GetRect().Size()[a_axis];
    const float surplus = available - required;
    const float start = static_cast<float>(a_axis == 0 ? m_padding.m_left : m_padding.m_top);
    return start + surplus * AlignmentOnAxis(a_axis);
}

float LayoutGroup::AlignmentOnAxis(int a_axis) const {
    return a_axis == 0 ? HorizontalFraction(m_childAlignment) : VerticalFraction(m_childAlignment);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& a_child, int a_axis, float a_position, float a_size, float a_scale) {
    a_child.SetAnchors(Vector2::Up(), Vector2::Up());
    Vector2 sizeDelta = a_child.SizeDelta();
    sizeDelta[a_axis] = a_size;
    a_child.SetSizeDelta(sizeDelta);
    Vector2 anchored = a_child.AnchoredPosition();
    const float pivot = a_child.Pivot()[a_axis];
    // Positions count down from the top while y grows upwards, hence the negation and 1 - pivot.
    // Position 10, size 40, pivot 0.25 and scale 1 give x = 20 and y = -40.
    anchored[a_axis] =
        a_axis == 0 ? a_position + a_size * pivot * a_scale : -a_position - a_size * (1.0f - pivot) * a_scale;
    a_child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& a_child, int a_axis, float a_position, float a_scale) {
    SetChildAlongAxis(a_child, a_axis, a_position, a_child.SizeDelta()[a_axis], a_scale);
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

bool LayoutGroup::IsRootLayoutGroup() const {
    const SceneObject* parent = HasObject() ? Object().Parent() : nullptr;
    if (parent == nullptr) return true;
    // Disabled groups on the parent count too, since only the type is checked.
    for (std::size_t index = 0; index < parent->ComponentCount(); ++index)
        if (ComponentCast<const ILayoutGroup>(parent->GetComponentAt(index)) != nullptr) return false;
    return true;
}

} // namespace engine::ui
