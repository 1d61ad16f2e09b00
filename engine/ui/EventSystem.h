#pragma once
// The UI event system: the current one takes the frame's pointer, typed text and keys, finds what lies
// under the pointer and sends the UI events to it; it also keeps the selected object and the drag
// threshold.
//
//   CreateObject("EventSystem").AddComponent<EventSystem>();      // the first enabled one is current
//   EventSystem::Current()->SetSelectedGameObject(&nameField);
//   pointer.Tap(centre); runtime.Step();                             // down, up and click at centre
//
// Each frame, at the input stage: the selected object hears UpdateSelected; unless that used the event,
// Return sends Submit and Escape Cancel to it; then the pointer is processed (see PointerInputModule).
// Selecting an object deselects the last one first; a selection made from a Select or Deselect handler
// is refused with an error. Disabling the event system sends exits to what the pointer hovers and
// clears the selection. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class BaseEventData;
class PointerEventData;
class PointerInput;
class PointerInputModule;

class EventSystem : public CopyableComponent<EventSystem, UiBehaviour> {
public:
    static constexpr int kDefaultDragThreshold = 10;

    EventSystem();
    // A copy takes the settings only: the pointer and the selection belong to the original.
    EventSystem(const EventSystem& a_other);
    ~EventSystem() override;

    // The current event system of the current runtime, or null.
    [[nodiscard]] static EventSystem* Current();
    void MakeCurrent();

    // Selection.
    [[nodiscard]] SceneObject* CurrentSelectedGameObject() const noexcept { return m_selected.Get(); }
    void SetSelectedGameObject(SceneObject* a_selected);
    void SetSelectedGameObject(SceneObject* a_selected, BaseEventData& a_data);

    // Settings.
    // Pixels the pointer must move from where it went down before a drag begins.
    [[nodiscard]] int PixelDragThreshold() const noexcept { return m_dragThreshold; }
    // Throws std::invalid_argument for a negative threshold.
    void SetPixelDragThreshold(int a_pixels);
    [[nodiscard]] bool SendNavigationEvents() const noexcept { return m_sendNavigationEvents; }
    void SetSendNavigationEvents(bool a_send) { m_sendNavigationEvents = a_send; }

    // Queries.
    // The hits under a screen point, topmost first; a_results is cleared first and reused.
    void RaycastAll(Vector2 a_screenPoint, std::vector<RaycastResult>& a_results) const;
    // True when the pointer is over a UI graphic.
    [[nodiscard]] bool IsPointerOverGameObject() const;
    [[nodiscard]] const PointerEventData& Pointer() const;
    // The input being processed this frame, null outside Process.
    [[nodiscard]] PointerInput* ProcessingInput() const noexcept { return m_processing; }

    // Engine: one frame of input, run by the UI system.
    void Process(PointerInput& a_input);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<PointerInputModule> m_module;
    Ref<SceneObject> m_selected{};
    PointerInput* m_processing{};
    int m_dragThreshold{kDefaultDragThreshold};
    bool m_sendNavigationEvents{true};
    bool m_selectionGuard{};
};

} // namespace engine::ui
