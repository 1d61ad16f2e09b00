/*
 * Keeps the selection, orders raycast hits and hands each frame's input to the PointerInputModule
 * it owns. Enabling registers the component with the runtime's UiSystem, which holds the current
 * event system. RaycastAll gathers hits from the system's raycasters and sorts them with
 * DrawnAbove, which falls back on LaterInHierarchy for different batches. Selection changes all
 * pass through the two-argument SetSelectedGameObject, whose guard flag blocks nested changes.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Counts the ancestors, so a root has depth 0.
[[nodiscard]] int Depth(const SceneObject& a_object) {
    int depth = 0;
    for (const SceneObject* parent = a_object.Parent(); parent != nullptr; parent = parent->Parent())
        ++depth;
    return depth;
}

// True when a_first comes after a_second in the tree's depth-first order, so it is drawn later.
[[nodiscard]] bool LaterInHierarchy(const SceneObject& a_first, const SceneObject& a_second) {
    const SceneObject* first = &a_first;
    const SceneObject* second = &a_second;
    int firstDepth = Depth(*first);
    int secondDepth = Depth(*second);
    // Brings both to the same level: with depths 4 and 2, first climbs two steps. At most one of
    // these two loops runs.
    for (; firstDepth > secondDepth; --firstDepth)
        first = first->Parent();
    for (; secondDepth > firstDepth; --secondDepth)
        second = second->Parent();
    // One lies inside the other: the inner one is drawn over its ancestor.
    if (first == second) return Depth(a_first) > Depth(a_second);
    // Climbs in step until the two are siblings. For Root/A/X and Root/B/Y it stops at A and B,
    // whose sibling indices decide. Two separate roots share a null parent, which ends the loop
    // too.
    while (first->Parent() != second->Parent()) {
        first = first->Parent();
        second = second->Parent();
    }
    return first->SiblingIndex() > second->SiblingIndex();
}

// Topmost first: through the deeper camera, then a screen overlay over the rest, then by sorting order,
// then later in the drawing order (batches by their place in the tree, graphics of one batch by depth),
// then nearer, then found first.
[[nodiscard]] bool DrawnAbove(const RaycastResult& a_first, const RaycastResult& a_second) {
    // Camera depth counts only between different modules that both have a camera; otherwise the
    // later keys decide.
    if (a_first.m_module != a_second.m_module && a_first.m_hasCamera && a_second.m_hasCamera &&
        a_first.m_cameraDepth != a_second.m_cameraDepth)
        return a_first.m_cameraDepth > a_second.m_cameraDepth;
    if (a_first.m_sortOrderPriority != a_second.m_sortOrderPriority)
        return a_first.m_sortOrderPriority > a_second.m_sortOrderPriority;
    if (a_first.m_sortingOrder != a_second.m_sortingOrder) return a_first.m_sortingOrder > a_second.m_sortingOrder;
    if (a_first.m_batchRoot != a_second.m_batchRoot && a_first.m_batchRoot != nullptr &&
        a_second.m_batchRoot != nullptr)
        return LaterInHierarchy(*a_first.m_batchRoot, *a_second.m_batchRoot);
    if (a_first.m_depth != a_second.m_depth) return a_first.m_depth > a_second.m_depth;
    if (a_first.m_distance != a_second.m_distance) return a_first.m_distance < a_second.m_distance;
    // std::sort does not keep the order of equal items, so the index settles full ties.
    return a_first.m_index < a_second.m_index;
}

} // namespace

EventSystem::EventSystem() : m_module(std::make_unique<PointerInputModule>(*this)) {}

// The module is built anew because it is tied to the event system passed to its constructor.
EventSystem::EventSystem(const EventSystem& a_other)
    : CopyableComponent(a_other), m_module(std::make_unique<PointerInputModule>(*this)),
      m_dragThreshold(a_other.m_dragThreshold), m_sendNavigationEvents(a_other.m_sendNavigationEvents) {}

// Defined here, where PointerInputModule is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::Current() {
    Runtime* runtime = Runtime::CurrentOrNull();
    const UiSystem* system = runtime != nullptr ? runtime->GetSystem<UiSystem>() : nullptr;
    return system != nullptr ? system->CurrentEventSystem() : nullptr;
}

void EventSystem::MakeCurrent() {
    if (!IsActive()) {
        Log::Warning("EventSystem on \"" + Object().Path() + "\" is not enabled, so it cannot become the current one");
        return;
    }
    UiSystem::Ensure(Object().GetScene()->GetRuntime()).SetCurrentEventSystem(*this);
}

void EventSystem::SetSelectedGameObject(SceneObject* a_selected) {
    BaseEventData data(this);
    SetSelectedGameObject(a_selected, data);
}

void EventSystem::SetSelectedGameObject(SceneObject* a_selected, BaseEventData& a_data) {
    if (m_selectionGuard) {
        Log::Error("EventSystem on \"" + Object().Path() + "\" refused to select \"" +
                   (a_selected != nullptr ? a_selected->Path() : std::string("nothing")) +
                   "\" while it is already selecting; select from outside Select and Deselect handlers");
        return;
    }
    // Selecting the same object again, or nothing when nothing is selected, sends no events.
    if (a_selected == m_selected.Get()) return;
    m_selectionGuard = true;
    // The same a_data goes to both events, so what a Deselect handler writes in it is seen by the
    // Select handlers.
    ExecuteEvents::Execute<DeselectEvent>(m_selected.Get(), a_data);
    m_selected = a_selected;
    ExecuteEvents::Execute<SelectEvent>(m_selected.Get(), a_data);
    m_selectionGuard = false;
}

void EventSystem::SetPixelDragThreshold(int a_pixels) {
    if (a_pixels < 0) throw std::invalid_argument("EventSystem::SetPixelDragThreshold needs a threshold of 0 or more");
    m_dragThreshold = a_pixels;
}

void EventSystem::RaycastAll(Vector2 a_screenPoint, std::vector<RaycastResult>& a_results) const {
    // Cleared before the early return, so a caller never reads hits from its last query.
    a_results.clear();
    const UiSystem* system = UiSystem::Of(Object());
    if (system == nullptr) return;
    for (const GraphicRaycaster* raycaster : system->Raycasters())
        raycaster->Raycast(a_screenPoint, system->ScreenSize(), a_results);
    std::sort(a_results.begin(), a_results.end(), DrawnAbove);
}

bool EventSystem::IsPointerOverGameObject() const {
    return m_module->AnyPointerOverObject();
}

const PointerEventData& EventSystem::Pointer() const {
    return m_module->Pointer();
}

void EventSystem::Process(PointerInput& a_input) {
    if (!IsActive()) return;
    m_processing = &a_input;
    m_module->Process(a_input);
    m_processing = nullptr;
}

void EventSystem::OnEnable() {
    UiSystem::Ensure(Object().GetScene()->GetRuntime()).Register(*this);
}

void EventSystem::OnDisable() {
    // Exits and the deselect go out before Unregister, so their handlers run while this event
    // system is still registered.
    m_module->Deactivate();
    SetSelectedGameObject(nullptr);
    if (UiSystem* system = UiSystem::Of(Object())) system->Unregister(*this);
}

} // namespace engine::ui
