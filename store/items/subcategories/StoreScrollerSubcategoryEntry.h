#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/dto/store/StoreSubcategory.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "store/items/StoreCatalogueTypes.h"

namespace engine {
class Sprite;
}

namespace store {

// One tab of the store's sub-category bar: the sub-category's name and picture, a spinner until the
// picture arrives, and a width of the row's viewport by how many tabs share it.
//
//   tab.Initialize(name, StoreScrollerSubcategoryEntry::WidthType::Third, subcategory, [this, subcategory] { … });
//   tab.SetImage(sprite);                  // the picture, the spinner hidden
//
// Tabs are pooled by the bar and reused; main thread only.
class StoreScrollerSubcategoryEntry final : public engine::CopyableComponent<StoreScrollerSubcategoryEntry> {
public:
    enum class WidthType { Full = 0, Half = 1, Third = 2 };

    StoreScrollerSubcategoryEntry() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = StoreScrollerSubcategoryEntry;
        return engine::json::FieldList(
            Field("m_layoutElement", &Self::m_layoutElement), Field("m_viewport", &Self::m_viewport),
            Field("m_rectTransform", &Self::m_rectTransform), Field("m_image", &Self::m_image),
            Field("m_text", &Self::m_text), Field("m_button", &Self::m_button),
            Field("m_loadingSpinner", &Self::m_loadingSpinner));
    }

    // The tab's text, sub-category and width; a_onPress becomes its one click action. The picture is
    // cleared and the spinner shown.
    void Initialize(const std::string& a_text, WidthType a_widthType, SubcategoryRef a_subcategory,
                    std::function<void()> a_onPress);
    void SetImage(std::shared_ptr<engine::Sprite> a_sprite);

    [[nodiscard]] engine::ui::RectTransform* RectTransform() const { return m_rectTransform.Get(); }
    [[nodiscard]] const SubcategoryRef& DTO() const noexcept { return m_dto; }
    void SetDTO(SubcategoryRef a_subcategory) { m_dto = std::move(a_subcategory); }
    [[nodiscard]] WidthType Width() const noexcept { return m_widthType; }
    [[nodiscard]] engine::ui::Button* Button() const { return m_button.Get(); }

    // The share of the viewport's width a tab of the type takes; another value throws std::out_of_range.
    [[nodiscard]] static float WidthFactor(WidthType a_widthType);

protected:
    void OnAfterFrame() override;

private:
    engine::Ref<engine::ui::LayoutElement> m_layoutElement;
    engine::Ref<engine::ui::RectTransform> m_viewport;
    engine::Ref<engine::ui::RectTransform> m_rectTransform;
    engine::Ref<engine::ui::Image> m_image;
    engine::Ref<engine::ui::Label> m_text;
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::SceneObject> m_loadingSpinner;
    SubcategoryRef m_dto{};
    WidthType m_widthType{WidthType::Full};
};

} // namespace store
