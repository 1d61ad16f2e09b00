#pragma once
// The pointer half of the event system: turns one frame of pointer input into UI events, as the
// engine's touch and mouse input modules do.
//
//   PointerInputModule module{eventSystem};      // owned by the EventSystem
//   module.Process(input);                       // once per frame, at the input stage
//   const PointerEventData& data = module.Pointer();
//
// Every pointer (each finger, or the mouse) has its own record and is handled on its own, as below:
// two fingers can hold two controls at once, and lifting one releases only what it pressed. Records
// are kept by pointer id for up to MAX_POINTERS pointers, so a finger's quick second tap still counts
// as a multi-click; a new id takes the record of a pointer that is gone once all are in use.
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

#include <cstddef>
#include <cstdint>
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
    static constexpr float MULTI_CLICK_SECONDS = 0.3f;
    static constexpr std::size_t MAX_POINTERS = 10;

    explicit PointerInputModule(EventSystem& a_eventSystem);
    PointerInputModule(const PointerInputModule&) = delete;
    PointerInputModule& operator=(const PointerInputModule&) = delete;

    void Process(PointerInput& a_input);
    // Exits everything hovered and forgets what every pointer pressed, dragged and hovered.
    void Deactivate();
    // The primary pointer: the first to go down while no other was down, or the last one used.
    [[nodiscard]] const PointerEventData& Pointer() const noexcept;
    // The record of one pointer, or null when it has none.
    [[nodiscard]] const PointerEventData* Pointer(int a_pointerId) const noexcept;
    // True when some pointer is over an object that heard it enter.
    [[nodiscard]] bool AnyPointerOverObject() const noexcept;

private:
    struct PointerState {
        explicit PointerState(EventSystem& a_eventSystem, int a_pointerId);

        PointerEventData m_data;
        Vector2 m_lastPosition{};
        bool m_tracking{};
        // Reported in the frame being processed.
        bool m_seen{};
    };

    [[nodiscard]] bool SendUpdateToSelected();
    void SendSubmitOrCancel(const PointerInput& a_input);
    [[nodiscard]] PointerState* StateFor(int a_pointerId);
    void ProcessPointer(PointerState& a_state, const PointerSample& a_sample, PointerKind a_kind);
    void Forget(PointerState& a_state);
    void Press(PointerState& a_state, SceneObject* a_over, PointerKind a_kind);
    void Release(PointerState& a_state, SceneObject* a_over, PointerKind a_kind);
    void ProcessDrag(PointerEventData& a_pointer);
    void HandlePointerExitAndEnter(PointerEventData& a_pointer, SceneObject* a_newEnter);
    void DeselectIfSelectionChanged(PointerEventData& a_pointer, SceneObject* a_over);
    [[nodiscard]] bool AnyOtherHeld(const PointerState& a_state) const noexcept;
    [[nodiscard]] float Now() const;

    EventSystem& m_eventSystem;
    // Reserved to MAX_POINTERS and never grown past it, so records do not move.
    std::vector<PointerState> m_states{};
    std::vector<PointerSample> m_samples{};
    std::vector<RaycastResult> m_hits{};
    PointerEventData m_noPointer;
    std::size_t m_primary{};
    // Counts deactivations, so a frame's walk stops once a handler deactivates the module.
    std::uint32_t m_activation{};
};

} // namespace engine::ui
