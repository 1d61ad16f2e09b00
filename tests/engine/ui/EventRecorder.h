#pragma once
// A test component that writes every pointer and drag event it handles into a shared list, as
// "Name.Event", so that tests can check what arrived where and in which order.
//
//   std::vector<std::string> events;
//   box.AddComponent<EventRecorder>(events);
//   Tap(centre);   // events: {"Box.PointerDown", "Box.PointerUp", "Box.PointerClick"}

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui::test {

class EventRecorder : public CopyableComponent<EventRecorder, UiBehaviour>,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IInitializePotentialDragHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IDropHandler {
public:
    explicit EventRecorder(std::vector<std::string>& a_events) : m_events(&a_events) {}

    void OnPointerEnter(PointerEventData&) override { Record("PointerEnter"); }
    void OnPointerExit(PointerEventData&) override { Record("PointerExit"); }
    void OnPointerDown(PointerEventData&) override { Record("PointerDown"); }
    void OnPointerUp(PointerEventData&) override { Record("PointerUp"); }
    void OnPointerClick(PointerEventData&) override { Record("PointerClick"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Record("InitializePotentialDrag"); }
    void OnBeginDrag(PointerEventData&) override { Record("BeginDrag"); }
    void OnDrag(PointerEventData& a_data) override {
        Record("Drag(" + std::to_string(static_cast<int>(a_data.m_delta.x)) + ")");
    }
    void OnEndDrag(PointerEventData&) override { Record("EndDrag"); }
    void OnDrop(PointerEventData&) override { Record("Drop"); }

private:
    void Record(const std::string& a_event) { m_events->push_back(Object().Name() + "." + a_event); }

    std::vector<std::string>* m_events;
};

} // namespace engine::ui::test
