#pragma once
// Listeners for UI events on one object, set up in code or in a template: a callback per event kind.
//
//   EventTrigger& trigger = button.AddComponent<EventTrigger>();
//   trigger.AddEntry(EventTriggerType::BeginDrag).AddListener(view.GetLifetime(), [&](BaseEventData&) { Lock(); });
//   trigger.AddEntry(EventTriggerType::EndDrag).AddListener(view.GetLifetime(), [&](BaseEventData&) { Unlock(); });
//
// The trigger handles every UI event, as the engine's does: an object with a trigger catches drags,
// scrolls and clicks itself, so they no longer bubble past it to a parent (a scroll view behind a
// button with a trigger does not scroll). Entries run in the order added; several entries may share a
// kind. A copy has the same entries with no listeners. Main thread only.

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel,
};

class EventTrigger : public CopyableComponent<EventTrigger, UiBehaviour>,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    struct Entry {
        EventTriggerType m_eventId{};
        UiEvent<BaseEventData&> m_callback{};
    };

    EventTrigger() = default;
    EventTrigger(const EventTrigger& a_other);

    // A new entry for the kind; add listeners to the event it answers.
    UiEvent<BaseEventData&>& AddEntry(EventTriggerType a_eventId);
    [[nodiscard]] std::size_t EntryCount() const noexcept { return m_entries.size(); }
    [[nodiscard]] const Entry& GetEntry(std::size_t a_index) const { return *m_entries.at(a_index); }

    void OnPointerEnter(PointerEventData& a_data) override { Run(EventTriggerType::PointerEnter, a_data); }
    void OnPointerExit(PointerEventData& a_data) override { Run(EventTriggerType::PointerExit, a_data); }
    void OnPointerDown(PointerEventData& a_data) override { Run(EventTriggerType::PointerDown, a_data); }
    void OnPointerUp(PointerEventData& a_data) override { Run(EventTriggerType::PointerUp, a_data); }
    void OnPointerClick(PointerEventData& a_data) override { Run(EventTriggerType::PointerClick, a_data); }
    void OnInitializePotentialDrag(PointerEventData& a_data) override {
        Run(EventTriggerType::InitializePotentialDrag, a_data);
    }
    void OnBeginDrag(PointerEventData& a_data) override { Run(EventTriggerType::BeginDrag, a_data); }
    void OnDrag(PointerEventData& a_data) override { Run(EventTriggerType::Drag, a_data); }
    void OnEndDrag(PointerEventData& a_data) override { Run(EventTriggerType::EndDrag, a_data); }
    void OnDrop(PointerEventData& a_data) override { Run(EventTriggerType::Drop, a_data); }
    void OnScroll(PointerEventData& a_data) override { Run(EventTriggerType::Scroll, a_data); }
    void OnUpdateSelected(BaseEventData& a_data) override { Run(EventTriggerType::UpdateSelected, a_data); }
    void OnSelect(BaseEventData& a_data) override { Run(EventTriggerType::Select, a_data); }
    void OnDeselect(BaseEventData& a_data) override { Run(EventTriggerType::Deselect, a_data); }
    void OnSubmit(BaseEventData& a_data) override { Run(EventTriggerType::Submit, a_data); }
    void OnCancel(BaseEventData& a_data) override { Run(EventTriggerType::Cancel, a_data); }

private:
    void Run(EventTriggerType a_eventId, BaseEventData& a_data);

    // Entries live on the heap so that a listener may add entries while its own runs.
    std::vector<std::unique_ptr<Entry>> m_entries{};
};

} // namespace engine::ui

// The names templates give these values by.
template <> struct engine::EnumNames<engine::ui::EventTriggerType> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::EventTriggerType>, 16> VALUES{
        {{"PointerEnter", engine::ui::EventTriggerType::PointerEnter},
         {"PointerExit", engine::ui::EventTriggerType::PointerExit},
         {"PointerDown", engine::ui::EventTriggerType::PointerDown},
         {"PointerUp", engine::ui::EventTriggerType::PointerUp},
         {"PointerClick", engine::ui::EventTriggerType::PointerClick},
         {"Drag", engine::ui::EventTriggerType::Drag},
         {"Drop", engine::ui::EventTriggerType::Drop},
         {"Scroll", engine::ui::EventTriggerType::Scroll},
         {"UpdateSelected", engine::ui::EventTriggerType::UpdateSelected},
         {"Select", engine::ui::EventTriggerType::Select},
         {"Deselect", engine::ui::EventTriggerType::Deselect},
         {"InitializePotentialDrag", engine::ui::EventTriggerType::InitializePotentialDrag},
         {"BeginDrag", engine::ui::EventTriggerType::BeginDrag},
         {"EndDrag", engine::ui::EventTriggerType::EndDrag},
         {"Submit", engine::ui::EventTriggerType::Submit},
         {"Cancel", engine::ui::EventTriggerType::Cancel}}};
};
