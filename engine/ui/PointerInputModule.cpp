#include "engine/ui/PointerInputModule.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine::ui {
namespace {

constexpr std::size_t kExpectedHits = 32;
constexpr std::size_t kExpectedHoverDepth = 16;

[[nodiscard]] SceneObject* FindCommonRoot(SceneObject* a_first, SceneObject* a_second) {
    if (a_first == nullptr || a_second == nullptr) return nullptr;
    for (SceneObject* first = a_first; first != nullptr; first = first->Parent())
        for (SceneObject* second = a_second; second != nullptr; second = second->Parent())
            if (first == second) return first;
    return nullptr;
}

[[nodiscard]] bool ShouldStartDrag(Vector2 a_pressPosition, Vector2 a_position, float a_threshold,
                                   bool a_useThreshold) {
    return !a_useThreshold || (a_pressPosition - a_position).SqrMagnitude() >= a_threshold * a_threshold;
}

} // namespace

PointerInputModule::PointerInputModule(EventSystem& a_eventSystem)
    : m_eventSystem(a_eventSystem), m_pointer(&a_eventSystem) {
    m_hits.reserve(kExpectedHits);
    m_pointer.m_hovered.reserve(kExpectedHoverDepth);
}

void PointerInputModule::Process(PointerInput& a_input) {
    const bool used = SendUpdateToSelected();
    if (m_eventSystem.SendNavigationEvents() && !used) SendSubmitOrCancel(a_input);
    ProcessPointer(a_input.Pointer(), a_input.Kind());
}

void PointerInputModule::Deactivate() {
    HandlePointerExitAndEnter(nullptr);
    m_pointer = PointerEventData(&m_eventSystem);
    m_pointer.m_hovered.reserve(kExpectedHoverDepth);
    m_tracking = false;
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
    if (a_input.KeyDown(UiKey::Submit)) ExecuteEvents::Execute<SubmitEvent>(selected, data);
    if (a_input.KeyDown(UiKey::Cancel)) ExecuteEvents::Execute<CancelEvent>(selected, data);
}

void PointerInputModule::ProcessPointer(const PointerSample& a_sample, PointerKind a_kind) {
    if (!a_sample.m_present && !a_sample.m_releasedThisFrame) {
        if (m_pointer.m_pointerEnter != nullptr || !m_pointer.m_hovered.empty()) HandlePointerExitAndEnter(nullptr);
        m_pointer.m_pointerCurrentRaycast = {};
        m_tracking = false;
        return;
    }
    m_pointer.Reset();
    m_pointer.m_position = a_sample.m_position;
    m_pointer.m_delta = m_tracking ? a_sample.m_position - m_lastPosition : Vector2::Zero();
    m_pointer.m_scrollDelta = a_sample.m_scrollDelta;
    m_pointer.m_button = PointerButton::Left;
    m_lastPosition = a_sample.m_position;
    m_tracking = true;

    m_eventSystem.RaycastAll(a_sample.m_position, m_hits);
    m_pointer.m_pointerCurrentRaycast = m_hits.empty() ? RaycastResult{} : m_hits.front();
    SceneObject* over = m_pointer.m_pointerCurrentRaycast.m_object.Get();

    if (a_sample.m_pressedThisFrame) Press(over, a_kind);
    if (a_sample.m_releasedThisFrame) Release(over, a_kind);
    const bool lifted = a_kind == PointerKind::Touch && !a_sample.m_held;
    if (!lifted) {
        HandlePointerExitAndEnter(over);
        ProcessDrag();
    }
    if (m_pointer.IsScrolling())
        ExecuteEvents::ExecuteHierarchy<ScrollEvent>(ExecuteEvents::GetEventHandler<ScrollEvent>(over), m_pointer);
    if (lifted) m_tracking = false;
}

