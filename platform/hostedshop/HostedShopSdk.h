#pragma once
// Our stand-in for the hosted online shop's client SDK: set-up with the storefront token and the shop's
// domain, catalogue queries, the default cart and the checkout in a web view, which waits for whoever plays
// the shop (a test or the player's `shop` commands).
//
//   HostedShopSdk& shop = HostedShopSdk::Shared();
//   shop.Initialize(accessToken, domain);
//   shop.QueryProducts([](auto a_products, auto a_error, auto a_nextCursor) { … });   // answered at once
//   shop.CheckoutWithWebView(shop.DefaultCart(), onDone, onCancel, onFail);          // waits
//   (void)shop.FinishCheckout();                                                       // the player pays
//
// The catalogue is what the shop is given (UseCatalogue); photo paths become URLs under the photo address,
// which a ShopPhotoServer serves on loopback. A query before a valid set-up, or after FailNextQuery, answers
// an error. One checkout is open at a time; another one fails at once. Callbacks are called on the main
// thread, from the call that answers; their owner keeps them safe to call. Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hostedshop/ShopCart.h"
#include "platform/hostedshop/ShopCatalogue.h"
#include "platform/hostedshop/ShopProduct.h"

namespace platform::hostedshop {

class ShopPhotoServer;

struct ShopError {
    std::string m_message;
};

class HostedShopSdk final {
public:
    // Products of a first page; the query's cursor then names the next one.
    static constexpr std::size_t DEFAULT_PAGE_SIZE = 20;
    // Storefront tokens are this many lowercase hexadecimal digits.
    static constexpr std::size_t ACCESS_TOKEN_DIGITS = 32;

    using ProductsCompletion =
        std::function<void(std::optional<std::vector<ShopProduct>> a_products, std::optional<ShopError> a_error,
                           std::optional<std::string> a_nextCursor)>;
    using CheckoutSucceeded = std::function<void()>;
    using CheckoutCancelled = std::function<void()>;
    using CheckoutFailed = std::function<void(const ShopError& a_error)>;

    HostedShopSdk();
    HostedShopSdk(const HostedShopSdk&) = delete;
    HostedShopSdk& operator=(const HostedShopSdk&) = delete;
    ~HostedShopSdk();

    // The one shop client of the process, for the app.
    [[nodiscard]] static HostedShopSdk& Shared();

    // Playing the shop ----------------------------------------------------------------------------------
    void UseCatalogue(ShopCatalogue a_catalogue) { m_catalogue = std::move(a_catalogue); }
    // Photo paths of the catalogue are appended to this address ("http://127.0.0.1:5000/").
    void SetPhotoBase(std::string a_photoBase) { m_photoBase = std::move(a_photoBase); }
    // Serves the photos of that folder on loopback and takes the server's address as the photo base;
    // throws std::runtime_error when no port can be bound.
    void ServePhotosFrom(const std::string& a_folder);
    // The next products query answers an SDK error.
    void FailNextQuery() noexcept { m_failNextQuery = true; }
    // The open checkout ends as paid, backed out of or failed; false when none is open.
    [[nodiscard]] bool FinishCheckout();
    [[nodiscard]] bool CancelCheckout();
    [[nodiscard]] bool FailCheckout(const std::string& a_error);

    // The library's side --------------------------------------------------------------------------------
    void Initialize(std::string_view a_accessToken, std::string_view a_domain);
    [[nodiscard]] bool IsInitialized() const noexcept { return m_initialized; }
    // A page of a_pageSize products (DEFAULT_PAGE_SIZE when none) from the cursor (the first page when none).
    void QueryProducts(const ProductsCompletion& a_completion, std::optional<std::size_t> a_pageSize = std::nullopt,
                       const std::optional<std::string>& a_cursor = std::nullopt);
    [[nodiscard]] ShopCart& DefaultCart() noexcept { return m_defaultCart; }
    // Opens the web view's checkout of the cart's lines as they stand now.
    void CheckoutWithWebView(const ShopCart& a_cart, CheckoutSucceeded a_succeeded, CheckoutCancelled a_cancelled,
                             CheckoutFailed a_failed);

    // Records -------------------------------------------------------------------------------------------
    [[nodiscard]] int QueryCount() const noexcept { return m_queries; }
    [[nodiscard]] bool IsCheckoutOpen() const noexcept { return m_checkout.has_value(); }
    // The lines the open or the last checkout was given.
    [[nodiscard]] const std::vector<ShopCartLine>& CheckoutLines() const noexcept { return m_checkoutLines; }

private:
    struct OpenCheckout {
        CheckoutSucceeded m_succeeded;
        CheckoutCancelled m_cancelled;
        CheckoutFailed m_failed;
    };

    [[nodiscard]] std::optional<ShopError> QueryError();
    // Takes the open checkout out before its callback runs, since the callback may open another.
    [[nodiscard]] std::optional<OpenCheckout> TakeCheckout();

    ShopCatalogue m_catalogue;
    std::string m_photoBase;
    std::unique_ptr<ShopPhotoServer> m_photoServer;
    bool m_initialized{};
    bool m_failNextQuery{};
    int m_queries{};
    ShopCart m_defaultCart;
    std::optional<OpenCheckout> m_checkout;
    std::vector<ShopCartLine> m_checkoutLines;
};

// Whether a text is a storefront token: ACCESS_TOKEN_DIGITS lowercase hexadecimal digits.
[[nodiscard]] bool IsAccessToken(std::string_view a_token) noexcept;

} // namespace platform::hostedshop
