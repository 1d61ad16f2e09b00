#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/RectTransform.h"

namespace uiextensions {

// A horizontal paged scroll view: the children of its content are its pages, one shown at a time.
//
//   snap.NextScreen();             // the page after the current one; nothing on the last page
//
// The pages are shown by activation: the current page is active and the others are not. Main thread only.
class HorizontalScrollSnap final : public engine::CopyableComponent<HorizontalScrollSnap> {
public:
    HorizontalScrollSnap() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_content", &HorizontalScrollSnap::m_content),
                                       Field("m_startingScreen", &HorizontalScrollSnap::m_startingScreen));
    }

    [[nodiscard]] std::size_t CurrentPage() const noexcept { return m_currentPage; }
    [[nodiscard]] std::size_t PageCount() const;
    void NextScreen();
    void GoToScreen(std::size_t a_page);

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::ui::RectTransform> m_content;
    int m_startingScreen{};
    std::size_t m_currentPage{};
};

// Registers the package's components for templates.
void RegisterUiExtensionsComponents();

} // namespace uiextensions
