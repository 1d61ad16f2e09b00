/*
 * Feeds the shop client's catalogue into the model's reactive property and passes cart additions
 * on, doing nothing when there is no client.
 */
#include "store/merchandise/ZVKMerchandisingViewModel.h"

#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

namespace store {

ZVKMerchandisingViewModel::ZVKMerchandisingViewModel(frame::INavigator& a_navigator,
                                                     std::shared_ptr<store::HostedShopManager> a_shop)
    : ZVKViewModelBase(a_navigator), m_shop(std::move(a_shop)) {}

void ZVKMerchandisingViewModel::Start() {
    if (!m_shop) {
        engine::Log::Warning("ZVKMerchandisingViewModel: the app built no shop client; the shop shows nothing");
        return;
    }
    // The shop client outlives this model, so a late catalogue must not reach a destroyed this;
    // the lifetime binding drops it.
    m_shop->GetProducts(engine::BindToLifetime(
        GetLifetime(), [this](const ProductList& a_products) { m_products.SetValue(a_products); }));
    m_shop->InitializeCart();
}

void ZVKMerchandisingViewModel::AddToCart(const platform::hostedshop::ShopVariant& a_variant) {
    if (m_shop) m_shop->AddProduct(a_variant);
}

} // namespace store
