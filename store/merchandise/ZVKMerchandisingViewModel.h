#pragma once

#include <memory>
#include <optional>

#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "store/merchandise/HostedShopManager.h"

namespace store {

// The merchandise screen's model ("Merchandising"): the catalogue once it has loaded, and the app's one shop
// client, which outlives the screen.
//
//   model.Start();                      // asks for the catalogue and empties the cart
//   model.Products().Value();           // nothing until the catalogue has arrived
//
// A screen given no shop client waits with nothing, as after a failed catalogue. Main thread only.
class ZVKMerchandisingViewModel final : public frame::ZVKViewModelBase {
public:
    using ProductList = store::HostedShopManager::Products;

    ZVKMerchandisingViewModel(frame::INavigator& a_navigator, std::shared_ptr<HostedShopManager> a_shop);

    // Loads the catalogue into Products, then starts an empty cart.
    void Start();
    void AddToCart(const platform::hostedshop::ShopVariant& a_variant);

    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<ProductList>>& Products() noexcept { return m_products; }
    // Null for a screen opened without a shop client.
    [[nodiscard]] const std::shared_ptr<store::HostedShopManager>& HostedShopManager() const noexcept { return m_shop; }

private:
    std::shared_ptr<store::HostedShopManager> m_shop;
    frame::ZVKReactiveProperty<std::optional<ProductList>> m_products{};
};

} // namespace store
