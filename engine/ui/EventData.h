#pragma once
// What event handlers receive: the base data of every UI event (the event system, the used flag) and
// the pointer's data (positions, what it went down on, what it drags, what it hovers).
//
//   void OnPointerClick(PointerEventData& a_data) override {
//       if (a_data.m_button != PointerButton::Left) return;
//       Log::Message("clicked at " + std::to_string(a_data.m_position.x));
//   }
//
// The pointer data is the event system's own record for one pointer and lives across frames; handlers
// may read it and change what the engine lets them (m_useDragThreshold in OnInitializePotentialDrag,
// Use()). Objects are held by Ref, so a destroyed object reads null. Main thread only.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class EventSystem;
class PointerInput;

enum class PointerButton { Left, Right, Middle };

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* a_eventSystem = nullptr) : m_eventSystem(a_eventSystem) {}
    virtual ~BaseEventData() = default;
    BaseEventData(const BaseEventData&) = default;
    BaseEventData& operator=(const BaseEventData&) = default;

    [[nodiscard]] EventSystem* GetEventSystem() const noexcept { return m_eventSystem; }
    // The input being processed this frame; null outside the event system's processing.
    [[nodiscard]] PointerInput* Input() const;
    // The event system's selected object.
    [[nodiscard]] SceneObject* SelectedObject() const;

    [[nodiscard]] bool Used() const noexcept { return m_used; }
    void Use() noexcept { m_used = true; }
    void Reset() noexcept { m_used = false; }

private:
    EventSystem* m_eventSystem{};
    bool m_used{};
};

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    [[nodiscard]] bool IsPointerMoving() const { return m_delta.SqrMagnitude() > 0.0f; }
    [[nodiscard]] bool IsScrolling() const { return m_scrollDelta.SqrMagnitude() > 0.0f; }

    // Which finger (or the mouse, 0) this pointer is.
    int m_pointerId{};
    PointerButton m_button{PointerButton::Left};
    Vector2 m_position{};
    Vector2 m_delta{};
    Vector2 m_pressPosition{};
    Vector2 m_scrollDelta{};
    RaycastResult m_pointerCurrentRaycast{};
    RaycastResult m_pointerPressRaycast{};
    // What the pointer is over and the objects from there up that heard it enter.
    Ref<SceneObject> m_pointerEnter{};
    std::vector<Ref<SceneObject>> m_hovered{};
    // What handles the press and the click, the object actually pressed, and the last press.
    Ref<SceneObject> m_pointerPress{};
    Ref<SceneObject> m_rawPointerPress{};
    Ref<SceneObject> m_pointerClick{};
    Ref<SceneObject> m_lastPress{};
    Ref<SceneObject> m_pointerDrag{};
    bool m_eligibleForClick{};
    bool m_useDragThreshold{true};
    bool m_dragging{};
    int m_clickCount{};
    float m_clickTime{};
};

} // namespace engine::ui
