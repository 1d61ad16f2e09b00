/*
 * Keeps lists of enabled canvases, raycasters and event systems and drives them from two frame
 * stages. The input stage places the root canvases and then hands the pointer input to the front
 * event system; the after-frame stage places them again and rebuilds the layouts marked since the
 * last update. Marks are held as Refs, so a root destroyed in between is dropped, while the
 * registries hold raw pointers and rely on each component to unregister before it goes away.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderSurface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnginePointerInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

template <typename T> void Add(std::vector<T*>& a_list, T& a_item) {
    // A second registration changes nothing and keeps the item's place, which matters for event
    // systems, where the front one is current.
    if (std::find(a_list.begin(), a_list.end(), &a_item) == a_list.end()) a_list.push_back(&a_item);
}

template <typename T> void Remove(std::vector<T*>& a_list, const T& a_item) {
    std::erase(a_list, &a_item);
}

// Counts ancestors: a root gives 0, its grandchild 2.
[[nodiscard]] int Depth(const SceneObject& a_object) {
    int depth = 0;
    for (const SceneObject* parent = a_object.Parent(); parent != nullptr; parent = parent->Parent())
        ++depth;
    return depth;
}

} // namespace

UiSystem::UiSystem() : m_input(std::make_unique<EnginePointerInput>()) {}

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Ensure(Runtime& a_runtime) {
    if (auto* system = a_runtime.GetSystem<UiSystem>()) return *system;
    return a_runtime.AddSystem<UiSystem>({FrameStage::Input, FrameStage::AfterFrame});
}

UiSystem* UiSystem::Of(const SceneObject& a_object) {
    const Scene* scene = a_object.GetScene();
    // Also null while the runtime has no UiSystem yet; unlike Ensure, this does not add one.
    return scene != nullptr ? scene->GetRuntime().GetSystem<UiSystem>() : nullptr;
}

void UiSystem::Run(FrameStage a_stage) {
    if (a_stage == FrameStage::Input) {
        // Placement comes first so that the event system works with canvases sized to the present
        // screen.
        UpdateRootCanvases();
        if (EventSystem* eventSystem = CurrentEventSystem()) eventSystem->Process(*m_input);
    } else if (a_stage == FrameStage::AfterFrame) {
        UpdateCanvases();
    }
}

Vector2 UiSystem::ScreenSize() {
    return {static_cast<float>(RenderSurface::Width()), static_cast<float>(RenderSurface::Height())};
}

float UiSystem::ScreenDpi() {
    return Device::IsInstalled() ? Screen::Dpi() : 0.0f;
}

void UiSystem::SetInput(std::unique_ptr<PointerInput> a_input) {
    // Thrown before the assignment, so the old input stays in use. Input() and Run dereference
    // m_input unchecked and rely on it being non-null.
    if (!a_input) throw std::invalid_argument("UiSystem::SetInput needs an input");
    m_input = std::move(a_input);
}

void UiSystem::UpdateCanvases() {
    UpdateRootCanvases();
    RebuildMarkedLayouts();
}

void UiSystem::UpdateRootCanvases() {
    // By index: placing a canvas can enable or disable others.
    for (std::size_t index = 0; index < m_canvases.size(); ++index) {
        Canvas& canvas = *m_canvases[index];
        if (canvas.IsRootCanvas()) canvas.UpdateRootPlacement(ScreenSize(), ScreenDpi());
    }
}

void UiSystem::MarkLayoutRoot(RectTransform& a_root) {
    // A Ref whose target is gone yields null and so cannot match a live root.
    const auto same = [&a_root](const Ref<RectTransform>& a_marked) { return a_marked.Get() == &a_root; };
    if (std::none_of(m_markedLayouts.begin(), m_markedLayouts.end(), same)) m_markedLayouts.emplace_back(a_root);
}

void UiSystem::RebuildMarkedLayouts() {
    // m_rebuilding is empty here, so the swap leaves an empty list for new marks. A root marked
    // during the rebuild waits for the next update instead of growing the list being walked.
    std::swap(m_rebuilding, m_markedLayouts);
    // Dead roots must go before the sort, whose comparison dereferences both sides.
    std::erase_if(m_rebuilding, [](const Ref<RectTransform>& a_root) { return a_root == nullptr; });
    // Shallow roots first, as a parent's size can change what its nested roots get.
    std::sort(m_rebuilding.begin(), m_rebuilding.end(),
              [](const Ref<RectTransform>& a_a, const Ref<RectTransform>& a_b) {
                  return Depth(a_a->Object()) < Depth(a_b->Object());
              });
    // Checked again here because an earlier rebuild can destroy a later root.
    for (const Ref<RectTransform>& root : m_rebuilding)
        if (RectTransform* rect = root.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    m_rebuilding.clear();
}

void UiSystem::Register(Canvas& a_canvas) {
    Add(m_canvases, a_canvas);
}
void UiSystem::Unregister(const Canvas& a_canvas) {
    Remove(m_canvases, a_canvas);
}
void UiSystem::Register(GraphicRaycaster& a_raycaster) {
    Add(m_raycasters, a_raycaster);
}
void UiSystem::Unregister(const GraphicRaycaster& a_raycaster) {
    Remove(m_raycasters, a_raycaster);
}
void UiSystem::Register(EventSystem& a_eventSystem) {
    Add(m_eventSystems, a_eventSystem);
}
void UiSystem::Unregister(const EventSystem& a_eventSystem) {
    Remove(m_eventSystems, a_eventSystem);
}

EventSystem* UiSystem::CurrentEventSystem() const noexcept {
    return m_eventSystems.empty() ? nullptr : m_eventSystems.front();
}

void UiSystem::SetCurrentEventSystem(EventSystem& a_eventSystem) {
    // Removing first avoids a duplicate: with A, B, C registered, choosing C gives C, A, B. One
    // that was not registered is added at the front.
    Remove(m_eventSystems, a_eventSystem);
    m_eventSystems.insert(m_eventSystems.begin(), &a_eventSystem);
}

} // namespace engine::ui
