/*
 * Keeps its own list of entries and shows the one at m_currentPage. OnCreate fills the list from
 * the content's children, and OnFirstRun applies the starting page. Show changes the page
 * silently, while MoveTo also raises the event; a drag previews pages through Show and settles
 * through MoveTo when it ends.
 */
#include "platform/uiextensions/VerticalScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace uiextensions {

// Entries, current page and drag state are not copied; OnCreate builds the list from the copy's
// own content.
VerticalScrollSnap::VerticalScrollSnap(const VerticalScrollSnap& a_other)
    : CopyableComponent(a_other), m_content(a_other.m_content), m_startingScreen(a_other.m_startingScreen),
      m_pageSize(a_other.m_pageSize) {}

void VerticalScrollSnap::OnCreate() {
    // Entries placed in the template are the first pages.
    m_entries.clear();
    if (engine::ui::RectTransform* content = m_content.Get())
        for (std::size_t index = 0; index < content->Object().ChildCount(); ++index)
            m_entries.emplace_back(content->Object().GetChild(index));
    Show(0);
}

void VerticalScrollSnap::OnFirstRun() {
    // A starting page outside the list shows the nearest end, as the wheel does with any value.
    if (m_entries.empty()) return;
    // With 5 entries, -3 gives page 0 and 9 gives page 4.
    Show(std::min(static_cast<std::size_t>(std::max(0, m_startingScreen)), m_entries.size() - 1));
}

void VerticalScrollSnap::AddChild(engine::SceneObject& a_entry) {
    if (engine::ui::RectTransform* content = m_content.Get())
        a_entry.SetParent(&content->Object(), engine::WorldPositionStays::No);
    m_entries.emplace_back(a_entry);
    // A new entry is active only if it lands on the current page, as the first one in an empty
    // list does.
    a_entry.SetActive(m_entries.size() - 1 == m_currentPage);
}

engine::SceneObject* VerticalScrollSnap::RemoveChild(std::size_t a_index) {
    if (a_index >= m_entries.size()) return nullptr;
    engine::SceneObject* entry = m_entries[a_index].Get();
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(a_index));
    if (entry != nullptr) entry->SetParent(nullptr);
    if (m_entries.empty()) return entry;
    // With 5 entries and page 4 current, a removal moves to page 3 and raises the event. With page
    // 2 current, removing entry 0 keeps the index at 2, so the next entry appears without an
    // event.
    if (m_currentPage >= m_entries.size())
        MoveTo(m_entries.size() - 1);
    else
        Show(m_currentPage);
    return entry;
}

engine::SceneObject* VerticalScrollSnap::Entry(std::size_t a_index) const {
    return a_index < m_entries.size() ? m_entries[a_index].Get() : nullptr;
}

void VerticalScrollSnap::ChangePage(std::size_t a_page) {
    if (a_page >= m_entries.size()) return;
    MoveTo(a_page);
}

void VerticalScrollSnap::MoveTo(std::size_t a_page) {
    // Compared first, because Show overwrites m_currentPage.
    const bool changed = a_page != m_currentPage;
    Show(a_page);
    if (changed) m_pageChanged.Raise(m_currentPage);
}

void VerticalScrollSnap::Show(std::size_t a_page) {
    m_currentPage = a_page;
    for (std::size_t index = 0; index < m_entries.size(); ++index)
        if (engine::SceneObject* entry = m_entries[index].Get()) entry->SetActive(index == m_currentPage);
}

void VerticalScrollSnap::OnBeginDrag(engine::ui::PointerEventData& /*a_data*/) {
    m_dragStartPage = m_currentPage;
    m_dragged = 0.0f;
}

void VerticalScrollSnap::OnDrag(engine::ui::PointerEventData& a_data) {
    // Pushing the wheel up brings the later entries into view.
    m_dragged += a_data.m_delta.y;
    if (!m_entries.empty()) Show(DraggedPage());
}

void VerticalScrollSnap::OnEndDrag(engine::ui::PointerEventData& /*a_data*/) {
    if (m_entries.empty()) return;
    const std::size_t page = DraggedPage();
    // The previews have already moved the current page; restoring the start lets MoveTo raise one
    // event for the whole drag, or none if it ends where it began.
    m_currentPage = m_dragStartPage;
    MoveTo(page);
}

// Needs at least one entry, or the clamp's upper bound would be -1; both callers check. With a
// page size of 100 and a start at page 2, dragging 160 rounds to 2 pages and gives page 4, while
// -260 rounds to -3 and is clamped to page 0.
std::size_t VerticalScrollSnap::DraggedPage() const {
    const float size = m_pageSize > 0.0f ? m_pageSize : DEFAULT_PAGE_SIZE;
    const long long moved = std::lround(m_dragged / size);
    const long long last = static_cast<long long>(m_entries.size()) - 1;
    return static_cast<std::size_t>(std::clamp(static_cast<long long>(m_dragStartPage) + moved, 0LL, last));
}

} // namespace uiextensions