void PointerInputModule::Press(SceneObject* a_over, PointerKind a_kind) {
    PointerEventData& pointer = m_pointer;
    pointer.m_eligibleForClick = true;
    pointer.m_delta = Vector2::Zero();
    pointer.m_dragging = false;
    pointer.m_useDragThreshold = true;
    pointer.m_pressPosition = pointer.m_position;
    pointer.m_pointerPressRaycast = pointer.m_pointerCurrentRaycast;
    DeselectIfSelectionChanged(a_over);
    if (a_kind == PointerKind::Touch && pointer.m_pointerEnter != a_over) HandlePointerExitAndEnter(a_over);

    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<PointerDownEvent>(a_over, pointer);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<PointerClickEvent>(a_over);
    if (pressed == nullptr) pressed = clickHandler;
    const float now = Now();
    if (pressed != nullptr && pointer.m_lastPress == pressed && now - pointer.m_clickTime < kMultiClickSeconds)
        ++pointer.m_clickCount;
    else
        pointer.m_clickCount = 1;
    pointer.m_clickTime = now;
    pointer.m_pointerPress = pressed;
    pointer.m_rawPointerPress = a_over;
    pointer.m_pointerClick = clickHandler;
    pointer.m_pointerDrag = ExecuteEvents::GetEventHandler<DragEvent>(a_over);
    if (SceneObject* drag = pointer.m_pointerDrag.Get())
        ExecuteEvents::Execute<InitializePotentialDragEvent>(drag, pointer);
}

void PointerInputModule::Release(SceneObject* a_over, PointerKind a_kind) {
    PointerEventData& pointer = m_pointer;
    ExecuteEvents::Execute<PointerUpEvent>(pointer.m_pointerPress.Get(), pointer);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<PointerClickEvent>(a_over);
    SceneObject* clicked = pointer.m_pointerClick.Get();
    if (clicked != nullptr && clicked == clickHandler && pointer.m_eligibleForClick)
        ExecuteEvents::Execute<PointerClickEvent>(clicked, pointer);
    const bool dragged = pointer.m_pointerDrag != nullptr && pointer.m_dragging;
    if (dragged) ExecuteEvents::ExecuteHierarchy<DropEvent>(a_over, pointer);
    pointer.m_eligibleForClick = false;
    pointer.m_lastPress = pointer.m_pointerPress;
    pointer.m_pointerPress = nullptr;
    pointer.m_rawPointerPress = nullptr;
    pointer.m_pointerClick = nullptr;
    if (dragged) ExecuteEvents::Execute<EndDragEvent>(pointer.m_pointerDrag.Get(), pointer);
    pointer.m_dragging = false;
    pointer.m_pointerDrag = nullptr;
    if (a_kind == PointerKind::Touch) {
        // A lifted finger leaves everything it was over.
        HandlePointerExitAndEnter(nullptr);
    } else if (a_over != pointer.m_pointerEnter.Get()) {
        // What the pointer moved onto while pressing something else hears it enter now.
        HandlePointerExitAndEnter(nullptr);
        HandlePointerExitAndEnter(a_over);
    }
}

void PointerInputModule::ProcessDrag() {
    PointerEventData& pointer = m_pointer;
    SceneObject* drag = pointer.m_pointerDrag.Get();
    if (!pointer.IsPointerMoving() || drag == nullptr) return;
    if (!pointer.m_dragging &&
        ShouldStartDrag(pointer.m_pressPosition, pointer.m_position,
                        static_cast<float>(m_eventSystem.PixelDragThreshold()), pointer.m_useDragThreshold)) {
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
    ExecuteEvents::Execute<DragEvent>(pointer.m_pointerDrag.Get(), pointer);
}

void PointerInputModule::HandlePointerExitAndEnter(SceneObject* a_newEnter) {
    PointerEventData& pointer = m_pointer;
    SceneObject* entered = pointer.m_pointerEnter.Get();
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
    SceneObject* commonRoot = FindCommonRoot(entered, a_newEnter);
    for (SceneObject* object = entered; object != nullptr && object != commonRoot; object = object->Parent()) {
        ExecuteEvents::Execute<PointerExitEvent>(object, pointer);
        std::erase_if(pointer.m_hovered,
                      [object](const Ref<SceneObject>& a_hovered) { return a_hovered.Get() == object; });
    }
    pointer.m_pointerEnter = a_newEnter;
    for (SceneObject* object = a_newEnter; object != nullptr && object != commonRoot; object = object->Parent()) {
        ExecuteEvents::Execute<PointerEnterEvent>(object, pointer);
        pointer.m_hovered.emplace_back(*object);
    }
}

void PointerInputModule::DeselectIfSelectionChanged(SceneObject* a_over) {
    SceneObject* selectable = ExecuteEvents::GetEventHandler<SelectEvent>(a_over);
    if (selectable != m_eventSystem.CurrentSelectedGameObject())
        m_eventSystem.SetSelectedGameObject(nullptr, m_pointer);
}

float PointerInputModule::Now() const {
    const Scene* scene = m_eventSystem.Object().GetScene();
    return scene != nullptr ? static_cast<float>(scene->GetRuntime().GetClock().UnscaledTime()) : 0.0f;
}

} // namespace engine::ui
