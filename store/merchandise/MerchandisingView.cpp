/*
 * Runs the merchandise screen: a mosaic of product tiles with a detail panel and a cart panel over
 * it. The catalogue arrives through the model's Products property, and each change rebuilds the
 * tiles and the queue of photo loads. That queue runs one load at a time, each answer starting the
 * next. Tapping a tile opens the detail panel, adding to the cart leads on to the cart panel, and
 * the back button closes an open panel before it leaves the screen.
 */
#include "store/merchandise/MerchandisingView.h"

#include <memory>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "frame/navigation/INavigator.h"
#include "frame/navigation/NavigateFrom.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "store/merchandise/CartDetailController.h"
#include "store/merchandise/MosaicLayout.h"
#include "store/merchandise/WebImageLoading.h"

namespace store {
namespace {

using platform::hostedshop::ShopProduct;
using Products = ZVKMerchandisingViewModel::ProductList;

void SetShown(engine::SceneObject* a_object, bool a_shown) {
    if (a_object != nullptr) a_object->SetActive(a_shown);
}

// For references to components, which are shown through their scene object; a scene object itself
// goes to the overload above as a pointer.
template <typename T> void SetShown(const engine::Ref<T>& a_component, bool a_shown) {
    if (T* component = a_component.Get()) component->Object().SetActive(a_shown);
}

template <typename T> [[nodiscard]] bool IsShown(const engine::Ref<T>& a_component) {
    const T* component = a_component.Get();
    // Looks at the object's own flag. A panel that is not assigned counts as hidden, so the back
    // button passes over it.
    return component != nullptr && component->Object().ActiveSelf();
}

} // namespace

// A copy is a new screen: no tiles and no queued photos of the original.
MerchandisingView::MerchandisingView(const MerchandisingView& a_other)
    : CopyableComponent(a_other), m_entryBase(a_other.m_entryBase), m_loadSpinner(a_other.m_loadSpinner),
      m_backButton(a_other.m_backButton), m_detail(a_other.m_detail), m_cartButton(a_other.m_cartButton),
      m_cartView(a_other.m_cartView), m_cartFullIcon(a_other.m_cartFullIcon) {}

void MerchandisingView::OnFirstRun() {
    // Found before the subscription below, which reports the current value at once: ShowTiles
    // makes no tiles without the scroll content.
    if (const MerchandisingEntry* base = m_entryBase.Get(); base != nullptr && base->Object().Parent() != nullptr)
        m_scrollContent = dynamic_cast<engine::ui::RectTransform*>(&base->Object().Parent()->GetTransform());
    if (engine::ui::Button* back = m_backButton.Get())
        back->OnClick().AddListener(engine::Delegate<>::Bind<&MerchandisingView::OnTapBackButton>(*this));
    if (CartDetail* cart = m_cartView.Get())
        cart->Construct(std::make_shared<CartDetailController>(Model().HostedShopManager()));
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().Products().Subscribe(
            frame::Listener<std::optional<Products>>::Bind<&MerchandisingView::OnProductsChange>(*this),
            frame::NotifyOnSubscribe::Yes),
        Disposables());
    // Started after subscribing, so the handler is already in place for whatever the model
    // publishes from here on.
    Model().Start();
    if (MerchandisingDetail* detail = m_detail.Get())
        detail->OnAddToCart().Add(
            engine::Delegate<const platform::hostedshop::ShopVariant&>::Bind<&MerchandisingView::OnAddToCart>(*this));
    if (CartDetail* cart = m_cartView.Get())
        cart->OnRemoveProduct().Add(engine::Delegate<>::Bind<&MerchandisingView::OnRemoveProduct>(*this));
    if (engine::ui::Button* cartButton = m_cartButton.Get())
        cartButton->OnClick().AddListener(engine::Delegate<>::Bind<&MerchandisingView::OpenCart>(*this));
    SetShown(m_detail, false);
    SetShown(m_cartView, false);
    SetShown(m_cartFullIcon.Get(), false);
}

// ---- The mosaic

void MerchandisingView::OnProductsChange(const std::optional<Products>& a_products) {
    // Drops the loads still waiting for the old tiles, which are destroyed next.
    m_loadingActions.clear();
    for (const engine::Ref<MerchandisingEntry>& tile : m_tiles)
        engine::Destroy(tile);
    m_tiles.clear();
    SetShown(m_loadSpinner, !a_products.has_value());
    if (!a_products) {
        SetShown(m_entryBase, false);
        return;
    }
    // The template is active only while it is being copied, because ShowTiles does not activate
    // the tiles itself.
    SetShown(m_entryBase, true);
    ShowTiles(*a_products);
    SetShown(m_entryBase, false);
}

