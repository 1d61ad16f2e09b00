#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "frame/components/LoadingSpinner.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "store/merchandise/CartDetail.h"
#include "store/merchandise/MerchandisingDetail.h"
#include "store/merchandise/MerchandisingEntry.h"
#include "store/merchandise/ZVKMerchandisingViewModel.h"

namespace store {

// The merchandise screen ("Merchandising"): the hosted shop's products as a mosaic of tiles that cycle
// through their photos, the product page a tile opens, and the cart with its checkout.
//
//   view.Construct(std::make_unique<ZVKMerchandisingViewModel>(navigator, shop));
//   view.Show();                        // the first run loads the catalogue; the spinner turns until it comes
//
// Photos are downloaded one after another, the first product's first, so that the first tiles fill first;
// a photo that fails shows the broken-image sprite and the next one follows. Back closes the product page,
// then the cart, then leaves for the home; the device back key leaves at once. Main thread only.
class MerchandisingView final
    : public engine::CopyableComponent<MerchandisingView, frame::ZVKViewBase<ZVKMerchandisingViewModel>> {
public:
    MerchandisingView() = default;
    MerchandisingView(const MerchandisingView& a_other);

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = MerchandisingView;
        return engine::json::FieldList(
            Field("m_entryBase", &Self::m_entryBase), Field("m_loadSpinner", &Self::m_loadSpinner),
            Field("m_backButton", &Self::m_backButton), Field("m_detail", &Self::m_detail),
            Field("m_cartButton", &Self::m_cartButton), Field("m_cartView", &Self::m_cartView),
            Field("m_cartFullIcon", &Self::m_cartFullIcon));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override;

    // What the screen's controls do
    void OnProductsChange(const std::optional<ZVKMerchandisingViewModel::ProductList>& a_products);
    void CallNextLoadingAction();
    void OpenDetail(const platform::hostedshop::ShopProduct& a_product);
    void OpenCart();
    void OnTapBackButton();

    // Reading
    [[nodiscard]] const std::vector<engine::Ref<MerchandisingEntry>>& Tiles() const noexcept { return m_tiles; }
    [[nodiscard]] std::size_t PendingLoads() const noexcept { return m_loadingActions.size(); }

protected:
    void OnFirstRun() override;

private:
    void ShowTiles(const ZVKMerchandisingViewModel::ProductList& a_products);
    void QueuePhotos(MerchandisingEntry& a_tile, const platform::hostedshop::ShopProduct& a_product);
    void OnAddToCart(const platform::hostedshop::ShopVariant& a_variant);
    void OnRemoveProduct();

    engine::Ref<MerchandisingEntry> m_entryBase;
    engine::Ref<frame::LoadingSpinner> m_loadSpinner;
    engine::Ref<engine::ui::Button> m_backButton;
    engine::Ref<MerchandisingDetail> m_detail;
    engine::Ref<engine::ui::Button> m_cartButton;
    engine::Ref<CartDetail> m_cartView;
    engine::Ref<engine::SceneObject> m_cartFullIcon;

    engine::Ref<engine::ui::RectTransform> m_scrollContent;
    std::deque<std::function<void()>> m_loadingActions;
    std::vector<engine::Ref<MerchandisingEntry>> m_tiles;
};

} // namespace store
