/*
 * Turns the model's sub-category list into a row of pooled tabs and animates a marker and a
 * scrollbar over them. Initialize has to run before a list with entries is shown, because picture
 * loading and tab clicks go through the stored model. Each new list hides the pool, refills it,
 * requests the pictures and then decides whether the borders show; the later fading relies on the
 * first and last tab picked at that step. Callbacks that capture the bar are bound to its
 * lifetime, while tweens and picture loads look their UI objects up again on use.
 */
#include "store/items/subcategories/StoreSubCategoryBar.h"

#include <memory>
#include <string>
#include <utility>

#include "backend/dto/store/ItemNomenclature.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TweenEngine.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/ui/ReferenceRecordKind.h"
#include "services/assetbundles/AssetBundleRequest.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "store/items/StoreViewModel.h"
#include "tapgame/frame/Pooling.h"

namespace store {
namespace {

using services::ItemNomenclature;
using WidthType = StoreScrollerSubcategoryEntry::WidthType;

// From three tabs on the share stays at a third, so five tabs take 5/3 of the viewport and the row
// has to scroll. Zero also gives Third, which has no effect because an empty list fills no tab.
WidthType WidthFor(std::size_t a_count) {
    if (a_count == 1) return WidthType::Full;
    if (a_count == 2) return WidthType::Half;
    return WidthType::Third;
}

void SetActive(const engine::Ref<engine::ui::CanvasGroup>& a_border, bool a_active) {
    if (engine::ui::CanvasGroup* border = a_border.Get()) border->Object().SetActive(a_active);
}

} // namespace

// The pool, the tweens, the lifetime and the model pointer start out fresh, so two bars do not
// share tabs and a copy needs its own Initialize. A new template reference has to be added to this
// list by hand, or copies lose it.
StoreSubCategoryBar::StoreSubCategoryBar(const StoreSubCategoryBar& a_other)
    : m_subcategoryEntryBase(a_other.m_subcategoryEntryBase), m_fadeBorderLeft(a_other.m_fadeBorderLeft),
      m_fadeBorderRight(a_other.m_fadeBorderRight), m_SCscrollBar(a_other.m_SCscrollBar),
      m_subcategoryScrollerLoadingImage(a_other.m_subcategoryScrollerLoadingImage), m_marker(a_other.m_marker),
      m_SCarrowLeft(a_other.m_SCarrowLeft), m_SCarrowRight(a_other.m_SCarrowRight),
      m_tutorialInitPoint(a_other.m_tutorialInitPoint), m_tutorialEndPoint(a_other.m_tutorialEndPoint) {}

// Killing happens in the body, while the members still exist: the kill callback of the scroll
// writes m_scrolling.
StoreSubCategoryBar::~StoreSubCategoryBar() {
    m_scrollTween.Kill();
    m_markerTween.Kill();
}

void StoreSubCategoryBar::Initialize(StoreViewModel& a_model, engine::ui::CanvasScaler* a_canvasScaler) {
    // Kept as a plain pointer without ownership, so the model has to stay alive for as long as
    // tabs can be clicked or lists set.
    m_model = &a_model;
    m_canvasScaler = engine::Ref<engine::ui::CanvasScaler>(a_canvasScaler);
    if (StoreScrollerSubcategoryEntry* base = m_subcategoryEntryBase.Get()) base->Object().SetActive(false);
    SetActive(m_fadeBorderLeft, false);
    SetActive(m_fadeBorderRight, false);
    // The arrows pass the two ends of the scrollbar's range, 0 and 1, so one press travels the
    // whole row and not just one tab.
    if (engine::ui::Button* left = m_SCarrowLeft.Get())
        left->OnClick().AddListener(m_lifetime, [this] { MoveSubcategory(0.0f); });
    if (engine::ui::Button* right = m_SCarrowRight.Get())
        right->OnClick().AddListener(m_lifetime, [this] { MoveSubcategory(1.0f); });
}

StoreViewModel& StoreSubCategoryBar::Model() const {
    if (m_model == nullptr) throw std::logic_error("StoreSubCategoryBar: used before Initialize");
    return *m_model;
}

// Filling the row ---------------------------------------------------------------------------------------------

void StoreSubCategoryBar::ChangeSubcategoryEntries(const std::optional<SubcategoryList>& a_list) {
    // No value means the list is not there yet, which differs from an empty list: that one hides
    // the spinner as well and leaves the row blank.
    if (!a_list) {
        for (const engine::Ref<StoreScrollerSubcategoryEntry>& tab : m_scrollerSubcategoryPool)
            if (tab) tab->Object().SetActive(false);
        if (engine::SceneObject* spinner = m_subcategoryScrollerLoadingImage.Get()) spinner->SetActive(true);
        return;
    }
    if (engine::SceneObject* spinner = m_subcategoryScrollerLoadingImage.Get()) spinner->SetActive(false);
    const StoreScrollerSubcategoryEntry* base = m_subcategoryEntryBase.Get();
    if (base == nullptr) {
        engine::Log::Error("StoreSubCategoryBar: no tab template is set; the sub-categories cannot be shown");
        return;
    }
    // Every tab is free again, so that a list set twice in a row reuses the same tabs in pool order.
    for (const engine::Ref<StoreScrollerSubcategoryEntry>& tab : m_scrollerSubcategoryPool)
        if (tab) tab->Object().SetActive(false);
    // One width serves the whole list, so it is worked out once from the list's size before the
    // tabs are filled.
    const WidthType width = WidthFor(a_list->size());
    for (const SubcategoryRef& subcategory : *a_list) {
        if (!subcategory) continue;
        StoreScrollerSubcategoryEntry& tab = tapgame::Pooling::GetFromPool(m_scrollerSubcategoryPool, *base);
        // Hidden tabs count as free, so this one is shown before the next is taken from the pool.
        tab.Object().SetActive(true);
        tab.Initialize(frame::ZVKLocalizationService::GetTextByKey(ItemNomenclature::GetSubcategoryName(*subcategory)),
                       width, subcategory, engine::BindToLifetime(m_lifetime, [this, subcategory] {
                           Model().ChangeSubcategoryFromView(subcategory);
                       }));
        // Comes after Initialize, which stores the sub-category that the picture callback compares
        // and also clears the picture; in the other order a picture delivered at once would be
        // refused or wiped.
        LoadPicture(tab, subcategory);
    }
    // Runs last because it looks for the last active tab, which is known only once the row is
    // filled. Three tabs fit exactly and leave the borders off; a fourth turns them on.
    FadeBorderActive(a_list->size() > VISIBLE_TABS);
}

void StoreSubCategoryBar::LoadPicture(StoreScrollerSubcategoryEntry& a_tab, const SubcategoryRef& a_subcategory) {
    // The callback may run much later, so it holds a reference that can come back null and not the
    // bare address of the tab.
    const engine::Ref<StoreScrollerSubcategoryEntry> tab(&a_tab);
    Model().AssetBundleManager().LoadSingleAsset(services::AssetBundleRequest<engine::Texture2D>(
        ItemNomenclature::GetCategoryAssetName(*a_subcategory),
        ItemNomenclature::GetSubcategorySpriteName(*a_subcategory),
        engine::BindToLifetime(m_lifetime, [tab, a_subcategory](std::shared_ptr<engine::Texture2D> a_texture) {
            StoreScrollerSubcategoryEntry* shown = tab.Get();
            // A tab reused for another sub-category meanwhile keeps its own picture.
            if (shown == nullptr || shown->DTO() != a_subcategory) return;
            if (!a_texture) {
                engine::Log::Warning("StoreSubCategoryBar: the picture " +
                                     ItemNomenclature::GetSubcategorySpriteName(*a_subcategory) +
                                     " is missing from its bundle; its tab keeps the spinner");
                return;
            }
            // The size is read in a statement of its own because the next one moves the texture
            // away.
            const engine::Rect whole(0.0f, 0.0f, static_cast<float>(a_texture->Width()),
                                     static_cast<float>(a_texture->Height()));
            shown->SetImage(engine::Sprite::Create(std::move(a_texture), whole, {0.5f, 0.5f}));
        })));
}

// Borders -----------------------------------------------------------------------------------------------------

bool StoreSubCategoryBar::FadeBorderActive() const {
    // True only with both borders set and switched on. SetSubcategoryScrollerBorderOpacity depends
    // on this to use the two references without checking them again. ActiveSelf looks at the
    // border's own switch, not at its parents.
    const engine::ui::CanvasGroup* left = m_fadeBorderLeft.Get();
    const engine::ui::CanvasGroup* right = m_fadeBorderRight.Get();
    return left != nullptr && right != nullptr && left->Object().ActiveSelf() && right->Object().ActiveSelf();
}

void StoreSubCategoryBar::FadeBorderActive(bool a_active) {
    SetActive(m_fadeBorderLeft, a_active);
    SetActive(m_fadeBorderRight, a_active);
    if (!a_active) return;
    // Tabs are filled in pool order, so the front of the pool is the first tab on show. The last
    // one is the final active tab of the scan: with six pooled tabs and four in use, it is the
    // fourth. Switching the borders off leaves both references as they were, and they go unread
    // until the next switch on.
    m_sssFirstEntry = m_scrollerSubcategoryPool.empty() ? engine::Ref<StoreScrollerSubcategoryEntry>()
                                                        : m_scrollerSubcategoryPool.front();
    m_ssSlastEntry = {};
    for (const engine::Ref<StoreScrollerSubcategoryEntry>& tab : m_scrollerSubcategoryPool)
        if (tab && tab->Object().ActiveSelf()) m_ssSlastEntry = tab;
}

engine::Vector2 StoreSubCategoryBar::ScreenScale() const {
    const engine::ui::CanvasScaler* scaler = m_canvasScaler.Get();
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    // A screen without a size yet would divide by zero below, so it counts as unscaled.
    if (scaler == nullptr || width <= 0 || height <= 0) return {1.0f, 1.0f};
    const engine::Vector2 reference = scaler->ReferenceResolution();
    return {reference.x / static_cast<float>(width), reference.y / static_cast<float>(height)};
}

void StoreSubCategoryBar::SetSubcategoryScrollerBorderOpacity() {
    if (!FadeBorderActive()) return;
    const StoreScrollerSubcategoryEntry* first = m_sssFirstEntry.Get();
    const StoreScrollerSubcategoryEntry* last = m_ssSlastEntry.Get();
    if (first == nullptr || last == nullptr || first->RectTransform() == nullptr || last->RectTransform() == nullptr)
        return;
    const float width = first->RectTransform()->SizeDelta().x * ScreenScale().x;
    const auto screenWidth = static_cast<float>(engine::Screen::Width());
    const float firstX = first->RectTransform()->Position().x;
    const float lastX = last->RectTransform()->Position().x;
    // The right border follows the first tab. With a width of 100, a first tab at x 50 gives 100
    // and full opacity; scrolled to x -50 it gives 0 and the border is invisible.
    m_fadeBorderRight->SetAlpha(engine::Mathf::InverseLerp(0.0f, width, width / 2.0f + firstX));
    // The left border follows the last tab, with the range reversed. With a width of 100 on a
    // screen of 300, a last tab at x 350 gives 400 and opacity 0; at x 250 it gives 300 and full
    // opacity.
    m_fadeBorderLeft->SetAlpha(engine::Mathf::InverseLerp(width + screenWidth, screenWidth, width / 2.0f + lastX));
}

// Marking the sub-category on show ----------------------------------------------------------------------------

void StoreSubCategoryBar::OnSubcategoryChanged(const SubcategoryRef& a_subcategory) {
    if (!a_subcategory) return;
    StoreScrollerSubcategoryEntry* target = nullptr;
    for (const engine::Ref<StoreScrollerSubcategoryEntry>& tab : m_scrollerSubcategoryPool) {
        // Hidden tabs keep the sub-category of an earlier list, so a matching id is not enough and
        // the tab must also be visible. For the same reason the list has to be filled before this
        // is called, or the search ends in the error below.
        if (tab && tab->DTO() && tab->DTO()->SubcategoryId() == a_subcategory->SubcategoryId() &&
            tab->Object().ActiveInHierarchy()) {
            target = tab.Get();
            break;
        }
    }
    if (target == nullptr) {
        engine::Log::Error("There's no entry with the requested subcategory id");
        return;
    }
    engine::ui::RectTransform* marker = m_marker.Get();
    if (marker == nullptr) return;
    // The marker keeps its place on screen while its parent changes, so the offsets read next
    // measure the distance from the new tab. Read before this call, they would still relate to the
    // old parent and the slide would start from the wrong spot.
    marker->SetParent(&target->Object().GetTransform(), engine::WorldPositionStays::Yes);
    const float left = marker->OffsetMin().x;
    const float right = marker->OffsetMax().x;
    // An earlier slide still running would go on writing its own offsets against the new parent.
    m_markerTween.Kill();
    const engine::Ref<engine::ui::RectTransform> live(marker);
    // Shared by the getter and the setter of the tween, both of which outlive this function.
    auto progress = std::make_shared<float>(0.0f);
    m_markerTween = engine::tween::TweenEngine::Shared()
                        .To([progress] { return *progress; },
                            [progress, live, left, right](float a_value) {
                                *progress = a_value;
                                engine::ui::RectTransform* rect = live.Get();
                                if (rect == nullptr) return;
                                // Both horizontal offsets run to 0, where the marker spans its tab
                                // exactly. From a left offset of -200, half way gives -100. The
                                // vertical offsets are read back and written unchanged.
                                rect->SetOffsetMin({engine::Mathf::Lerp(left, 0.0f, a_value), rect->OffsetMin().y});
                                rect->SetOffsetMax({engine::Mathf::Lerp(right, 0.0f, a_value), rect->OffsetMax().y});
                            },
                            1.0f, MARKER_SECONDS)
                        .SetEase(engine::tween::Ease::Linear)
                        .SetLiveness(m_lifetime.Token());
}

// Scrolling ---------------------------------------------------------------------------------------------------

void StoreSubCategoryBar::MoveSubcategory(float a_target) {
    Scroll(a_target, SCROLL_SECONDS);
}

void StoreSubCategoryBar::ScrollBarTutorial(float a_target, float a_duration) {
    engine::ui::Scrollbar* bar = m_SCscrollBar.Get();
    // Scroll makes the same checks, but they have to come before KillTarget as well: otherwise a
    // call that should be ignored would stop the scroll in progress.
    if (bar == nullptr || bar->Value() == a_target || m_scrolling) return;
    engine::tween::TweenEngine::Shared().KillTarget(bar);
    Scroll(a_target, a_duration);
}

void StoreSubCategoryBar::Scroll(float a_target, float a_duration) {
    engine::ui::Scrollbar* bar = m_SCscrollBar.Get();
    if (bar == nullptr || bar->Value() == a_target || m_scrolling) return;
    // Blocks further scrolls until the tween ends. Both the complete and the kill callback clear
    // it; if a killed tween left it set, the arrows and the tutorial would stay without effect.
    // KillTarget in ScrollBarTutorial runs before this line, so its callbacks cannot clear the
    // flag of the new scroll.
    m_scrolling = true;
    const engine::Ref<engine::ui::Scrollbar> live(bar);
    m_scrollTween = engine::tween::TweenEngine::Shared()
                        .To([live] { return live ? live->Value() : 0.0f; },
                            [live](float a_value) {
                                // The scrollbar is looked up on each step, so a tween that
                                // outlasts it writes nothing.
                                if (engine::ui::Scrollbar* scrollbar = live.Get()) scrollbar->SetValue(a_value);
                            },
                            a_target, a_duration)
                        .SetEase(engine::tween::Ease::Linear)
                        .SetTarget(bar)
                        .OnComplete(engine::BindToLifetime(m_lifetime, [this] { m_scrolling = false; }))
                        .OnKill(engine::BindToLifetime(m_lifetime, [this] { m_scrolling = false; }))
                        .SetLiveness(m_lifetime.Token());
}

engine::Transform* StoreSubCategoryBar::TutorialInitPoint() const {
    engine::SceneObject* point = m_tutorialInitPoint.Get();
    return point != nullptr ? &point->GetTransform() : nullptr;
}

engine::Transform* StoreSubCategoryBar::TutorialEndPoint() const {
    engine::SceneObject* point = m_tutorialEndPoint.Get();
    return point != nullptr ? &point->GetTransform() : nullptr;
}

} // namespace store

