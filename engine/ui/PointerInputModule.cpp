/*
 * Turns each frame's pointer samples into down, up, click, drag, drop, scroll, enter and exit
 * events on scene objects. Process serves the selected object first, then finds a record for each
 * pointer id and passes it to ProcessPointer, which raycasts and handles press, release, hover and
 * drag in that order. The record keeps what must last between frames, such as the pressed object,
 * the drag target and the hovered chain. Handlers run in the middle of this and may call
 * Deactivate, so m_activation is compared after them to drop the rest of the frame.
 */
#include "engine/ui/PointerInputModule.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine::ui {
namespace {

// Capacities reserved up front to avoid early reallocation, not limits.
constexpr std::size_t EXPECTED_HITS = 32;
constexpr std::size_t EXPECTED_HOVER_DEPTH = 16;

// Tests each ancestor of the first object, itself included, against the whole chain of the second,
// so the first match is the nearest shared one. Returns null when the two share no ancestor.
[[nodiscard]] SceneObject* FindCommonRoot(SceneObject* a_first, SceneObject* a_second) {
    if (a_first == nullptr || a_second == nullptr) return nullptr;
    for (SceneObject* first = a_first; first != nullptr; first = first->Parent())
        for (SceneObject* second = a_second; second != nullptr; second = second->Parent())
            if (first == second) return first;
    return nullptr;
}

// Compares squares to avoid a root, and reaching the threshold is enough: with a threshold of 10,
// a move of (6, 8) gives 100 >= 100 and starts the drag.
[[nodiscard]] bool ShouldStartDrag(Vector2 a_pressPosition, Vector2 a_position, float a_threshold,
                                   bool a_useThreshold) {
    return !a_useThreshold || (a_pressPosition - a_position).SqrMagnitude() >= a_threshold * a_threshold;
}

} // namespace

PointerInputModule::PointerState::PointerState(EventSystem& a_eventSystem, int a_pointerId) : m_data(&a_eventSystem) {
    m_data.m_pointerId = a_pointerId;
    m_data.m_hovered.reserve(EXPECTED_HOVER_DEPTH);
}

PointerInputModule::PointerInputModule(EventSystem& a_eventSystem)
    : m_eventSystem(a_eventSystem), m_noPointer(&a_eventSystem) {
    // StateFor never grows the list past this capacity, so references to records stay valid while
    // handlers run.
    m_states.reserve(MAX_POINTERS);
    m_samples.reserve(MAX_POINTERS);
    m_hits.reserve(EXPECTED_HITS);
}

void PointerInputModule::Process(PointerInput& a_input) {
    const bool used = SendUpdateToSelected();
    // When the selected object uses up the update event, as data.Used() reports, submit and cancel
    // are not sent this frame.
    if (m_eventSystem.SendNavigationEvents() && !used) SendSubmitOrCancel(a_input);
    a_input.Pointers(m_samples);
    for (PointerState& state : m_states)
        state.m_seen = false;
    // A handler may deactivate the event system: the pointers after it are then not delivered.
    const std::uint32_t activation = m_activation;
    for (std::size_t index = 0; index < m_samples.size() && activation == m_activation; ++index) {
        // Copied out, so the pointer's processing does not rely on m_samples staying unchanged
        // while handlers run.
        const PointerSample sample = m_samples[index];
        if (PointerState* state = StateFor(sample.m_pointerId)) {
            state->m_seen = true;
            ProcessPointer(*state, sample, a_input.Kind());
        }
    }
    // Pointers that were not reported this frame leave what they hovered. Their records stay in
    // the list, so an id that returns finds its click history unless the record was reused.
    for (std::size_t index = 0; index < m_states.size() && activation == m_activation; ++index)
        if (!m_states[index].m_seen) Forget(m_states[index]);
}

void PointerInputModule::Deactivate() {
    // Raised before the exit handlers run, so that any Process, ProcessPointer or Press still on
    // the stack sees the change and stops.
    ++m_activation;
    for (std::size_t index = 0; index < m_states.size(); ++index)
        HandlePointerExitAndEnter(m_states[index].m_data, nullptr);
    // Reset in place rather than erased: a handler running now may still hold its pointer's record.
    for (PointerState& state : m_states)
        state = PointerState(m_eventSystem, state.m_data.m_pointerId);
    m_primary = 0;
}

const PointerEventData& PointerInputModule::Pointer() const noexcept {
    // Before the first sample there are no records, and the empty m_noPointer is returned instead.
    return m_primary < m_states.size() ? m_states[m_primary].m_data : m_noPointer;
}

