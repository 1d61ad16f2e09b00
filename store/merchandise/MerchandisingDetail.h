#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "platform/hostedshop/ShopProduct.h"
#include "store/merchandise/ProductDescription.h"
#include "store/widgets/ButtonPairs.h"

namespace store {

// The product page of the merchandise screen: the product's photos, title and price, its description as
// paragraphs, bullet lists and tables, a button per variant and add-to-cart, which is usable only while a
// variant is chosen.
//
//   detail.OnAddToCart().Add(engine::Delegate<const ShopVariant&>::Bind<&MerchandisingView::AddToCart>(view));
//   detail.Open(product);     // reuses the photo slots, paragraphs and buttons made for earlier products
//
// A product without photos shows the broken-image sprite in its first slot; one without variants shows no
// price and cannot be added. Photos that arrive after another product was opened are dropped. The
// description starts collapsed to the height the page leaves it. Main thread only.
class MerchandisingDetail final : public engine::CopyableComponent<MerchandisingDetail> {
public:
    // A table cell's least size.
    static constexpr float CELL_MIN_SIDE{80.0f};
    static constexpr const char* TABLE_NAME{"table"};
    static constexpr const char* COLUMN_NAME{"column"};

    MerchandisingDetail() = default;
    MerchandisingDetail(const MerchandisingDetail& a_other);

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = MerchandisingDetail;
        return engine::json::FieldList(
            Field("m_detailsContent", &Self::m_detailsContent), Field("m_imagesContent", &Self::m_imagesContent),
            Field("m_imagesScroll", &Self::m_imagesScroll), Field("m_body", &Self::m_body),
            Field("m_description", &Self::m_description), Field("m_baseImage", &Self::m_baseImage),
            Field("m_brokenImage", &Self::m_brokenImage), Field("m_title", &Self::m_title),
            Field("m_prize", &Self::m_prize), Field("m_descBase", &Self::m_descBase),
            Field("m_descriptionLayoutElement", &Self::m_descriptionLayoutElement),
            Field("m_descriptionButton", &Self::m_descriptionButton), Field("m_arrowUp", &Self::m_arrowUp),
            Field("m_arrowDown", &Self::m_arrowDown), Field("m_boldFont", &Self::m_boldFont),
            Field("m_regularFont", &Self::m_regularFont), Field("m_sizeBtn", &Self::m_sizeBtn),
            Field("m_buttonSelectedSprite", &Self::m_buttonSelectedSprite),
            Field("m_buttonUnselectedSprite", &Self::m_buttonUnselectedSprite),
            Field("m_buttonSelectedTextColor", &Self::m_buttonSelectedTextColor),
            Field("m_buttonUnselectedTextColor", &Self::m_buttonUnselectedTextColor),
            Field("m_buyButton", &Self::m_buyButton));
    }

    // Showing a product
    void Open(const platform::hostedshop::ShopProduct& a_product);
    // Chooses the variant and marks its button; none and no button unmark them all.
    void OnClickVariantButton(const std::optional<platform::hostedshop::ShopVariant>& a_variant,
                              const ButtonPairImageTextMB* a_button);
    void OnOpenDescription();
    void OnCloseDescription();

    // Events
    [[nodiscard]] engine::EventSink<const platform::hostedshop::ShopVariant&> OnAddToCart() {
        return m_onAddToCart.Sink();
    }

    // Reading
    [[nodiscard]] const std::optional<platform::hostedshop::ShopVariant>& ActualVariant() const noexcept {
        return m_actualVariant.Value();
    }
    [[nodiscard]] float ClosedDescriptionHeight() const noexcept { return m_closedDescriptionHeight; }

protected:
    void OnCreate() override;

private:
    void ShowPhotos(const platform::hostedshop::ShopProduct& a_product);
    void ShowDescription(const ProductDescription& a_description);
    void ShowParagraph(std::size_t a_index, const StyledText& a_text);
    void DrawTable(const DescriptionTable& a_table);
    void ShowVariants(const platform::hostedshop::ShopProduct& a_product);
    void MeasureClosedDescription();
    // Shows the styled text on the label, in the bold font or the regular one.
    void Styling(const StyledText& a_text, engine::ui::Label& a_label) const;
    void OnVariantChanged(const std::optional<platform::hostedshop::ShopVariant>& a_variant);
    // Buy is usable only once a variant is chosen.
    void SetBuyable(bool a_buyable);
    void AddToCart();

    engine::Ref<engine::ui::RectTransform> m_detailsContent;
    engine::Ref<engine::ui::RectTransform> m_imagesContent;
    engine::Ref<engine::ui::RectTransform> m_imagesScroll;
    engine::Ref<engine::ui::RectTransform> m_body;
    engine::Ref<engine::ui::RectTransform> m_description;
    engine::Ref<engine::ui::Image> m_baseImage;
    engine::AssetRef<engine::Sprite> m_brokenImage;
    engine::Ref<engine::ui::Label> m_title;
    engine::Ref<engine::ui::Label> m_prize;
    engine::Ref<engine::ui::Label> m_descBase;
    engine::Ref<engine::ui::LayoutElement> m_descriptionLayoutElement;
    engine::Ref<engine::ui::Button> m_descriptionButton;
    engine::Ref<engine::SceneObject> m_arrowUp;
    engine::Ref<engine::SceneObject> m_arrowDown;
    engine::AssetRef<engine::ui::Font> m_boldFont;
    // What a paragraph label returns to after a bold paragraph; the built-in font when none is given.
    engine::AssetRef<engine::ui::Font> m_regularFont;
    engine::Ref<ButtonPairImageTextMB> m_sizeBtn;
    engine::AssetRef<engine::Sprite> m_buttonSelectedSprite;
    engine::AssetRef<engine::Sprite> m_buttonUnselectedSprite;
    engine::Color m_buttonSelectedTextColor{engine::Color::White()};
    engine::Color m_buttonUnselectedTextColor{engine::Color::Black()};
    engine::Ref<engine::ui::Button> m_buyButton;

    std::vector<engine::Ref<engine::ui::Image>> m_images;
    std::vector<engine::Ref<engine::ui::Label>> m_paragraphs;
    std::vector<engine::Ref<ButtonPairImageTextMB>> m_sizeBtns;
    std::vector<engine::Ref<engine::SceneObject>> m_tables;
    frame::ZVKReactiveProperty<std::optional<platform::hostedshop::ShopVariant>> m_actualVariant{};
    std::shared_ptr<frame::IDisposable> m_variantSubscription;
    float m_closedDescriptionHeight{};
    // Advanced by every Open, so that the photos of a product no longer open are dropped.
    std::uint64_t m_openCount{};
    engine::Event<const platform::hostedshop::ShopVariant&> m_onAddToCart;
};

} // namespace store
