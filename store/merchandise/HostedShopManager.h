#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "platform/hostedshop/ShopCart.h"
#include "platform/hostedshop/ShopDecimal.h"
#include "platform/hostedshop/ShopProduct.h"

namespace platform::hostedshop {
class HostedShopSdk;
}

namespace store {

// A product of the loaded catalogue with one of its variants: what a cart line stands for.
struct ShopProductVariant {
    platform::hostedshop::ShopProduct m_product;
    platform::hostedshop::ShopVariant m_variant;
};

// The one place that talks to the hosted shop's client: it sets the client up, loads the catalogue, keeps
// the cart of the shop screen and opens the checkout.
//
//   HostedShopManager shop(HostedShopSdk::Shared());
//   shop.GetProducts([this](const auto& a_products) { Show(a_products); });   // not called on an error
//   shop.InitializeCart();  shop.AddProduct(variant);  shop.CheckoutWithNativeWebView(onDone, onCancel, onFail);
//
// Built once by the application controller and kept for the app's lifetime; the client must outlive it.
// The cart operations need InitializeCart first, and throw std::logic_error before it. A finished checkout
// empties the cart, so that the goods it paid for cannot be ordered again by another tap; a cancelled or
// failed one keeps it. Callbacks are the caller's, called from the client's answers; whoever hands one in
// binds it to its own lifetime. Identity type; main thread only.
class HostedShopManager final {
public:
    using Products = std::vector<platform::hostedshop::ShopProduct>;
    using ProductsCallback = std::function<void(const Products& a_products)>;
    using CheckoutFailure = std::function<void(const std::string& a_error)>;

    // The client's settings, kept in the app's configuration.
    static const std::string_view ACCESS_TOKEN;
    static const std::string_view STORE_DOMAIN;
    static constexpr const char* SDK_ERROR_LOG{"Encountered an SDK Error"};

    explicit HostedShopManager(platform::hostedshop::HostedShopSdk& a_sdk);
    HostedShopManager(const HostedShopManager&) = delete;
    HostedShopManager& operator=(const HostedShopManager&) = delete;

    // Catalogue
    // The first page of the catalogue. An error is logged and the callback is not called.
    void GetProducts(ProductsCallback a_callback);
    [[nodiscard]] const std::optional<Products>& LoadedProducts() const noexcept { return m_products; }

    // Cart
    // Takes the client's default cart and empties it.
    void InitializeCart();
    // The variant's line at quantity 1, whatever it held.
    void AddProduct(const platform::hostedshop::ShopVariant& a_variant);
    // One more, or one less but never below 1; nothing when the variant has no line.
    void IncreaseProduct(const platform::hostedshop::ShopVariant& a_variant);
    void DecreaseProduct(const platform::hostedshop::ShopVariant& a_variant);
    void RemoveProduct(const platform::hostedshop::ShopVariant& a_variant);
    [[nodiscard]] const std::vector<platform::hostedshop::ShopCartLine>& GetCartList() const;
    [[nodiscard]] platform::hostedshop::ShopDecimal GetCartPrice() const;
    // The first variant of the loaded catalogue, in product and variant order, with the line's variant id.
    [[nodiscard]] std::optional<ShopProductVariant>
    GetInfoFromId(const platform::hostedshop::ShopCartLine& a_line) const;

    // Checkout
    void CheckoutWithNativeWebView(std::function<void()> a_success, std::function<void()> a_cancelled,
                                   CheckoutFailure a_failure);

private:
    [[nodiscard]] platform::hostedshop::ShopCart& Cart() const;
    void ChangeQuantity(const platform::hostedshop::ShopVariant& a_variant, std::int64_t a_step);

    platform::hostedshop::HostedShopSdk& m_sdk;
    std::optional<Products> m_products;
    platform::hostedshop::ShopCart* m_cart{};
    // Last: the client's answers are skipped once the manager is gone.
    engine::Lifetime m_lifetime;
};

} // namespace store
