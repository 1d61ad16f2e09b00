/*
 * Pages through the content's children by switching their active state, and registers both scroll
 * components by name. The children are counted afresh on each call.
 */
#include "platform/uiextensions/HorizontalScrollSnap.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "platform/uiextensions/VerticalScrollSnap.h"

namespace uiextensions {

// A negative starting page becomes 0 before the cast, which would turn -1 into a huge index.
void HorizontalScrollSnap::OnCreate() {
    GoToScreen(static_cast<std::size_t>(std::max(0, m_startingScreen)));
}

std::size_t HorizontalScrollSnap::PageCount() const {
    const engine::ui::RectTransform* content = m_content.Get();
    return content != nullptr ? content->Object().ChildCount() : 0;
}

void HorizontalScrollSnap::NextScreen() {
    // Adding on the left avoids PageCount() - 1, which would wrap around with no pages.
    if (m_currentPage + 1 < PageCount()) GoToScreen(m_currentPage + 1);
}

void HorizontalScrollSnap::GoToScreen(std::size_t a_page) {
    const std::size_t pages = PageCount();
    // Also covers missing content, so the Get() below is not null.
    if (pages == 0) return;
    m_currentPage = std::min(a_page, pages - 1);
    engine::SceneObject& content = m_content.Get()->Object();
    for (std::size_t index = 0; index < pages; ++index)
        content.GetChild(index).SetActive(index == m_currentPage);
}

void RegisterUiExtensionsComponents() {
    engine::ComponentRegistry::Register<HorizontalScrollSnap>("HorizontalScrollSnap");
    engine::ComponentRegistry::Register<VerticalScrollSnap>("VerticalScrollSnap");
}

} // namespace uiextensions
