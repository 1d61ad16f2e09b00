/*
 * Keeps a value inside a range and mirrors it in the anchors of a fill and a handle. Value changes
 * go through Set, which clamps, stores, redraws and then notifies if asked. Pointer input runs the
 * other way: UpdateDrag turns a screen position into a fraction of the click rectangle and passes
 * it to SetNormalizedValue. The offset taken in OnPointerDown holds for the drags that follow it.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/CloneContext.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {
namespace {

[[nodiscard]] RectTransform* ParentRect(const RectTransform* a_rect) {
    return a_rect != nullptr ? dynamic_cast<RectTransform*>(a_rect->Parent()) : nullptr;
}

} // namespace

void Slider::SetMinValue(float a_value) {
    m_minValue = a_value;
    Set(m_value, Notify::Yes);
    // Set returns early when the value still fits, yet its place in the range has moved: with
    // value 0.5, widening 0..1 to 0..2 shifts the handle from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float a_value) {
    m_maxValue = a_value;
    Set(m_value, Notify::Yes);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool a_whole) {
    m_wholeNumbers = a_whole;
    Set(m_value, Notify::Yes);
    UpdateVisuals();
}

float Slider::Value() const {
    return m_wholeNumbers ? std::round(m_value) : m_value;
}

float Slider::NormalizedValue() const {
    // An empty range has no fraction to compute, so it reads as the start.
    if (Mathf::Approximately(m_minValue, m_maxValue)) return 0.0f;
    return Mathf::InverseLerp(m_minValue, m_maxValue, Value());
}

void Slider::SetNormalizedValue(float a_value) {
    // With whole numbers over 0..10, 0.34 gives 3.4, is stored as 3 and reads back as 0.3.
    SetValue(Mathf::Lerp(m_minValue, m_maxValue, a_value));
}

void Slider::SetDirection(SliderDirection a_direction) {
    m_direction = a_direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* a_rect) {
    m_fillRect = a_rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* a_rect) {
    m_handleRect = a_rect;
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& a_data) {
    if (!MayDrag(a_data)) return;
    Selectable::OnPointerDown(a_data);
    // Cleared on each accepted press, so a press on the track does not inherit the offset of an
    // earlier handle press.
    m_offset = Vector2::Zero();
    const RectTransform* handle = m_handleRect.Get();
    const Vector2 pressed = a_data.m_pointerPressRaycast.m_screenPosition;
    if (handle != nullptr && ParentRect(handle) != nullptr &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, pressed)) {
        // Pressed on the handle: keep where on the handle it was taken, so it does not jump.
        if (const std::optional<Vector2> local =
                RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, pressed))
            m_offset = *local;
    } else {
        UpdateDrag(a_data);
    }
}

void Slider::OnDrag(PointerEventData& a_data) {
    if (MayDrag(a_data)) UpdateDrag(a_data);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a value loaded from fields into range without telling listeners. The redraw after it
    // is needed because an unchanged value skips the one in Set.
    Set(m_value, Notify::No);
    UpdateVisuals();
}

void Slider::RemapReferences(const CloneContext& a_context) {
    Selectable::RemapReferences(a_context);
    a_context.Remap(m_fillRect);
    a_context.Remap(m_handleRect);
}

void Slider::Set(float a_value, Notify a_notify) {
    const float clamped = ClampValue(a_value);
    if (m_value == clamped) return;
    // Stored and drawn before the event, so listeners that read the slider see the new value.
    m_value = clamped;
    UpdateVisuals();
    if (a_notify == Notify::Yes) m_onValueChanged.Invoke(clamped);
}

float Slider::ClampValue(float a_value) const {
    const float clamped = Mathf::Clamp(a_value, m_minValue, m_maxValue);
    return m_wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::UpdateVisuals() {
    const int axis = SliderAxis(m_direction);
    const bool reversed = IsReversed(m_direction);
    const float normalized = NormalizedValue();
    // At 0.25 the fill's anchors span 0 to 0.25 along the axis, or 0.75 to 1 when reversed. The
    // other axis stays stretched.
    if (RectTransform* fill = m_fillRect.Get(); fill != nullptr && ParentRect(fill) != nullptr) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        if (reversed)
            anchorMin[axis] = 1.0f - normalized;
        else
            anchorMax[axis] = normalized;
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = m_handleRect.Get(); handle != nullptr && ParentRect(handle) != nullptr) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        // Equal anchors pin the handle to one point on the axis.
        anchorMin[axis] = anchorMax[axis] = reversed ? 1.0f - normalized : normalized;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& a_data) {
    const RectTransform* clickRect = ClickRect();
    const int axis = SliderAxis(m_direction);
    // A rectangle with no extent along the axis would mean dividing by zero below.
    if (clickRect == nullptr || clickRect->GetRect().Size()[axis] <= 0.0f) return;
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, a_data.m_position);
    if (!local) return;
    // Measured from the rectangle's corner: 50 along a width of 200 with no offset gives 0.25, or
    // 0.75 when reversed.
    const Vector2 fromCorner = *local - clickRect->GetRect().Position() - m_offset;
    const float fraction = Mathf::Clamp01(fromCorner[axis] / clickRect->GetRect().Size()[axis]);
    SetNormalizedValue(IsReversed(m_direction) ? 1.0f - fraction : fraction);
}

RectTransform* Slider::ClickRect() const {
    if (RectTransform* handleParent = ParentRect(m_handleRect.Get())) return handleParent;
    return ParentRect(m_fillRect.Get());
}

} // namespace engine::ui
