#pragma once

#include <optional>

#include "engine/core/FieldKind.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "store/items/StoreCatalogueTypes.h"
#include "store/items/subcategories/StoreScrollerSubcategoryEntry.h"

namespace store {

class StoreViewModel;

// The store's row of sub-category tabs below the category buttons: filled from the model's list, a marker
// that slides under the sub-category on show, arrows that scroll the row to either end, faded borders
// while more than three tabs share the row, and the scrolling part of the first-visits tutorial.
//
//   bar.Initialize(model, canvasScaler);
//   model.SubcategoryEntries().Subscribe(…ChangeSubcategoryEntries…);
//   bar.MoveSubcategory(1.0f);             // to the right end in 0.25 s
//
// A plain object of the store screen, whose template sets its references; a copy takes the template
// settings only. Tabs are pooled and never destroyed while the screen lives; a picture that arrives for
// a tab reused meanwhile is dropped. Main thread only.
class StoreSubCategoryBar {
public:
    static constexpr float SCROLL_SECONDS{0.25f};
    static constexpr float MARKER_SECONDS{0.15f};
    // More tabs than this fade the row's borders.
    static constexpr std::size_t VISIBLE_TABS{3};

    StoreSubCategoryBar() = default;
    StoreSubCategoryBar(const StoreSubCategoryBar& a_other);
    ~StoreSubCategoryBar();
    StoreSubCategoryBar& operator=(const StoreSubCategoryBar&) = delete;

    // Keeps both, hides the tab template and the borders and binds the arrows.
    void Initialize(StoreViewModel& a_model, engine::ui::CanvasScaler* a_canvasScaler);

    // Listeners of the model
    // No list shows the spinner alone; a list shows one tab per sub-category.
    void ChangeSubcategoryEntries(const std::optional<SubcategoryList>& a_list);
    // Slides the marker under the sub-category's tab.
    void OnSubcategoryChanged(const SubcategoryRef& a_subcategory);

    // Every frame, while the borders are active.
    void SetSubcategoryScrollerBorderOpacity();

    // Scrolling: nothing while a scroll runs or when the row is there already.
    void MoveSubcategory(float a_target);
    void ScrollBarTutorial(float a_target, float a_duration);

    [[nodiscard]] engine::Transform* TutorialInitPoint() const;
    [[nodiscard]] engine::Transform* TutorialEndPoint() const;
    [[nodiscard]] bool FadeBorderActive() const;
    void FadeBorderActive(bool a_active);
    // The canvas scaler's reference resolution over the screen size, per axis; (1, 1) without one.
    [[nodiscard]] engine::Vector2 ScreenScale() const;
    [[nodiscard]] bool Scrolling() const noexcept { return m_scrolling; }
    [[nodiscard]] const std::vector<engine::Ref<StoreScrollerSubcategoryEntry>>& Tabs() const noexcept {
        return m_scrollerSubcategoryPool;
    }

    // References set in the template
    engine::Ref<StoreScrollerSubcategoryEntry> m_subcategoryEntryBase{};
    engine::Ref<engine::ui::CanvasGroup> m_fadeBorderLeft{};
    engine::Ref<engine::ui::CanvasGroup> m_fadeBorderRight{};
    engine::Ref<engine::ui::Scrollbar> m_SCscrollBar{};
    engine::Ref<engine::SceneObject> m_subcategoryScrollerLoadingImage{};
    engine::Ref<engine::ui::RectTransform> m_marker{};
    engine::Ref<engine::ui::Button> m_SCarrowLeft{};
    engine::Ref<engine::ui::Button> m_SCarrowRight{};
    engine::Ref<engine::SceneObject> m_tutorialInitPoint{};
    engine::Ref<engine::SceneObject> m_tutorialEndPoint{};

private:
    void Scroll(float a_target, float a_duration);
    void LoadPicture(StoreScrollerSubcategoryEntry& a_tab, const SubcategoryRef& a_subcategory);
    [[nodiscard]] StoreViewModel& Model() const;

    bool m_scrolling{};
    std::vector<engine::Ref<StoreScrollerSubcategoryEntry>> m_scrollerSubcategoryPool{};
    engine::Ref<StoreScrollerSubcategoryEntry> m_sssFirstEntry{};
    engine::Ref<StoreScrollerSubcategoryEntry> m_ssSlastEntry{};
    StoreViewModel* m_model{};
    engine::Ref<engine::ui::CanvasScaler> m_canvasScaler{};
    engine::tween::Tween m_scrollTween{};
    engine::tween::Tween m_markerTween{};
    engine::Lifetime m_lifetime{};
};

} // namespace store

// Templates give the bar as one record of its references, each member optional.
template <> struct engine::FieldKind<store::StoreSubCategoryBar> {
    static void Read(const Json& a_json, store::StoreSubCategoryBar& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(store::StoreSubCategoryBar& a_value, const CloneContext& a_context);
};
