/*
 * Keeps a value between 0 and 1 and shows it by anchoring a handle within its parent rectangle. A
 * drag turns the pointer position into a value, which goes through Set; Set redraws and notifies
 * only if the value as read has changed. Drawing and dragging both rest on the same free travel,
 * the share of the track the handle leaves uncovered.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/CloneContext.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

float Scrollbar::Value() const {
    if (m_numberOfSteps <= 1) return m_value;
    const auto steps = static_cast<float>(m_numberOfSteps - 1);
    // Five steps make four intervals: 0.3 becomes round(1.2) / 4 = 0.25. The stored value stays
    // unrounded.
    return std::round(m_value * steps) / steps;
}

void Scrollbar::SetSize(float a_size) {
    m_size = Mathf::Clamp01(a_size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int a_steps) {
    if (a_steps < 0) throw std::invalid_argument("Scrollbar::SetNumberOfSteps needs 0 or more steps");
    m_numberOfSteps = a_steps;
    Set(m_value, Notify::Yes);
    UpdateVisuals();
}

void Scrollbar::SetDirection(SliderDirection a_direction) {
    m_direction = a_direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* a_rect) {
    m_handleRect = a_rect;
    UpdateVisuals();
}

void Scrollbar::OnBeginDrag(PointerEventData& a_data) {
    const RectTransform* handle = m_handleRect.Get();
    if (!MayDrag(a_data) || handle == nullptr || ContainerRect() == nullptr) return;
    // Remembers where the handle was gripped, relative to its centre, so it does not jump. A press
    // outside the handle leaves zero, which centres the handle on the pointer.
    m_offset = Vector2::Zero();
    const Vector2 pressed = a_data.m_pointerPressRaycast.m_screenPosition;
    if (RectTransformUtility::RectangleContainsScreenPoint(*handle, pressed))
        if (const std::optional<Vector2> local =
                RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, pressed))
            m_offset = *local - handle->GetRect().Center();
}

void Scrollbar::OnDrag(PointerEventData& a_data) {
    const RectTransform* container = ContainerRect();
    const RectTransform* handle = m_handleRect.Get();
    if (!MayDrag(a_data) || container == nullptr || handle == nullptr) return;
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, a_data.m_position);
    if (!local) return;
    const Vector2 handleCentre = *local - m_offset - container->GetRect().Position();
    // Size minus SizeDelta is the part of the handle given by its anchors; half of it leads from
    // the centre to the low corner.
    const Vector2 handleCorner = handleCentre - (handle->GetRect().Size() - handle->SizeDelta()) * 0.5f;
    const int axis = SliderAxis(m_direction);
    const float remaining = container->GetRect().Size()[axis] * (1.0f - m_size);
    // A handle that fills the track has nowhere to go.
    if (remaining <= 0.0f) return;
    const float fraction = Mathf::Clamp01(handleCorner[axis] / remaining);
    // On a 200 long track with size 0.25 the travel is 150; a corner at 30 gives 0.2, or 0.8 when
    // reversed.
    SetValue(IsReversed(m_direction) ? 1.0f - fraction : fraction);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::RemapReferences(const CloneContext& a_context) {
    Selectable::RemapReferences(a_context);
    a_context.Remap(m_handleRect);
}

void Scrollbar::Set(float a_value, Notify a_notify) {
    const float before = Value();
    m_value = Mathf::Clamp01(a_value);
    // Compares values as read: with five steps, going from 0.30 to 0.35 stays at 0.25 and raises
    // nothing, though the new value is stored.
    if (before == Value()) return;
    UpdateVisuals();
    if (a_notify == Notify::Yes) m_onValueChanged.Invoke(Value());
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = m_handleRect.Get();
    if (handle == nullptr || ContainerRect() == nullptr) return;
    const int axis = SliderAxis(m_direction);
    // Value 0.25 and size 0.2 give a movement of 0.2, so the anchors span 0.2..0.4, or 0.6..0.8
    // when reversed. The other axis keeps 0..1.
    const float movement = Mathf::Clamp01(Value()) * (1.0f - m_size);
    Vector2 anchorMin = Vector2::Zero();
    Vector2 anchorMax = Vector2::One();
    if (IsReversed(m_direction)) {
        anchorMin[axis] = 1.0f - movement - m_size;
        anchorMax[axis] = 1.0f - movement;
    } else {
        anchorMin[axis] = movement;
        anchorMax[axis] = movement + m_size;
    }
    handle->SetAnchors(anchorMin, anchorMax);
}

RectTransform* Scrollbar::ContainerRect() const {
    const RectTransform* handle = m_handleRect.Get();
    // Null also when the parent is not a RectTransform; callers then do nothing.
    return handle != nullptr ? dynamic_cast<RectTransform*>(handle->Parent()) : nullptr;
}

} // namespace engine::ui
