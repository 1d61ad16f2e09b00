#include "platform/purchasing/AppStore.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace platform::purchasing {

namespace {

constexpr std::array<std::string_view, 3> INITIALIZATION_FAILURE_NAMES{"StoreUnavailable", "NoProductsAvailable",
                                                                       "AppNotKnown"};
constexpr std::array<std::string_view, 8> PURCHASE_FAILURE_NAMES{
    "StoreUnavailable", "PurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",    "PaymentDeclined", "DuplicateTransaction", "Unknown"};

// The name of an enumeration value numbered from 0; "Unknown" for a value out of the table.
template <typename Reason, std::size_t Count>
std::string_view NameIn(const std::array<std::string_view, Count>& a_names, Reason a_reason) {
    const auto index = static_cast<std::size_t>(a_reason);
    return index < Count ? a_names[index] : std::string_view{"Unknown"};
}

} // namespace

std::string_view NameOf(InitializationFailureReason a_reason) {
    return NameIn(INITIALIZATION_FAILURE_NAMES, a_reason);
}

std::string_view NameOf(PurchaseFailureReason a_reason) {
    return NameIn(PURCHASE_FAILURE_NAMES, a_reason);
}

AppStore& AppStore::Shared() {
    static AppStore s_store;
    return s_store;
}

// Playing the store -------------------------------------------------------------------------------------

void AppStore::AnswerInitialization() {
    if (m_setUpWaiting) AnswerSetUp();
}

bool AppStore::SetAvailable(std::string_view a_id, bool a_available) {
    const std::shared_ptr<Product> product = FindProduct(a_id);
    if (!product) return false;
    product->SetAvailableToPurchase(a_available);
    return true;
}

bool AppStore::ConfirmPurchase(std::string_view a_id) {
    const std::shared_ptr<Product> product = TakeInFlight(a_id);
    if (!product) return false;
    if (m_listener != nullptr && m_listener->ProcessPurchase(*product) == PurchaseProcessingResult::Complete)
        m_completed.push_back(product->Definition().m_id);
    return true;
}

bool AppStore::FailPurchase(std::string_view a_id, PurchaseFailureReason a_reason) {
    const std::shared_ptr<Product> product = TakeInFlight(a_id);
    if (!product) return false;
    if (m_listener != nullptr) m_listener->OnPurchaseFailed(*product, a_reason);
    return true;
}

std::shared_ptr<Product> AppStore::TakeInFlight(std::string_view a_id) {
    const auto found = std::ranges::find_if(
        m_inFlight, [a_id](const std::shared_ptr<Product>& a_product) { return a_product->Definition().m_id == a_id; });
    if (found == m_inFlight.end()) return nullptr;
    std::shared_ptr<Product> product = *found;
    m_inFlight.erase(found);
    return product;
}

// The library's side --------------------------------------------------------------------------------------

void AppStore::Initialize(IStoreListener& a_listener, const std::vector<ProductDefinition>& a_products) {
    ++m_initializeRequests;
    m_listener = &a_listener;
    for (const ProductDefinition& definition : a_products)
        if (!FindProduct(definition.m_id)) m_products.push_back(std::make_shared<Product>(definition));
    m_setUpWaiting = true;
    if (m_initializationAnswer == InitializationAnswer::AtOnce) AnswerSetUp();
}

void AppStore::AnswerSetUp() {
    m_setUpWaiting = false;
    if (m_listener == nullptr) return;
    if (m_initializationFailure)
        m_listener->OnInitializeFailed(*m_initializationFailure);
    else
        m_listener->OnInitialized(*this);
}

void AppStore::Forget(const IStoreListener& a_listener) {
    if (m_listener == &a_listener) m_listener = nullptr;
}

std::shared_ptr<Product> AppStore::FindProduct(std::string_view a_id) const {
    const auto found = std::ranges::find_if(
        m_products, [a_id](const std::shared_ptr<Product>& a_product) { return a_product->Definition().m_id == a_id; });
    return found != m_products.end() ? *found : nullptr;
}

void AppStore::InitiatePurchase(const std::shared_ptr<Product>& a_product) {
    if (!a_product) return;
    a_product->SetTransactionId("transaction-" + std::to_string(++m_lastTransaction));
    m_started.push_back(a_product->Definition().m_id);
    m_inFlight.push_back(a_product);
}

} // namespace platform::purchasing
