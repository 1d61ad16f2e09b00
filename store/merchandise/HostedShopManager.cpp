/*
 * Wraps the shop SDK for the merchandise screen: it loads the catalogue, edits the cart and runs
 * the checkout. The catalogue is kept after a successful query so that cart lines, which carry a
 * variant id, can be matched to their product. The cart belongs to the SDK and is reached through
 * a pointer that InitializeCart sets, so that call must come before any other cart or checkout
 * call. A paid checkout empties the cart before the caller is told.
 */
#include "store/merchandise/HostedShopManager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "platform/hostedshop/HostedShopSdk.h"

namespace store {

using platform::hostedshop::ShopCart;
using platform::hostedshop::ShopCartLine;
using platform::hostedshop::ShopDecimal;
using platform::hostedshop::ShopVariant;

const std::string_view HostedShopManager::ACCESS_TOKEN = frame::ZVKApplicationConfiguration::HOSTED_SHOP_ACCESS_TOKEN;
const std::string_view HostedShopManager::STORE_DOMAIN = frame::ZVKApplicationConfiguration::HOSTED_SHOP_DOMAIN;

HostedShopManager::HostedShopManager(platform::hostedshop::HostedShopSdk& a_sdk) : m_sdk(a_sdk) {
    // The SDK gets its token and domain here, before any method of this class can query it.
    m_sdk.Initialize(ACCESS_TOKEN, STORE_DOMAIN);
}

// ---- Catalogue

void HostedShopManager::GetProducts(ProductsCallback a_callback) {
    // The first page only, with the client's own page size: the shop shows no more.
    m_sdk.QueryProducts(engine::BindToLifetime(
        m_lifetime, [this, callback = std::move(a_callback)](std::optional<Products> a_products,
                                                             std::optional<platform::hostedshop::ShopError> a_error,
                                                             const std::optional<std::string>&) {
            // An error and a missing list are treated alike: the failure is logged, the callback
            // is not called and an earlier catalogue stays in use.
            if (a_error || !a_products) {
                engine::Log::Error(std::string(SDK_ERROR_LOG) + ": " + (a_error ? a_error->m_message : "no products"));
                return;
            }
            // Stored before the callback runs, so GetInfoFromId already searches the new catalogue
            // from inside it. The callback receives the stored list, which the next successful
            // answer replaces.
            m_products = std::move(a_products);
            if (callback) callback(*m_products);
        }));
}

// ---- Cart

ShopCart& HostedShopManager::Cart() const {
    // Throwing here gives every cart method the same clear failure in place of a null dereference.
    if (m_cart == nullptr)
        throw std::logic_error("HostedShopManager: the cart is used before InitializeCart; the shop screen starts it");
    return *m_cart;
}

void HostedShopManager::InitializeCart() {
    m_cart = &m_sdk.DefaultCart();
    // The default cart may hold earlier lines, so starting, or starting again, discards them.
    m_cart->Reset();
}

void HostedShopManager::AddProduct(const ShopVariant& a_variant) {
    Cart().AddOrUpdate(a_variant, 1);
}

void HostedShopManager::ChangeQuantity(const ShopVariant& a_variant, std::int64_t a_step) {
    const ShopCartLine* line = Cart().Get(a_variant.m_id);
    // A variant not in the cart is ignored, and so is a step that would go below one: quantity 1
    // with step -1 gives 0, and the line stays at 1.
    if (line == nullptr || line->m_quantity + a_step < 1) return;
    // The resulting quantity is passed, not the step: 2 with step 1 passes 3.
    Cart().AddOrUpdate(a_variant, line->m_quantity + a_step);
}

void HostedShopManager::IncreaseProduct(const ShopVariant& a_variant) {
    ChangeQuantity(a_variant, 1);
}

void HostedShopManager::DecreaseProduct(const ShopVariant& a_variant) {
    ChangeQuantity(a_variant, -1);
}

void HostedShopManager::RemoveProduct(const ShopVariant& a_variant) {
    Cart().Delete(a_variant.m_id);
}

const std::vector<ShopCartLine>& HostedShopManager::GetCartList() const {
    return Cart().All();
}

ShopDecimal HostedShopManager::GetCartPrice() const {
    return Cart().Subtotal();
}

std::optional<ShopProductVariant> HostedShopManager::GetInfoFromId(const ShopCartLine& a_line) const {
    // Until a catalogue has arrived no line can be matched, and the caller gets nothing, just as
    // for a variant the catalogue lacks.
    if (!m_products) return std::nullopt;
    for (const auto& product : *m_products)
        for (const ShopVariant& variant : product.m_variants)
            if (variant.m_id == a_line.m_variantId) return ShopProductVariant{product, variant};
    return std::nullopt;
}

// ---- Checkout

void HostedShopManager::CheckoutWithNativeWebView(std::function<void()> a_success, std::function<void()> a_cancelled,
                                                  CheckoutFailure a_failure) {
    // Fetched first, so a cart that was never initialised throws before the web view opens.
    ShopCart& cart = Cart();
    m_sdk.CheckoutWithWebView(cart,
                              engine::BindToLifetime(m_lifetime,
                                                     [this, success = std::move(a_success)] {
                                                         // The paid goods leave the cart before the caller hears of it,
                                                         // so that it shows the cart as it is.
                                                         if (m_cart != nullptr) m_cart->Reset();
                                                         if (success) success();
                                                     }),
                              std::move(a_cancelled),
                              [failure = std::move(a_failure)](const platform::hostedshop::ShopError& a_error) {
                                  // Callers get the message text alone, which keeps the SDK's
                                  // error type out of their code.
                                  if (failure) failure(a_error.m_message);
                              });
}

} // namespace store