const PointerEventData* PointerInputModule::Pointer(int a_pointerId) const noexcept {
    for (const PointerState& state : m_states)
        if (state.m_data.m_pointerId == a_pointerId) return &state.m_data;
    return nullptr;
}

bool PointerInputModule::AnyPointerOverObject() const noexcept {
    return std::ranges::any_of(m_states,
                               [](const PointerState& a_state) { return a_state.m_data.m_pointerEnter != nullptr; });
}

// Looks for the id's own record, then adds one while there is room, then takes over an idle one.
// Returns null when all are busy, and Process skips that sample.
PointerInputModule::PointerState* PointerInputModule::StateFor(int a_pointerId) {
    for (PointerState& state : m_states)
        if (state.m_data.m_pointerId == a_pointerId) return &state;
    if (m_states.size() < MAX_POINTERS) return &m_states.emplace_back(m_eventSystem, a_pointerId);
    // Every record is taken: the new pointer takes one whose pointer is gone.
    for (PointerState& state : m_states) {
        // A record already used in this frame must not be taken, even if its touch was lifted and
        // it no longer tracks.
        if (state.m_tracking || state.m_seen) continue;
        state = PointerState(m_eventSystem, a_pointerId);
        return &state;
    }
    return nullptr;
}

bool PointerInputModule::SendUpdateToSelected() {
    SceneObject* selected = m_eventSystem.CurrentSelectedGameObject();
    if (selected == nullptr) return false;
    BaseEventData data(&m_eventSystem);
    ExecuteEvents::Execute<UpdateSelectedEvent>(selected, data);
    return data.Used();
}

void PointerInputModule::SendSubmitOrCancel(const PointerInput& a_input) {
    SceneObject* selected = m_eventSystem.CurrentSelectedGameObject();
    if (selected == nullptr) return;
    BaseEventData data(&m_eventSystem);
    // Both keys can fire in one frame, and both events then share the same data object.
    if (a_input.KeyDown(UiKey::Submit)) ExecuteEvents::Execute<SubmitEvent>(selected, data);
    if (a_input.KeyDown(UiKey::Cancel)) ExecuteEvents::Execute<CancelEvent>(selected, data);
}

void PointerInputModule::ProcessPointer(PointerState& a_state, const PointerSample& a_sample, PointerKind a_kind) {
    // A touch lifted in this frame may no longer be present but still needs its release, so only a
    // pointer with neither flag is dropped here.
    if (!a_sample.m_present && !a_sample.m_releasedThisFrame) {
        Forget(a_state);
        return;
    }
    PointerEventData& pointer = a_state.m_data;
    pointer.Reset();
    pointer.m_position = a_sample.m_position;
    // A new contact has no earlier position to measure from, so its first delta is zero rather
    // than a jump from the last touch.
    pointer.m_delta = a_state.m_tracking ? a_sample.m_position - a_state.m_lastPosition : Vector2::Zero();
    pointer.m_scrollDelta = a_sample.m_scrollDelta;
    pointer.m_button = PointerButton::Left;
    a_state.m_lastPosition = a_sample.m_position;
    a_state.m_tracking = true;

    m_eventSystem.RaycastAll(a_sample.m_position, m_hits);
    pointer.m_pointerCurrentRaycast = m_hits.empty() ? RaycastResult{} : m_hits.front();
    SceneObject* over = pointer.m_pointerCurrentRaycast.m_object.Get();

    // A handler may switch the event system off; what is left of this pointer's frame is then dropped.
    const std::uint32_t activation = m_activation;
    // Press comes before release, so a tap that does both in one frame gets its down, up and click
    // in order.
    if (a_sample.m_pressedThisFrame) Press(a_state, over, a_kind);
    if (activation != m_activation) return;
    if (a_sample.m_releasedThisFrame) Release(a_state, over, a_kind);
    if (activation != m_activation) return;
    // Release has already made a lifted finger leave everything; updating hover here would enter
    // the object again. A mouse goes on hovering after its button is up.
    const bool lifted = a_kind == PointerKind::Touch && !a_sample.m_held;
    if (!lifted) {
        HandlePointerExitAndEnter(pointer, over);
        ProcessDrag(pointer);
    }
    if (pointer.IsScrolling())
        ExecuteEvents::ExecuteHierarchy<ScrollEvent>(ExecuteEvents::GetEventHandler<ScrollEvent>(over), pointer);
    // The record becomes free for reuse, and no longer counts in AnyOtherHeld.
    if (lifted) a_state.m_tracking = false;
}

void PointerInputModule::Forget(PointerState& a_state) {
    PointerEventData& pointer = a_state.m_data;
    if (pointer.m_pointerEnter != nullptr || !pointer.m_hovered.empty()) HandlePointerExitAndEnter(pointer, nullptr);
    pointer.m_pointerCurrentRaycast = {};
    a_state.m_tracking = false;
}

