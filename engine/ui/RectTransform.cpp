/*
 * Resolves a rectangle from its parent's rectangle and passes changes down the tree. Setters store
 * their field and call Refresh, which recomputes the anchor reference and the rectangle, then
 * refreshes the children and tells the object's UI behaviours about a new size. The anchored
 * position is not stored: it is the local position minus m_anchorReference, so code that changes
 * the reference must decide whether the object moves along with it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {
namespace {

// Exact on purpose of use in Refresh: even a tiny shift of the reference has to move the object,
// or its anchored position would drift.
[[nodiscard]] bool SamePoint(Vector2 a_a, Vector2 a_b) {
    return a_a.x == a_b.x && a_a.y == a_b.y;
}

[[nodiscard]] int Index(RectTransform::Axis a_axis) {
    return static_cast<int>(a_axis);
}

} // namespace

void RectTransform::SetAnchorMin(Vector2 a_anchor) {
    m_anchorMin = a_anchor;
    Refresh(KeepAnchored::Yes);
}

void RectTransform::SetAnchorMax(Vector2 a_anchor) {
    m_anchorMax = a_anchor;
    Refresh(KeepAnchored::Yes);
}

void RectTransform::SetAnchors(Vector2 a_min, Vector2 a_max) {
    m_anchorMin = a_min;
    m_anchorMax = a_max;
    Refresh(KeepAnchored::Yes);
}

void RectTransform::SetPivot(Vector2 a_pivot) {
    m_pivot = a_pivot;
    Refresh(KeepAnchored::Yes);
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3 local = LocalPosition();
    return {local.x - m_anchorReference.x, local.y - m_anchorReference.y};
}

void RectTransform::SetAnchoredPosition(Vector2 a_position) {
    SetLocalPosition({a_position.x + m_anchorReference.x, a_position.y + m_anchorReference.y, LocalPosition().z});
}

Vector3 RectTransform::AnchoredPosition3D() const {
    const Vector2 anchored = AnchoredPosition();
    return {anchored.x, anchored.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 a_position) {
    SetLocalPosition({a_position.x + m_anchorReference.x, a_position.y + m_anchorReference.y, a_position.z});
}

void RectTransform::SetSizeDelta(Vector2 a_sizeDelta) {
    m_sizeDelta = a_sizeDelta;
    Refresh(KeepAnchored::Yes);
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 a_offset) {
    const Vector2 change = a_offset - OffsetMin();
    // The pivot takes the share of the change that leaves the upper-right corner still. On one
    // axis with size delta 100, pivot 0.5 and anchored position 0, moving the offset from -50 to
    // -70 gives size delta 120 and position -10, so the other offset stays at 50.
    const Vector2 anchored = AnchoredPosition() + Vector2::Scale(change, Vector2::One() - m_pivot);
    m_sizeDelta -= change;
    Refresh(KeepAnchored::Yes);
    SetAnchoredPosition(anchored);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::One() - m_pivot);
}

void RectTransform::SetOffsetMax(Vector2 a_offset) {
    const Vector2 change = a_offset - OffsetMax();
    // Mirrors SetOffsetMin with the pivot's own fraction: from the same start, moving this offset
    // from 50 to 70 gives size delta 120 and position 10, and the lower offset stays at -50.
    const Vector2 anchored = AnchoredPosition() + Vector2::Scale(change, m_pivot);
    m_sizeDelta += change;
    Refresh(KeepAnchored::Yes);
    SetAnchoredPosition(anchored);
}

RectTransform::Corners RectTransform::GetLocalCorners() const {
    const float left = m_rect.XMin();
    const float bottom = m_rect.YMin();
    const float right = m_rect.XMax();
    const float top = m_rect.YMax();
    return {Vector3{left, bottom, 0.0f}, Vector3{left, top, 0.0f}, Vector3{right, top, 0.0f},
            Vector3{right, bottom, 0.0f}};
}

RectTransform::Corners RectTransform::GetWorldCorners() const {
    Corners corners = GetLocalCorners();
    const Matrix4x4 toWorld = LocalToWorldMatrix();
    for (Vector3& corner : corners)
        corner = toWorld.MultiplyPoint3x4(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis a_axis, float a_size) {
    const int axis = Index(a_axis);
    const Rect parent = ParentRect();
    const float parentSize = a_axis == Axis::Horizontal ? parent.width : parent.height;
    Vector2 sizeDelta = m_sizeDelta;
    // Solves the size rule for the delta: in a parent 800 wide with anchors at 0.25 and 0.75, a
    // width of 300 needs 300 - 400 = -100.
    sizeDelta[axis] = a_size - parentSize * (m_anchorMax[axis] - m_anchorMin[axis]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge a_edge, float a_inset, float a_size) {
    const bool vertical = a_edge == Edge::Top || a_edge == Edge::Bottom;
    const bool farEdge = a_edge == Edge::Top || a_edge == Edge::Right;
    const int axis = vertical ? 1 : 0;
    const float anchor = farEdge ? 1.0f : 0.0f;
    m_anchorMin[axis] = anchor;
    m_anchorMax[axis] = anchor;
    m_sizeDelta[axis] = a_size;
    Refresh(KeepAnchored::Yes);
    Vector2 anchored = AnchoredPosition();
    // The position is that of the pivot, so its part of the size is added to the inset. Size 200,
    // inset 10 and pivot 0.5 give 110 from the left edge, or -110 from the right one, where inward
    // is negative.
    anchored[axis] = farEdge ? -a_inset - a_size * (1.0f - m_pivot[axis]) : a_inset + a_size * m_pivot[axis];
    SetAnchoredPosition(anchored);
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = Parent();
    const auto* parentRect = parent != nullptr ? ComponentCast<const RectTransform>(*parent) : nullptr;
    return parentRect != nullptr ? parentRect->m_rect : Rect{};
}

void RectTransform::OnParentChanged(WorldPositionStays a_kept) {
    // When the world position stays, the local position is left alone and only the reference is
    // replaced, so the anchored position takes a new value.
    Refresh(a_kept == WorldPositionStays::No ? KeepAnchored::Yes : KeepAnchored::No);
}

void RectTransform::OnFieldsRead() {
    // The reference must match the fields just read before the template's position is placed
    // against it.
    Refresh(KeepAnchored::No);
    SetAnchoredPosition(m_templateAnchoredPosition);
}

void RectTransform::OnChildrenChanged() {
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

Vector2 RectTransform::AnchorReference(const Rect& a_parentRect) const {
    // Anchors 0 and 1 with pivot 0.25 give the fraction 0.25; when the anchors coincide the pivot
    // has no effect here.
    const Vector2 fraction = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    return a_parentRect.Position() + Vector2::Scale(a_parentRect.Size(), fraction);
}

Rect RectTransform::ComputeRect(const Rect& a_parentRect) const {
    const Vector2 size = Vector2::Scale(a_parentRect.Size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    return Rect{-Vector2::Scale(m_pivot, size), size};
}

void RectTransform::Refresh(KeepAnchored a_keep) {
    const Rect parentRect = ParentRect();
    const Vector2 reference = AnchorReference(parentRect);
    if (a_keep == KeepAnchored::Yes && !SamePoint(reference, m_anchorReference)) {
        // Read against the old reference, before the next line overwrites it; afterwards the same
        // value is placed against the new one.
        const Vector3 anchored = AnchoredPosition3D();
        m_anchorReference = reference;
        SetAnchoredPosition3D(anchored);
    }
    m_anchorReference = reference;
    const Rect rect = ComputeRect(parentRect);
    // An unchanged rectangle ends the walk here, since the children depend on nothing else of this
    // object's layout.
    if (rect == m_rect) return;
    // A pivot change can shift the rectangle without resizing it: the children are still
    // refreshed, but no behaviour is notified.
    const bool resized = rect.width != m_rect.width || rect.height != m_rect.height;
    // Stored before the loop below, because each child reads it through ParentRect.
    m_rect = rect;
    if (HasObject())
        for (std::size_t index = 0; index < ChildCount(); ++index)
            if (auto* child = ComponentCast<RectTransform>(GetChild(index))) child->Refresh(KeepAnchored::Yes);
    // Comes after the children, so behaviours that hear of the new size find them already
    // re-placed.
    if (resized) NotifyDimensionsChanged();
}

void RectTransform::NotifyDimensionsChanged() const {
    if (!HasObject()) return;
    const SceneObject& object = Object();
    // The count is read again on each pass, as a behaviour's handler may change the component
    // list.
    for (std::size_t index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.GetComponentAt(index);
        if (component.IsDestroyed()) continue;
        if (auto* behaviour = ComponentCast<UiBehaviour>(component)) behaviour->OnRectTransformDimensionsChange();
    }
}

} // namespace engine::ui
