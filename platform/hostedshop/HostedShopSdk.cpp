/*
 * Plays a hosted shop in memory: it answers product queries in pages from a catalogue and holds
 * one checkout open until it is finished, cancelled or failed. A query's completion runs before
 * the query call returns, while a checkout's callback runs inside the call that ends it. Queries
 * fail until Initialize has accepted a token and a domain.
 */
#include "platform/hostedshop/HostedShopSdk.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/hostedshop/ShopPhotoServer.h"

namespace platform::hostedshop {
namespace {

// The cursor of a page is the index of its first product.
std::optional<std::size_t> ReadCursor(const std::string& a_cursor) {
    std::size_t index{};
    const char* end = a_cursor.data() + a_cursor.size();
    // from_chars takes no sign or leading space, and the whole text must be used up: "20" gives
    // 20, while "", "-1", "20x" and a number too large for size_t give no value.
    const auto [stop, error] = std::from_chars(a_cursor.data(), end, index);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return index;
}

} // namespace

// Upper-case hex digits are refused, as is any other length.
bool IsAccessToken(std::string_view a_token) noexcept {
    return a_token.size() == HostedShopSdk::ACCESS_TOKEN_DIGITS &&
           std::all_of(a_token.begin(), a_token.end(),
                       [](char a_c) { return (a_c >= '0' && a_c <= '9') || (a_c >= 'a' && a_c <= 'f'); });
}

HostedShopSdk::HostedShopSdk() = default;
HostedShopSdk::~HostedShopSdk() = default;

HostedShopSdk& HostedShopSdk::Shared() {
    static HostedShopSdk shop;
    return shop;
}

// ---- Playing the shop

void HostedShopSdk::ServePhotosFrom(const std::string& a_folder) {
    // Destroys the old server before the new one is built; assignment alone would let both exist
    // for a moment.
    m_photoServer.reset();
    m_photoServer = std::make_unique<ShopPhotoServer>(a_folder);
    m_photoBase = m_photoServer->BaseUrl();
}

std::optional<HostedShopSdk::OpenCheckout> HostedShopSdk::TakeCheckout() {
    std::optional<OpenCheckout> checkout = std::move(m_checkout);
    // A moved-from optional still holds a value, so without this reset the checkout would go on
    // counting as open.
    m_checkout.reset();
    return checkout;
}

bool HostedShopSdk::FinishCheckout() {
    // Taken out before the callback runs, so the callback may itself open a new checkout.
    // Cancelling and failing work the same way.
    std::optional<OpenCheckout> checkout = TakeCheckout();
    if (!checkout) return false;
    if (checkout->m_succeeded) checkout->m_succeeded();
    return true;
}

bool HostedShopSdk::CancelCheckout() {
    std::optional<OpenCheckout> checkout = TakeCheckout();
    if (!checkout) return false;
    if (checkout->m_cancelled) checkout->m_cancelled();
    return true;
}

bool HostedShopSdk::FailCheckout(const std::string& a_error) {
    std::optional<OpenCheckout> checkout = TakeCheckout();
    if (!checkout) return false;
    if (checkout->m_failed) checkout->m_failed(ShopError{a_error});
    return true;
}

// ---- The library's side

void HostedShopSdk::Initialize(std::string_view a_accessToken, std::string_view a_domain) {
    // A later call with unusable values takes the client back to not set up.
    m_initialized = IsAccessToken(a_accessToken) && !a_domain.empty();
}

std::optional<ShopError> HostedShopSdk::QueryError() {
    if (!m_initialized)
        return ShopError{"the shop client is not set up with a storefront access token and a shop domain"};
    // Works once and clears itself. A client that is not set up returns earlier and leaves the
    // flag for a later query.
    if (m_failNextQuery) {
        m_failNextQuery = false;
        return ShopError{"the shop could not answer the query"};
    }
    return std::nullopt;
}

void HostedShopSdk::QueryProducts(const ProductsCompletion& a_completion, std::optional<std::size_t> a_pageSize,
                                  const std::optional<std::string>& a_cursor) {
    // Counted before any check, so refused queries count too.
    ++m_queries;
    if (std::optional<ShopError> error = QueryError()) {
        a_completion(std::nullopt, std::move(error), std::nullopt);
        return;
    }
    const std::optional<std::size_t> first = a_cursor ? ReadCursor(*a_cursor) : std::size_t{0};
    const std::size_t pageSize = a_pageSize.value_or(DEFAULT_PAGE_SIZE);
    if (!first || pageSize == 0) {
        a_completion(std::nullopt, ShopError{"the query's cursor or page size is not valid"}, std::nullopt);
        return;
    }
    std::vector<ShopProduct> products = m_catalogue.Products(m_photoBase);
    // Both ends are clamped. With 45 products and a page size of 20, cursor "20" gives 20 to 39
    // and next "40"; cursor "40" gives 40 to 44 and no next. A cursor past the end yields an empty
    // page, and subtracting before adding keeps a huge page size from overflowing.
    const std::size_t begin = std::min(*first, products.size());
    const std::size_t end = begin + std::min(pageSize, products.size() - begin);
    std::optional<std::string> next;
    if (end < products.size()) next = std::to_string(end);
    std::vector<ShopProduct> page(std::make_move_iterator(products.begin() + static_cast<std::ptrdiff_t>(begin)),
                                  std::make_move_iterator(products.begin() + static_cast<std::ptrdiff_t>(end)));
    a_completion(std::move(page), std::nullopt, std::move(next));
}

void HostedShopSdk::CheckoutWithWebView(const ShopCart& a_cart, CheckoutSucceeded a_succeeded,
                                        CheckoutCancelled a_cancelled, CheckoutFailed a_failed) {
    if (m_checkout) {
        // The checkout already open is left untouched; only the refused caller is told.
        if (a_failed) a_failed(ShopError{"another checkout is already open"});
        return;
    }
    // TakeCheckout does not touch these lines, so they outlast the checkout it hands over.
    m_checkoutLines = a_cart.All();
    m_checkout = OpenCheckout{std::move(a_succeeded), std::move(a_cancelled), std::move(a_failed)};
}

} // namespace platform::hostedshop
