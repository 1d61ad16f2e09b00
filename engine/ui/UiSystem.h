#pragma once
// The runtime's UI service: the screen the canvases fill, the input the event system reads, the enabled
// canvases, raycasters and event systems, and the canvas update that sizes root canvases and rebuilds
// marked layouts.
//
//   engine::InputSystem::AddTo(runtime);                     // first: the UI reads the frame's input
//   UiSystem& ui = UiSystem::Ensure(runtime);                // added on first use by any UI component
//   const Vector2 screen = ui.ScreenSize();                  // the render surface, in pixels
//
// Stages: at the input stage it sizes the root canvases and lets the current event system process the
// frame's input (so the engine's InputSystem must come before it); after the after-frame steps it runs
// the canvas update (scalers, root canvas rectangles, marked layouts). The screen is the render surface
// cameras draw into; its density comes from the installed device (0, unknown, without one). Components
// register themselves while enabled; nothing here owns them. The runtime owns the system. Main thread
// only.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/FrameStage.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Runtime;
class SceneObject;
} // namespace engine

namespace engine::ui {

class Canvas;
class EventSystem;
class GraphicRaycaster;
class PointerInput;
class RectTransform;

class UiSystem : public ISystem {
public:
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The runtime's UI system, added at the input and after-frame stages on first use.
    static UiSystem& Ensure(Runtime& a_runtime);
    // The system of the runtime an object lives in; null for templates.
    [[nodiscard]] static UiSystem* Of(const SceneObject& a_object);

    void Run(FrameStage a_stage) override;

    // The screen, in pixels, and its dots per inch (0 when unknown).
    [[nodiscard]] static Vector2 ScreenSize();
    [[nodiscard]] static float ScreenDpi();

    // Input; throws std::invalid_argument for a null input.
    [[nodiscard]] PointerInput& Input() const noexcept { return *m_input; }
    void SetInput(std::unique_ptr<PointerInput> a_input);

    // Canvas update: root canvas scaling and rectangles, then the marked layouts. Runs by itself after
    // the after-frame steps; Canvas::ForceUpdateCanvases runs it at once.
    void UpdateCanvases();
    void UpdateRootCanvases();
    void MarkLayoutRoot(RectTransform& a_root);

    // Registries, kept by the components themselves while enabled.
    void Register(Canvas& a_canvas);
    void Unregister(const Canvas& a_canvas);
    [[nodiscard]] std::span<Canvas* const> Canvases() const noexcept { return m_canvases; }
    void Register(GraphicRaycaster& a_raycaster);
    void Unregister(const GraphicRaycaster& a_raycaster);
    [[nodiscard]] std::span<GraphicRaycaster* const> Raycasters() const noexcept { return m_raycasters; }
    void Register(EventSystem& a_eventSystem);
    void Unregister(const EventSystem& a_eventSystem);
    // The first enabled event system; null when there is none.
    [[nodiscard]] EventSystem* CurrentEventSystem() const noexcept;
    void SetCurrentEventSystem(EventSystem& a_eventSystem);

private:
    void RebuildMarkedLayouts();

    std::unique_ptr<PointerInput> m_input;
    std::vector<Canvas*> m_canvases{};
    std::vector<GraphicRaycaster*> m_raycasters{};
    std::vector<EventSystem*> m_eventSystems{};
    std::vector<Ref<RectTransform>> m_markedLayouts{};
    std::vector<Ref<RectTransform>> m_rebuilding{};
};

} // namespace engine::ui
