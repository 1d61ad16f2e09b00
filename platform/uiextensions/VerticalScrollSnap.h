#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class SceneObject;
}

namespace uiextensions {

// A vertical snapping wheel: the entries under its content are its pages, one of them current. A vertical
// drag on the wheel moves one page per page size dragged, rounded, and snaps there when it ends.
//
//   wheel.SetStartingScreen(6);                    // before the wheel's first frame
//   wheel.AddChild(entry);                         // at the end
//   engine::SceneObject* gone = wheel.RemoveChild(30);   // detached; the caller destroys it
//   wheel.ChangePage(29);                          // at once; a page outside the list is ignored
//   wheel.OnSelectionPageChangedEvent().Add(Delegate<std::size_t>::Bind<&Picker::OnPage>(picker));
//
// The current page is shown and the others are hidden. Removing entries up to the current page moves it
// onto the new last page. The page-changed event is raised for every change of the current page, by
// ChangePage, a drag or a removal, never for the starting page. Main thread only.
class VerticalScrollSnap final : public engine::CopyableComponent<VerticalScrollSnap>,
                                 public engine::ui::IBeginDragHandler,
                                 public engine::ui::IDragHandler,
                                 public engine::ui::IEndDragHandler {
public:
    static constexpr float DEFAULT_PAGE_SIZE{100.0f};

    VerticalScrollSnap() = default;
    // A copy is a new wheel: the settings and the entries of the template, no listeners.
    VerticalScrollSnap(const VerticalScrollSnap& a_other);

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = VerticalScrollSnap;
        return engine::json::FieldList(Field("m_content", &Self::m_content),
                                       Field("StartingScreen", &Self::m_startingScreen),
                                       Field("PageSize", &Self::m_pageSize));
    }

    // Entries
    void AddChild(engine::SceneObject& a_entry);
    // The entry at the index, taken off the wheel; null outside the list.
    [[nodiscard]] engine::SceneObject* RemoveChild(std::size_t a_index);
    [[nodiscard]] std::size_t ChildObjectsCount() const noexcept { return m_entries.size(); }
    [[nodiscard]] engine::SceneObject* Entry(std::size_t a_index) const;

    // Pages
    [[nodiscard]] std::size_t CurrentPage() const noexcept { return m_currentPage; }
    void ChangePage(std::size_t a_page);
    [[nodiscard]] int StartingScreen() const noexcept { return m_startingScreen; }
    void SetStartingScreen(int a_page) noexcept { m_startingScreen = a_page; }
    [[nodiscard]] engine::EventSink<std::size_t> OnSelectionPageChangedEvent() noexcept { return m_pageChanged.Sink(); }

    // Dragging
    void OnBeginDrag(engine::ui::PointerEventData& a_data) override;
    void OnDrag(engine::ui::PointerEventData& a_data) override;
    void OnEndDrag(engine::ui::PointerEventData& a_data) override;

protected:
    void OnCreate() override;
    void OnFirstRun() override;

private:
    // Makes the page current without an event and shows it alone.
    void Show(std::size_t a_page);
    void MoveTo(std::size_t a_page);
    [[nodiscard]] std::size_t DraggedPage() const;

    engine::Ref<engine::ui::RectTransform> m_content;
    int m_startingScreen{};
    float m_pageSize{DEFAULT_PAGE_SIZE};
    std::vector<engine::Ref<engine::SceneObject>> m_entries{};
    std::size_t m_currentPage{};
    std::size_t m_dragStartPage{};
    float m_dragged{};
    engine::Event<std::size_t> m_pageChanged;
};

} // namespace uiextensions