void MerchandisingView::ShowTiles(const Products& a_products) {
    const MerchandisingEntry* base = m_entryBase.Get();
    engine::ui::RectTransform* content = m_scrollContent.Get();
    if (base == nullptr || content == nullptr) return;
    const MosaicLayout mosaic(content->GetRect().width);
    for (std::size_t i = 0; i < a_products.size(); ++i) {
        MerchandisingEntry& tile = engine::Instantiate(*base, &content->Object());
        m_tiles.emplace_back(tile);
        const MosaicTile place = mosaic.Tile(i);
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&tile.Object().GetTransform())) {
            rect->SetAnchoredPosition(place.m_position);
            rect->SetSizeDelta({place.m_side, place.m_side});
        }
        // The slots must exist before any load answers, since AddImage ignores a slot outside the
        // count.
        tile.SetImageCount(a_products[i].m_images.size());
        QueuePhotos(tile, a_products[i]);
        if (engine::ui::Button* button = tile.Button()) {
            // Clears whatever listeners the copy brought along. The new one keeps its own copy of
            // the product, so the tile can still open it after the list passed in is gone.
            button->OnClick().RemoveAllListeners();
            button->OnClick().AddListener(GetLifetime(), [this, product = a_products[i]] { OpenDetail(product); });
        }
    }
    content->SetSizeDelta({content->SizeDelta().x, mosaic.ContentHeight(a_products.size())});
    // Starts the chain once, after all tiles have queued their photos. Tiles with two and one
    // photos queue three loads, answered in that order: both of the first tile, then that of the
    // second.
    CallNextLoadingAction();
}

void MerchandisingView::QueuePhotos(MerchandisingEntry& a_tile, const ShopProduct& a_product) {
    const engine::Ref<MerchandisingEntry> tile(a_tile);
    for (std::size_t slot = 0; slot < a_product.m_images.size(); ++slot)
        m_loadingActions.emplace_back([this, tile, slot, url = a_product.m_images[slot].m_transformedSrc] {
            WebImageLoading::LoadImage(
                *this, url,
                [this, tile, slot](const std::shared_ptr<engine::Sprite>& a_sprite) {
                    // The tile may have been destroyed during the load, so it is looked up again
                    // here. The next load is asked for either way.
                    if (MerchandisingEntry* entry = tile.Get()) entry->AddImage(slot, a_sprite);
                    CallNextLoadingAction();
                },
                [this, tile, slot] {
                    if (MerchandisingEntry* entry = tile.Get()) entry->BrokenImage(slot);
                    // A failure moves the queue on just as a success does; otherwise one broken
                    // photo would leave all later ones unloaded.
                    CallNextLoadingAction();
                });
        });
}

void MerchandisingView::CallNextLoadingAction() {
    if (m_loadingActions.empty()) return;
    // Taken out before it runs, since a cached photo answers at once and asks for the next one.
    std::function<void()> action = std::move(m_loadingActions.front());
    m_loadingActions.pop_front();
    action();
}

// ---- Panels

void MerchandisingView::OpenDetail(const ShopProduct& a_product) {
    MerchandisingDetail* detail = m_detail.Get();
    if (detail == nullptr) return;
    // Activated first, because Open measures the page's layout to size the collapsed description.
    detail->Object().SetActive(true);
    detail->Open(a_product);
}

void MerchandisingView::OpenCart() {
    if (CartDetail* cart = m_cartView.Get()) {
        cart->Object().SetActive(true);
        cart->Open();
    }
    // With the detail panel hidden, the back button leads from the cart straight to the mosaic.
    SetShown(m_detail, false);
}

void MerchandisingView::OnAddToCart(const platform::hostedshop::ShopVariant& a_variant) {
    SetShown(m_cartFullIcon.Get(), true);
    // Added before the cart opens, so that the cart already holds the variant when its panel is
    // opened.
    Model().AddToCart(a_variant);
    OpenCart();
}

void MerchandisingView::OnRemoveProduct() {
    const HostedShopManager* shop = Model().HostedShopManager().get();
    // The icon stays while other lines remain and goes with the last one. GetCartList needs an
    // initialised cart and throws std::logic_error without one.
    if (shop == nullptr || shop->GetCartList().empty()) SetShown(m_cartFullIcon.Get(), false);
}

void MerchandisingView::OnTapBackButton() {
    // Closes one panel per tap, the detail before the cart; with neither shown, the tap goes home.
    if (IsShown(m_detail)) {
        SetShown(m_detail, false);
    } else if (IsShown(m_cartView)) {
        SetShown(m_cartView, false);
    } else {
        BackButtonAction();
    }
}

void MerchandisingView::BackButtonAction() {
    Model().Navigator().Home(frame::NavigateFrom::Merchandising);
}

} // namespace store
