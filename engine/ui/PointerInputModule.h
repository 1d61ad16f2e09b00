#pragma once
// The pointer half of the event system: turns one frame of pointer input into UI events, as the
// engine's touch and mouse input modules do.
//
//   PointerInputModule module{eventSystem};      // owned by the EventSystem
//   module.Process(input);                       // once per frame, at the input stage
//   const PointerEventData& data = module.Pointer();
//
// A press sends PointerDown to the first handler up from the topmost hit (or, without one, makes the
// first click handler the pressed object), notes the click handler and the drag handler, which hears
// InitializePotentialDrag. Movement past the drag threshold from the press point sends BeginDrag, then
// Drag on every move; once dragging, an object pressed that is not the dragged one hears PointerUp and
// loses its click. A release sends PointerUp to the pressed object, PointerClick when the release is
// over the same click handler that was pressed and no drag took the click, Drop up from what lies under
// the pointer and EndDrag to the dragged object. Enter and exit follow the hovered object: every
// object from it up to the common ancestor with the last one hears them. A touch enters when it goes
// down and exits everything when it lifts; a mouse hovers. Presses within 0.3 s on the same object
// count as one multi-click. The hit list is reused: no allocation per frame. Main thread only.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/EventData.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RaycastResult.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class EventSystem;

class PointerInputModule {
public:
    static constexpr float kMultiClickSeconds = 0.3f;

    explicit PointerInputModule(EventSystem& a_eventSystem);
    PointerInputModule(const PointerInputModule&) = delete;
    PointerInputModule& operator=(const PointerInputModule&) = delete;

    void Process(PointerInput& a_input);
    // Exits everything hovered and forgets the pointer.
    void Deactivate();
    [[nodiscard]] const PointerEventData& Pointer() const noexcept { return m_pointer; }

private:
    [[nodiscard]] bool SendUpdateToSelected();
    void SendSubmitOrCancel(const PointerInput& a_input);
    void ProcessPointer(const PointerSample& a_sample, PointerKind a_kind);
    void Press(SceneObject* a_over, PointerKind a_kind);
    void Release(SceneObject* a_over, PointerKind a_kind);
    void ProcessDrag();
    void HandlePointerExitAndEnter(SceneObject* a_newEnter);
    void DeselectIfSelectionChanged(SceneObject* a_over);
    [[nodiscard]] float Now() const;

    EventSystem& m_eventSystem;
    PointerEventData m_pointer;
    std::vector<RaycastResult> m_hits{};
    Vector2 m_lastPosition{};
    bool m_tracking{};
};

} // namespace engine::ui