void PointerInputModule::Press(PointerState& a_state, SceneObject* a_over, PointerKind a_kind) {
    PointerEventData& pointer = a_state.m_data;
    // The first pointer down becomes the primary one, and further fingers do not replace it. The
    // subtraction gives the index, so a_state must be an element of m_states.
    if (!AnyOtherHeld(a_state)) m_primary = static_cast<std::size_t>(&a_state - m_states.data());
    pointer.m_eligibleForClick = true;
    pointer.m_delta = Vector2::Zero();
    pointer.m_dragging = false;
    pointer.m_useDragThreshold = true;
    pointer.m_pressPosition = pointer.m_position;
    pointer.m_pointerPressRaycast = pointer.m_pointerCurrentRaycast;
    // Runs before the down event, so a selection made by a down handler is not cleared again.
    DeselectIfSelectionChanged(pointer, a_over);
    // A touch has no hover before it lands, so the enter events are sent here, ahead of the down
    // event.
    if (a_kind == PointerKind::Touch && pointer.m_pointerEnter != a_over) HandlePointerExitAndEnter(pointer, a_over);

    const std::uint32_t activation = m_activation;
    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<PointerDownEvent>(a_over, pointer);
    if (activation != m_activation) return; // switched off: nothing stays pressed
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<PointerClickEvent>(a_over);
    // With no handler for the down event the click handler counts as pressed, so it still gets the
    // up event and repeated clicks on it are counted.
    if (pressed == nullptr) pressed = clickHandler;
    const float now = Now();
    // The time runs from press to press, because m_clickTime is set here and not on release. A
    // second press on the same object within the limit raises the count from 1 to 2; a different
    // object or a longer gap starts again at 1.
    if (pressed != nullptr && pointer.m_lastPress == pressed && now - pointer.m_clickTime < MULTI_CLICK_SECONDS)
        ++pointer.m_clickCount;
    else
        pointer.m_clickCount = 1;
    pointer.m_clickTime = now;
    pointer.m_pointerPress = pressed;
    pointer.m_rawPointerPress = a_over;
    pointer.m_pointerClick = clickHandler;
    pointer.m_pointerDrag = ExecuteEvents::GetEventHandler<DragEvent>(a_over);
    // Sent after m_useDragThreshold was reset above, so a change a handler makes to it holds for
    // this press.
    if (SceneObject* drag = pointer.m_pointerDrag.Get())
        ExecuteEvents::Execute<InitializePotentialDragEvent>(drag, pointer);
}

void PointerInputModule::Release(PointerState& a_state, SceneObject* a_over, PointerKind a_kind) {
    PointerEventData& pointer = a_state.m_data;
    ExecuteEvents::Execute<PointerUpEvent>(pointer.m_pointerPress.Get(), pointer);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<PointerClickEvent>(a_over);
    SceneObject* clicked = pointer.m_pointerClick.Get();
    // A click needs the same handler under the pointer at press and at release, so sliding off a
    // button cancels it. An object that handles both the press and the drag stays eligible, since
    // ProcessDrag clears the flag only when the two differ.
    if (clicked != nullptr && clicked == clickHandler && pointer.m_eligibleForClick)
        ExecuteEvents::Execute<PointerClickEvent>(clicked, pointer);
    const bool dragged = pointer.m_pointerDrag != nullptr && pointer.m_dragging;
    // The drop is sent while m_pointerDrag is still set and before the end of the drag, so the
    // target can tell what was dropped on it.
    if (dragged) ExecuteEvents::ExecuteHierarchy<DropEvent>(a_over, pointer);
    pointer.m_eligibleForClick = false;
    // Kept for the multi-click test in Press. After a drag took over the press this stores null,
    // and the next press counts as a first click.
    pointer.m_lastPress = pointer.m_pointerPress;
    pointer.m_pointerPress = nullptr;
    pointer.m_rawPointerPress = nullptr;
    pointer.m_pointerClick = nullptr;
    if (dragged) ExecuteEvents::Execute<EndDragEvent>(pointer.m_pointerDrag.Get(), pointer);
    pointer.m_dragging = false;
    pointer.m_pointerDrag = nullptr;
    if (a_kind == PointerKind::Touch) {
        // A lifted finger leaves everything it was over.
        HandlePointerExitAndEnter(pointer, nullptr);
    } else if (a_over != pointer.m_pointerEnter.Get()) {
        // What the pointer moved onto while pressing something else hears it enter now.
        HandlePointerExitAndEnter(pointer, nullptr);
        // Clearing first makes the whole old chain exit, so ancestors shared with the new object
        // exit and enter again.
        HandlePointerExitAndEnter(pointer, a_over);
    }
}

