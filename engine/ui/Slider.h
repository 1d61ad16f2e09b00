#pragma once
// A slider: a value between a minimum and a maximum, shown by a fill rectangle and a handle, set by
// pressing and dragging over it.
//
//   Slider& volume = volumeObject.AddComponent<Slider>();
//   volume.SetFillRect(&fillRect);  volume.SetHandleRect(&handleRect);
//   volume.OnValueChanged().AddListener(audio.GetLifetime(), [&](float a_value) { audio.SetVolume(a_value); });
//
// The fill stretches from the start edge to the value (its anchors), the handle sits at the value (its
// anchors), both inside their parents' rectangles. A press on the track jumps to the press point, a
// press on the handle keeps the handle's offset; drags start at once (no threshold). Whole numbers
// round the value. SetValue raises OnValueChanged when the value changes; SetValueWithoutNotify does
// not. Main thread only.

#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SliderDirection.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

class Slider : public CopyableComponent<Slider, Selectable>,
               public IDragHandler,
               public IInitializePotentialDragHandler {
public:
    Slider() = default;

    // Range and value.
    [[nodiscard]] float MinValue() const noexcept { return m_minValue; }
    void SetMinValue(float a_value);
    [[nodiscard]] float MaxValue() const noexcept { return m_maxValue; }
    void SetMaxValue(float a_value);
    [[nodiscard]] bool WholeNumbers() const noexcept { return m_wholeNumbers; }
    void SetWholeNumbers(bool a_whole);
    [[nodiscard]] float Value() const;
    void SetValue(float a_value) { Set(a_value, Notify::Yes); }
    void SetValueWithoutNotify(float a_value) { Set(a_value, Notify::No); }
    // The value as 0..1 of the range.
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float a_value);
    [[nodiscard]] UiEvent<float>& OnValueChanged() noexcept { return m_onValueChanged; }

    // Look.
    [[nodiscard]] SliderDirection Direction() const noexcept { return m_direction; }
    void SetDirection(SliderDirection a_direction);
    [[nodiscard]] RectTransform* FillRect() const noexcept { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* a_rect);
    [[nodiscard]] RectTransform* HandleRect() const noexcept { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* a_rect);

    // Handlers.
    void OnPointerDown(PointerEventData& a_data) override;
    void OnDrag(PointerEventData& a_data) override;
    void OnInitializePotentialDrag(PointerEventData& a_data) override { a_data.m_useDragThreshold = false; }

    static auto SerializedFields() {
        return json::FieldList(
            Selectable::SerializedFields(), json::Field("m_minValue", &Slider::m_minValue),
            json::Field("m_maxValue", &Slider::m_maxValue), json::Field("m_wholeNumbers", &Slider::m_wholeNumbers),
            json::Field("m_value", &Slider::m_value), json::Field("m_direction", &Slider::m_direction),
            json::Field("m_fillRect", &Slider::m_fillRect), json::Field("m_handleRect", &Slider::m_handleRect));
    }

protected:
    void OnEnable() override;
    void RemapReferences(const CloneContext& a_context) override;

private:
    void Set(float a_value, Notify a_notify);
    [[nodiscard]] float ClampValue(float a_value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& a_data);
    // The rectangle that presses and drags measure against: the handle's parent, else the fill's.
    [[nodiscard]] RectTransform* ClickRect() const;

    float m_minValue{};
    float m_maxValue{1.0f};
    bool m_wholeNumbers{};
    float m_value{};
    SliderDirection m_direction{SliderDirection::LeftToRight};
    Ref<RectTransform> m_fillRect{};
    Ref<RectTransform> m_handleRect{};
    Vector2 m_offset{};
    UiEvent<float> m_onValueChanged{};
};

} // namespace engine::ui
