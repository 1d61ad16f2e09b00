/*
 * Fills one tab of the row and keeps its width in step with the viewport. Initialize puts the tab
 * in its waiting state, picture off and spinner on, and SetImage reverses that when a sprite comes
 * in. The width type is only stored at that point; OnAfterFrame turns it into a minimum width, so
 * a resized viewport is followed without another call.
 */
#include "store/items/subcategories/StoreScrollerSubcategoryEntry.h"

#include <stdexcept>
#include <utility>

namespace store {

void StoreScrollerSubcategoryEntry::Initialize(const std::string& a_text, WidthType a_widthType,
                                               SubcategoryRef a_subcategory, std::function<void()> a_onPress) {
    if (engine::ui::Label* text = m_text.Get()) text->SetText(a_text);
    m_dto = std::move(a_subcategory);
    m_widthType = a_widthType;
    if (engine::ui::Button* button = m_button.Get()) {
        // A reused tab still carries the click of its previous sub-category; left in place, one
        // press would run both actions.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(GetLifetime(), std::move(a_onPress));
    }
    if (engine::ui::Image* image = m_image.Get()) {
        image->SetSprite(nullptr);
        image->SetEnabled(false);
    }
    if (engine::SceneObject* spinner = m_loadingSpinner.Get()) spinner->SetActive(true);
}

void StoreScrollerSubcategoryEntry::SetImage(std::shared_ptr<engine::Sprite> a_sprite) {
    if (engine::ui::Image* image = m_image.Get()) {
        image->SetSprite(std::move(a_sprite));
        image->SetEnabled(true);
    }
    if (engine::SceneObject* spinner = m_loadingSpinner.Get()) spinner->SetActive(false);
}

float StoreScrollerSubcategoryEntry::WidthFactor(WidthType a_widthType) {
    switch (a_widthType) {
    case WidthType::Full:
        return 1.0f;
    case WidthType::Half:
        return 0.5f;
    case WidthType::Third:
        return 0.33333334f;
    default:
        throw std::out_of_range("a_widthType");
    }
}

void StoreScrollerSubcategoryEntry::OnAfterFrame() {
    engine::ui::LayoutElement* layout = m_layoutElement.Get();
    const engine::ui::RectTransform* viewport = m_viewport.Get();
    if (layout == nullptr || viewport == nullptr) return;
    // A Half tab in a viewport 600 wide gets a minimum width of 300.
    const float width = viewport->GetRect().width * WidthFactor(m_widthType);
    // Only a change dirties the row's layout.
    if (layout->MinWidth() != width) layout->SetMinWidth(width);
}

} // namespace store
