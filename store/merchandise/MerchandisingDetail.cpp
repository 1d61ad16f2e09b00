/*
 * Fills one reusable product page: each Open replaces the photos, texts, tables and variant
 * buttons of the product shown before. Photo slots, paragraph labels and variant buttons are kept
 * in lists and handed out by index, with the surplus hidden, while tables are destroyed and built
 * anew. The chosen variant lives in a reactive property; tapping a variant button sets it, its
 * subscription switches the buy button, and a tap on buy raises the add-to-cart event with it.
 * Photos arrive through callbacks that compare the open count they captured with the current one.
 * The collapsed description height is measured last, once the new content is in place.
 */
#include "store/merchandise/MerchandisingDetail.h"

#include <algorithm>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "frame/reactive/Listener.h"
#include "store/merchandise/ShopTexts.h"
#include "store/merchandise/WebImageLoading.h"

namespace store {
namespace {

using platform::hostedshop::ShopProduct;
using platform::hostedshop::ShopVariant;

// The i-th of the reused objects, a new copy of the first one under its parent when there are fewer.
template <typename T> T* ReusedAt(std::vector<engine::Ref<T>>& a_made, std::size_t a_index, const T& a_template) {
    // Callers ask for indices in rising order from 0, so a_index is at most the list's size and a
    // new copy lands exactly at it: with two made, index 2 appends the third. A skipped index
    // would put the copy in an earlier place than the one asked for.
    if (a_index < a_made.size()) return a_made[a_index].Get();
    T& copy = engine::Instantiate(a_template, a_template.Object().Parent());
    a_made.emplace_back(copy);
    return &copy;
}

// Objects past the used count are hidden; the first a_used are shown by their users.
template <typename T> void HideFrom(const std::vector<engine::Ref<T>>& a_made, std::size_t a_used) {
    // Surplus objects stay in the list for a later product. After five photos, a product with
    // three hides slots 3 and 4, and the next one with five shows them again without new copies.
    for (std::size_t i = a_used; i < a_made.size(); ++i)
        if (T* made = a_made[i].Get()) made->Object().SetActive(false);
}

engine::SceneObject& CreateUiObject(const char* a_name, engine::SceneObject& a_parent) {
    engine::SceneObject& object = engine::CreateObject(a_name, &a_parent);
    // The new object takes its parent's layer, and a RectTransform in place of its first
    // transform, so that the layout groups added by DrawTable can size and place it.
    object.SetLayer(a_parent.Layer());
    (void)object.ReplaceTransform<engine::ui::RectTransform>();
    return object;
}

void SetShown(const engine::Ref<engine::SceneObject>& a_object, bool a_shown) {
    if (engine::SceneObject* object = a_object.Get()) object->SetActive(a_shown);
}

} // namespace

// A copy is a new page: nothing made yet, no variant chosen, no listeners of the original's event.
MerchandisingDetail::MerchandisingDetail(const MerchandisingDetail& a_other)
    : CopyableComponent(a_other), m_detailsContent(a_other.m_detailsContent), m_imagesContent(a_other.m_imagesContent),
      m_imagesScroll(a_other.m_imagesScroll), m_body(a_other.m_body), m_description(a_other.m_description),
      m_baseImage(a_other.m_baseImage), m_brokenImage(a_other.m_brokenImage), m_title(a_other.m_title),
      m_prize(a_other.m_prize), m_descBase(a_other.m_descBase),
      m_descriptionLayoutElement(a_other.m_descriptionLayoutElement), m_descriptionButton(a_other.m_descriptionButton),
      m_arrowUp(a_other.m_arrowUp), m_arrowDown(a_other.m_arrowDown), m_boldFont(a_other.m_boldFont),
      m_regularFont(a_other.m_regularFont), m_sizeBtn(a_other.m_sizeBtn),
      m_buttonSelectedSprite(a_other.m_buttonSelectedSprite),
      m_buttonUnselectedSprite(a_other.m_buttonUnselectedSprite),
      m_buttonSelectedTextColor(a_other.m_buttonSelectedTextColor),
      m_buttonUnselectedTextColor(a_other.m_buttonUnselectedTextColor), m_buyButton(a_other.m_buyButton) {}

void MerchandisingDetail::OnCreate() {
    // The photo template is itself slot 0, so the first photo needs no copy. The paragraph and
    // variant templates are not put in their lists: they stay hidden, and even the first paragraph
    // or button is a copy that has to be activated.
    if (m_baseImage) m_images.emplace_back(*m_baseImage.Get());
    if (engine::ui::Label* descBase = m_descBase.Get()) descBase->Object().SetActive(false);
    if (ButtonPairImageTextMB* sizeBtn = m_sizeBtn.Get()) sizeBtn->Object().SetActive(false);
    m_variantSubscription = m_actualVariant.Subscribe(
        frame::Listener<std::optional<ShopVariant>>::Bind<&MerchandisingDetail::OnVariantChanged>(*this));
    // Sets the starting state directly, whether or not the subscription reports the empty value it
    // starts with.
    SetBuyable(false);
    if (engine::ui::Button* buy = m_buyButton.Get())
        buy->OnClick().AddListener(engine::Delegate<>::Bind<&MerchandisingDetail::AddToCart>(*this));
}

void MerchandisingDetail::OnVariantChanged(const std::optional<ShopVariant>& a_variant) {
    SetBuyable(a_variant.has_value());
}

// A flag rather than an empty variant: g++ 12 at -O3 takes the empty one's strings for uninitialised.
void MerchandisingDetail::SetBuyable(bool a_buyable) {
    if (engine::ui::Button* buy = m_buyButton.Get()) buy->SetInteractable(a_buyable);
}

void MerchandisingDetail::AddToCart() {
    // The optional is copied before the event is raised, so a listener that changes the choice
    // meanwhile does not alter the variant being passed along. With nothing chosen no event is
    // raised.
    if (const std::optional<ShopVariant> variant = m_actualVariant.Value()) m_onAddToCart.Raise(*variant);
}

// ---- Opening a product

void MerchandisingDetail::Open(const ShopProduct& a_product) {
    // Must come before ShowPhotos, which captures the new count. If the first product opened with
    // count 1 and the second with 2, a late photo carrying 1 no longer matches and is dropped.
    ++m_openCount;
    // Clears the choice before the new buttons are set up. This disables buy, so the previous
    // product's variant cannot be added from this page, and it unmarks the buttons about to be
    // reused.
    OnClickVariantButton(std::nullopt, nullptr);
    for (const engine::Ref<engine::SceneObject>& table : m_tables)
        engine::Destroy(table);
    m_tables.clear();
    ShowPhotos(a_product);
    if (engine::ui::Label* title = m_title.Get()) title->SetText(a_product.m_title);
    // The price is that of the first variant and stays so when another one is chosen, since
    // OnClickVariantButton does not touch this label.
    if (engine::ui::Label* prize = m_prize.Get())
        prize->SetText(a_product.m_variants.empty() ? std::string()
                                                    : ShopTexts::Price(a_product.m_variants[0].m_price));
    ShowDescription(ProductDescription::Parse(a_product.m_descriptionHtml));
    // Both scroll contents return to their start, each along its own axis only: the page
    // vertically, the photo strip horizontally. The other coordinate is kept.
    if (engine::ui::RectTransform* content = m_detailsContent.Get())
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
    if (engine::ui::RectTransform* strip = m_imagesContent.Get())
        strip->SetAnchoredPosition({0.0f, strip->AnchoredPosition().y});
    ShowVariants(a_product);
    MeasureClosedDescription();
}

void MerchandisingDetail::ShowPhotos(const ShopProduct& a_product) {
    engine::ui::Image* first = m_baseImage.Get();
    if (first == nullptr) return;
    if (a_product.m_images.empty()) {
        // Slot 0 is activated and kept out of HideFrom, so it can carry the broken-image sprite
        // alone.
        first->Object().SetActive(true);
        first->SetSprite(m_brokenImage.Shared());
        HideFrom(m_images, 1);
        return;
    }
    const std::uint64_t openCount = m_openCount;
    for (std::size_t i = 0; i < a_product.m_images.size(); ++i) {
        engine::ui::Image* slot = ReusedAt(m_images, i, *first);
        slot->Object().SetActive(true);
        // Empties the slot so that the earlier product's photo is not shown while this one loads.
        // It has to happen before LoadImage, because a cached photo may answer during that call
        // and would then be wiped.
        slot->SetSprite(nullptr);
        const engine::Ref<engine::ui::Image> target(*slot);
        WebImageLoading::LoadImage(
            *this, a_product.m_images[i].m_transformedSrc,
            [this, target, openCount](const std::shared_ptr<engine::Sprite>& a_sprite) {
                // The slot may be gone or may already serve another product by the time the answer
                // comes, so both are checked. The failure callback needs the same test, or an old
                // error would put the broken-image sprite over a newer photo.
                if (engine::ui::Image* image = target.Get(); image != nullptr && openCount == m_openCount)
                    image->SetSprite(a_sprite);
            },
            [this, target, openCount] {
                if (engine::ui::Image* image = target.Get(); image != nullptr && openCount == m_openCount)
                    image->SetSprite(m_brokenImage.Shared());
            });
    }
    HideFrom(m_images, a_product.m_images.size());
}

void MerchandisingDetail::ShowDescription(const ProductDescription& a_description) {
    std::size_t paragraphs = 0;
    // Only paragraphs advance the label index. A paragraph, a table and another paragraph use
    // labels 0 and 1, and HideFrom then hides labels from 2 on.
    for (const ProductDescription::Block& block : a_description.Blocks()) {
        if (block.m_kind == ProductDescription::Block::Kind::Table)
            DrawTable(block.m_table);
        else
            ShowParagraph(paragraphs++, block.m_paragraph);
    }
    HideFrom(m_paragraphs, paragraphs);
}

void MerchandisingDetail::ShowParagraph(std::size_t a_index, const StyledText& a_text) {
    const engine::ui::Label* descBase = m_descBase.Get();
    if (descBase == nullptr) return;
    engine::ui::Label* label = ReusedAt(m_paragraphs, a_index, *descBase);
    label->Object().SetActive(true);
    Styling(a_text, *label);
}

void MerchandisingDetail::DrawTable(const DescriptionTable& a_table) {
    const engine::ui::Label* descBase = m_descBase.Get();
    // The table becomes a sibling of the paragraph template, so without a parent there is nowhere
    // to put it.
    if (descBase == nullptr || descBase->Object().Parent() == nullptr) return;
    engine::SceneObject& table = CreateUiObject(TABLE_NAME, *descBase->Object().Parent());
    (void)table.AddComponent<engine::ui::HorizontalLayoutGroup>();
    // Only the root is recorded for Open to destroy; the columns and cells are built beneath it.
    m_tables.emplace_back(table);
    // The data is held by column, so the table is a horizontal group of vertical groups: two
    // columns of three cells give two column objects with three labels each.
    for (const std::vector<StyledText>& cells : a_table.m_columns) {
        engine::SceneObject& column = CreateUiObject(COLUMN_NAME, table);
        column.AddComponent<engine::ui::VerticalLayoutGroup>().SetChildForceExpandHeight(true);
        for (const StyledText& cell : cells) {
            engine::ui::Label& label = engine::Instantiate(*descBase, &column);
            label.Object().SetActive(true);
            Styling(cell, label);
            auto& size = label.Object().AddComponent<engine::ui::LayoutElement>();
            size.SetMinWidth(CELL_MIN_SIDE);
            size.SetMinHeight(CELL_MIN_SIDE);
        }
    }
}

void MerchandisingDetail::Styling(const StyledText& a_text, engine::ui::Label& a_label) const {
    const std::shared_ptr<engine::ui::Font>& regular =
        m_regularFont ? m_regularFont.Shared() : engine::ui::Font::Default();
    // The font is set for each text, not just for bold ones, because a reused label still has the
    // font of its last paragraph. Bold text without a bold font falls back to the regular one.
    a_label.SetFont(a_text.m_bold && m_boldFont ? m_boldFont.Shared() : regular);
    a_label.SetText(a_text.m_text);
}

void MerchandisingDetail::ShowVariants(const ShopProduct& a_product) {
    const ButtonPairImageTextMB* sizeBtn = m_sizeBtn.Get();
    if (sizeBtn == nullptr) return;
    for (std::size_t k = 0; k < a_product.m_variants.size(); ++k) {
        ButtonPairImageTextMB* button = ReusedAt(m_sizeBtns, k, *sizeBtn);
        button->Object().SetActive(true);
        if (engine::ui::Label* text = button->Text()) text->SetText(a_product.m_variants[k].m_title);
        if (engine::ui::Button* control = button->Button()) {
            // A reused button still has the listener of an earlier product, which would choose
            // that product's variant as well. The new listener holds its own copy of the variant,
            // so it does not depend on a_product after Open returns.
            control->OnClick().RemoveAllListeners();
            control->OnClick().AddListener(GetLifetime(),
                                           [this, variant = a_product.m_variants[k], target = engine::Ref(*button)] {
                                               OnClickVariantButton(variant, target.Get());
                                           });
        }
    }
    HideFrom(m_sizeBtns, a_product.m_variants.size());
}

void MerchandisingDetail::MeasureClosedDescription() {
    engine::ui::LayoutElement* layout = m_descriptionLayoutElement.Get();
    engine::ui::RectTransform* content = m_detailsContent.Get();
    if (layout == nullptr || content == nullptr) return;
    // The description is taken out of the layout while the other parts are measured, so that its
    // own height does not influence theirs.
    layout->Object().SetActive(false);
    // Brings the rectangles up to date at once; the heights read below could otherwise still
    // belong to the previous content.
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    const auto heightOf = [](const engine::Ref<engine::ui::RectTransform>& a_rect) {
        return a_rect ? a_rect->GetRect().height : 0.0f;
    };
    const auto* page = dynamic_cast<const engine::ui::RectTransform*>(&Object().GetTransform());
    const float pageHeight = page != nullptr ? page->GetRect().height : 0.0f;
    // What the page has left after the photo strip and the body: a page of 1000 with 400 and 350
    // leaves 250. When they add up to more than the page, the result is 0 rather than negative.
    m_closedDescriptionHeight = std::max(0.0f, pageHeight - heightOf(m_imagesScroll) - heightOf(m_body));
    layout->Object().SetActive(true);
    // Applies the new height and also collapses a description that was left open on the previous
    // product.
    OnCloseDescription();
}

// ---- Description and variants

void MerchandisingDetail::OnCloseDescription() {
    if (engine::ui::LayoutElement* layout = m_descriptionLayoutElement.Get())
        layout->SetPreferredHeight(m_closedDescriptionHeight);
    SetShown(m_arrowUp, false);
    SetShown(m_arrowDown, true);
    if (engine::ui::Button* button = m_descriptionButton.Get()) {
        // One button serves both directions: closing makes the next tap open, and opening makes
        // the next tap close. The old listener is removed first, or a single tap would run both.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(engine::Delegate<>::Bind<&MerchandisingDetail::OnOpenDescription>(*this));
    }
}

void MerchandisingDetail::OnOpenDescription() {
    // Grows the layout element to the full height of the description's rectangle, or to 0 when no
    // description is assigned.
    if (engine::ui::LayoutElement* layout = m_descriptionLayoutElement.Get())
        layout->SetPreferredHeight(m_description ? m_description->GetRect().height : 0.0f);
    SetShown(m_arrowUp, true);
    SetShown(m_arrowDown, false);
    if (engine::ui::Button* button = m_descriptionButton.Get()) {
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(engine::Delegate<>::Bind<&MerchandisingDetail::OnCloseDescription>(*this));
    }
}

void MerchandisingDetail::OnClickVariantButton(const std::optional<ShopVariant>& a_variant,
                                               const ButtonPairImageTextMB* a_button) {
    // Goes through hidden buttons too, so they are unmarked when a later product reuses them.
    // Buttons are compared by address, and since missing ones are skipped, a null a_button matches
    // none.
    for (const engine::Ref<ButtonPairImageTextMB>& made : m_sizeBtns) {
        const ButtonPairImageTextMB* button = made.Get();
        if (button == nullptr) continue;
        const bool selected = button == a_button;
        if (engine::ui::Image* image = button->Image())
            image->SetSprite(selected ? m_buttonSelectedSprite.Shared() : m_buttonUnselectedSprite.Shared());
        if (engine::ui::Label* text = button->Text())
            text->SetColor(selected ? m_buttonSelectedTextColor : m_buttonUnselectedTextColor);
    }
    // Set after the buttons are restyled, so subscribers that react to the new variant find the
    // page already marked.
    m_actualVariant.SetValue(a_variant);
}

} // namespace store
