#pragma once
// The transform of a UI object: a rectangle placed in its parent's rectangle by anchors, a pivot, an
// anchored position and a size delta, as the engine lays out its UI.
//
//   RectTransform& rect = EnsureRectTransform(object);
//   rect.SetAnchorMin({0.0f, 1.0f});  rect.SetAnchorMax({0.0f, 1.0f});   // the parent's top-left corner
//   rect.SetAnchoredPosition({20.0f, -20.0f});  rect.SetSizeDelta({200.0f, 80.0f});
//   const Rect local = rect.GetRect();     // (-100, -40, 200, 80) around the pivot
//
// Rules, as the engine computes them: the anchors are fractions of the parent's rectangle (the parent's
// rectangle is empty when the parent has a plain transform or there is none); the rectangle's size is
// the parent's size times (anchor max − anchor min) plus the size delta, and it lies around the pivot
// (a fraction of the rectangle); the anchored position is where the pivot sits relative to the anchor
// reference point, the point between the anchor corners at the pivot's fractions. The local position
// follows: a change of the parent's rectangle, of the anchors or of the pivot keeps the anchored
// position and moves the object; setting the local or world position moves the anchored position.
// Moving the object under another parent keeps the anchored position (WorldPositionStays::No) or the
// world position (Yes). Children are re-placed at once when a rectangle changes size.
//
// Made with SceneObject::ReplaceTransform (see EnsureRectTransform); the object owns it. Main thread only.

#include <array>

#include "engine/core/Transform.h"
#include "engine/json/FieldList.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::ui {

class RectTransform : public CopyableComponent<RectTransform, Transform> {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };
    // Corners in the engine's order: bottom-left, top-left, top-right, bottom-right.
    using Corners = std::array<Vector3, 4>;

    RectTransform() = default;

    // Anchors and pivot, as fractions of the parent's rectangle and of this one.
    [[nodiscard]] Vector2 AnchorMin() const noexcept { return m_anchorMin; }
    void SetAnchorMin(Vector2 a_anchor);
    [[nodiscard]] Vector2 AnchorMax() const noexcept { return m_anchorMax; }
    void SetAnchorMax(Vector2 a_anchor);
    // Both anchors at once, with one re-placement.
    void SetAnchors(Vector2 a_min, Vector2 a_max);
    [[nodiscard]] Vector2 Pivot() const noexcept { return m_pivot; }
    void SetPivot(Vector2 a_pivot);

    // Placement relative to the anchors.
    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 a_position);
    [[nodiscard]] Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 a_position);
    [[nodiscard]] Vector2 SizeDelta() const noexcept { return m_sizeDelta; }
    void SetSizeDelta(Vector2 a_sizeDelta);
    // The lower-left corner relative to the lower-left anchor, and the upper-right corner relative to the
    // upper-right anchor; setting one moves only that corner.
    [[nodiscard]] Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 a_offset);
    [[nodiscard]] Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 a_offset);

    // The resolved rectangle in local space, relative to the pivot.
    [[nodiscard]] const Rect& GetRect() const noexcept { return m_rect; }
    [[nodiscard]] Corners GetLocalCorners() const;
    [[nodiscard]] Corners GetWorldCorners() const;

    // Sizing helpers. SetSizeWithCurrentAnchors makes the rectangle a_size long on the axis without
    // touching the anchors; SetInsetAndSizeFromParentEdge anchors the axis to one parent edge and puts
    // the rectangle a_inset from it, a_size long.
    void SetSizeWithCurrentAnchors(Axis a_axis, float a_size);
    void SetInsetAndSizeFromParentEdge(Edge a_edge, float a_inset, float a_size);

    // The parent's rectangle, empty for a parent with a plain transform or none.
    [[nodiscard]] Rect ParentRect() const;

    // The fields templates give. The anchored position is applied once the fields are read (x and y of
    // the local position follow from it; z comes from the local position).
    static auto SerializedFields() {
        return json::FieldList(Transform::SerializedFields(), json::Field("m_anchorMin", &RectTransform::m_anchorMin),
                               json::Field("m_anchorMax", &RectTransform::m_anchorMax),
                               json::Field("m_pivot", &RectTransform::m_pivot),
                               json::Field("m_sizeDelta", &RectTransform::m_sizeDelta),
                               json::Field("m_anchoredPosition", &RectTransform::m_templateAnchoredPosition));
    }
    void OnFieldsRead() override;

protected:
    void OnParentChanged(WorldPositionStays a_kept) override;
    void OnChildrenChanged() override;

private:
    enum class KeepAnchored { No, Yes };

    [[nodiscard]] Vector2 AnchorReference(const Rect& a_parentRect) const;
    [[nodiscard]] Rect ComputeRect(const Rect& a_parentRect) const;
    // Recomputes the anchor reference and the rectangle from the parent; with KeepAnchored::Yes the
    // object moves so that its anchored position stays. Re-places the children when the size changed.
    void Refresh(KeepAnchored a_keep);
    void NotifyDimensionsChanged() const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    // The anchor reference point the local position was last placed against: the anchored position is
    // the local position minus this point, whoever moved the object.
    Vector2 m_anchorReference{};
    Rect m_rect{-50.0f, -50.0f, 100.0f, 100.0f};
    // Only for templates: what they give as the anchored position, applied by OnFieldsRead.
    Vector2 m_templateAnchoredPosition{};
};

} // namespace engine::ui