using frame::ReferenceMember;

// Each string is the key under which a template stores that reference, so renaming one here breaks
// existing templates. A new reference needs an entry here, in Remap and in the copy constructor.
void engine::FieldKind<store::StoreSubCategoryBar>::Read(const Json& a_json, store::StoreSubCategoryBar& a_value,
                                                         const JsonPath& a_path, FieldReadContext& a_context) {
    frame::ReadReferenceRecord(
        a_json, a_path, a_context, "the sub-category bar",
        ReferenceMember<store::StoreScrollerSubcategoryEntry>{"m_subcategoryEntryBase", a_value.m_subcategoryEntryBase},
        ReferenceMember<ui::CanvasGroup>{"m_fadeBorderLeft", a_value.m_fadeBorderLeft},
        ReferenceMember<ui::CanvasGroup>{"m_fadeBorderRight", a_value.m_fadeBorderRight},
        ReferenceMember<ui::Scrollbar>{"m_SCscrollBar", a_value.m_SCscrollBar},
        ReferenceMember<SceneObject>{"m_subcategoryScrollerLoadingImage", a_value.m_subcategoryScrollerLoadingImage},
        ReferenceMember<ui::RectTransform>{"m_marker", a_value.m_marker},
        ReferenceMember<ui::Button>{"m_SCarrowLeft", a_value.m_SCarrowLeft},
        ReferenceMember<ui::Button>{"m_SCarrowRight", a_value.m_SCarrowRight},
        ReferenceMember<SceneObject>{"m_tutorialInitPoint", a_value.m_tutorialInitPoint},
        ReferenceMember<SceneObject>{"m_tutorialEndPoint", a_value.m_tutorialEndPoint});
}

void engine::FieldKind<store::StoreSubCategoryBar>::Remap(store::StoreSubCategoryBar& a_value,
                                                          const CloneContext& a_context) {
    // Has to name the same ten references as Read; one left out would not be remapped when a
    // template is cloned.
    frame::RemapReferenceRecord(a_context, a_value.m_subcategoryEntryBase, a_value.m_fadeBorderLeft,
                                a_value.m_fadeBorderRight, a_value.m_SCscrollBar,
                                a_value.m_subcategoryScrollerLoadingImage, a_value.m_marker, a_value.m_SCarrowLeft,
                                a_value.m_SCarrowRight, a_value.m_tutorialInitPoint, a_value.m_tutorialEndPoint);
}