void PointerInputModule::ProcessDrag(PointerEventData& a_pointer) {
    PointerEventData& pointer = a_pointer;
    SceneObject* drag = pointer.m_pointerDrag.Get();
    // A pointer that holds still sends no drag events, even in the middle of a drag.
    if (!pointer.IsPointerMoving() || drag == nullptr) return;
    if (!pointer.m_dragging &&
        ShouldStartDrag(pointer.m_pressPosition, pointer.m_position,
                        static_cast<float>(m_eventSystem.PixelDragThreshold()), pointer.m_useDragThreshold)) {
        // The frame that crosses the threshold sends the begin event and then, further down, the
        // first drag event.
        ExecuteEvents::Execute<BeginDragEvent>(drag, pointer);
        pointer.m_dragging = true;
    }
    if (!pointer.m_dragging) return;
    // A drag takes over the press: what was pressed is released and will not be clicked.
    if (pointer.m_pointerPress.Get() != drag) {
        ExecuteEvents::Execute<PointerUpEvent>(pointer.m_pointerPress.Get(), pointer);
        pointer.m_eligibleForClick = false;
        pointer.m_lastPress = pointer.m_pointerPress;
        pointer.m_pointerPress = nullptr;
        pointer.m_rawPointerPress = nullptr;
    }
    // Read from the record again, because the handlers above may have changed the drag target.
    ExecuteEvents::Execute<DragEvent>(pointer.m_pointerDrag.Get(), pointer);
}

void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& a_pointer, SceneObject* a_newEnter) {
    PointerEventData& pointer = a_pointer;
    SceneObject* entered = pointer.m_pointerEnter.Get();
    // With nothing entered or nothing to enter there is no shared ancestor to spare, so the
    // recorded hovered list is emptied in full.
    if (a_newEnter == nullptr || entered == nullptr) {
        // Copied out first: an exit handler may move the pointer's state on.
        for (std::size_t index = 0; index < pointer.m_hovered.size(); ++index) {
            const Ref<SceneObject> hovered = pointer.m_hovered[index];
            ExecuteEvents::Execute<PointerExitEvent>(hovered.Get(), pointer);
        }
        pointer.m_hovered.clear();
        entered = nullptr;
        if (a_newEnter == nullptr) {
            pointer.m_pointerEnter = nullptr;
            return;
        }
    }
    if (entered == a_newEnter) return;
    // Moving from Panel/Button/Label to Panel/Icon exits Label and Button and enters Icon. Panel
    // is the common root and hears nothing.
    SceneObject* commonRoot = FindCommonRoot(entered, a_newEnter);
    for (SceneObject* object = entered; object != nullptr && object != commonRoot; object = object->Parent()) {
        ExecuteEvents::Execute<PointerExitEvent>(object, pointer);
        std::erase_if(pointer.m_hovered,
                      [object](const Ref<SceneObject>& a_hovered) { return a_hovered.Get() == object; });
    }
    // Stored before the enter handlers run, so they already see the new object in the pointer's
    // data.
    pointer.m_pointerEnter = a_newEnter;
    for (SceneObject* object = a_newEnter; object != nullptr && object != commonRoot; object = object->Parent()) {
        ExecuteEvents::Execute<PointerEnterEvent>(object, pointer);
        pointer.m_hovered.emplace_back(*object);
    }
}

// Pressing the selected object, or a child whose select handler resolves to it, keeps the
// selection; pressing elsewhere clears it.
void PointerInputModule::DeselectIfSelectionChanged(PointerEventData& a_pointer, SceneObject* a_over) {
    SceneObject* selectable = ExecuteEvents::GetEventHandler<SelectEvent>(a_over);
    if (selectable != m_eventSystem.CurrentSelectedGameObject())
        m_eventSystem.SetSelectedGameObject(nullptr, a_pointer);
}

// Goes by m_tracking, which a touch loses when it is lifted but a mouse keeps while it is only
// hovering.
bool PointerInputModule::AnyOtherHeld(const PointerState& a_state) const noexcept {
    return std::ranges::any_of(
        m_states, [&a_state](const PointerState& a_other) { return &a_other != &a_state && a_other.m_tracking; });
}

float PointerInputModule::Now() const {
    const Scene* scene = m_eventSystem.Object().GetScene();
    return scene != nullptr ? static_cast<float>(scene->GetRuntime().GetClock().UnscaledTime()) : 0.0f;
}

} // namespace engine::ui
