#pragma once
// A scrollbar: a value 0..1 shown by a handle that covers Size of the track, dragged by its handle;
// optionally stepped.
//
//   Scrollbar& bar = barObject.AddComponent<Scrollbar>();
//   bar.SetHandleRect(&handleRect);  bar.SetSize(0.25f);
//   bar.SetValue(1.0f);                                   // handle at the far end, OnValueChanged(1)
//
// The handle's anchors cover [value × (1 − size), that + size] of its parent along the axis. With more
// than one step the value reads rounded to the steps. A drag moves the value with the handle from
// where it was taken (no threshold). SetValue raises OnValueChanged when the read value changes;
// SetValueWithoutNotify does not. Main thread only.

#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SliderDirection.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

class Scrollbar : public CopyableComponent<Scrollbar, Selectable>,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    Scrollbar() = default;

    [[nodiscard]] float Value() const;
    void SetValue(float a_value) { Set(a_value, Notify::Yes); }
    void SetValueWithoutNotify(float a_value) { Set(a_value, Notify::No); }
    // The part of the track the handle covers, 0..1.
    [[nodiscard]] float Size() const noexcept { return m_size; }
    void SetSize(float a_size);
    // 0 or 1 for a continuous value.
    [[nodiscard]] int NumberOfSteps() const noexcept { return m_numberOfSteps; }
    void SetNumberOfSteps(int a_steps);
    [[nodiscard]] SliderDirection Direction() const noexcept { return m_direction; }
    void SetDirection(SliderDirection a_direction);
    [[nodiscard]] RectTransform* HandleRect() const noexcept { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* a_rect);
    [[nodiscard]] UiEvent<float>& OnValueChanged() noexcept { return m_onValueChanged; }

    void OnBeginDrag(PointerEventData& a_data) override;
    void OnDrag(PointerEventData& a_data) override;
    void OnInitializePotentialDrag(PointerEventData& a_data) override { a_data.m_useDragThreshold = false; }

    static auto SerializedFields() {
        return json::FieldList(
            Selectable::SerializedFields(), json::Field("m_value", &Scrollbar::m_value),
            json::Field("m_size", &Scrollbar::m_size), json::Field("m_numberOfSteps", &Scrollbar::m_numberOfSteps),
            json::Field("m_direction", &Scrollbar::m_direction), json::Field("m_handleRect", &Scrollbar::m_handleRect));
    }

protected:
    void OnEnable() override;
    void RemapReferences(const CloneContext& a_context) override;

private:
    void Set(float a_value, Notify a_notify);
    void UpdateVisuals();
    [[nodiscard]] RectTransform* ContainerRect() const;

    float m_value{};
    float m_size{0.2f};
    int m_numberOfSteps{};
    SliderDirection m_direction{SliderDirection::LeftToRight};
    Ref<RectTransform> m_handleRect{};
    Vector2 m_offset{};
    UiEvent<float> m_onValueChanged{};
};

} // namespace engine::ui
