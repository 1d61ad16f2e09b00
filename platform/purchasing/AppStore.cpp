/*
 * Plays an app store in process: purchases started by the app wait in an in-flight list until they
 * are answered from outside as paid or failed. ConfirmPurchase takes the oldest match, books it in
 * the ledger with a new receipt and then hands it to the listener; the ledger entry is closed when
 * the listener answers Complete or ConfirmPendingPurchase is called later. Initialize must come
 * first, since it registers the listener and the products that FindProduct can return. A set-up
 * that succeeds also redelivers what the ledger still holds as pending.
 */
#include "platform/purchasing/AppStore.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include <openssl/rand.h>

namespace platform::purchasing {

namespace {

// A reason's numeric value is its index in these tables, so their order must follow the
// enumerations.
constexpr std::array<std::string_view, 3> INITIALIZATION_FAILURE_NAMES{"StoreUnavailable", "NoProductsAvailable",
                                                                       "AppNotKnown"};
constexpr std::array<std::string_view, 8> PURCHASE_FAILURE_NAMES{
    "StoreUnavailable", "PurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",    "PaymentDeclined", "DuplicateTransaction", "Unknown"};

// The name of an enumeration value numbered from 0; "Unknown" for a value out of the table.
template <typename Reason, std::size_t Count>
std::string_view NameIn(const std::array<std::string_view, Count>& a_names, Reason a_reason) {
    // A negative value becomes a huge index in this cast, so the one comparison below catches both
    // ends.
    const auto index = static_cast<std::size_t>(a_reason);
    return index < Count ? a_names[index] : std::string_view{"Unknown"};
}

// A fresh random token, as unguessable as a payment proof needs to be.
std::string RandomToken(std::string_view a_prefix) {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("AppStore: the system gave no random bytes for a transaction; purchases cannot start");
    constexpr std::string_view digits{"0123456789abcdef"};
    std::string token(a_prefix);
    // Each byte gives two digits, high half first: 0xA7 adds a7, so the 16 bytes make 32 digits
    // after the prefix.
    for (const unsigned char byte : bytes) {
        token += digits[byte >> 4U];
        token += digits[byte & 0x0FU];
    }
    return token;
}

} // namespace

std::string_view NameOf(InitializationFailureReason a_reason) {
    return NameIn(INITIALIZATION_FAILURE_NAMES, a_reason);
}

std::string_view NameOf(PurchaseFailureReason a_reason) {
    return NameIn(PURCHASE_FAILURE_NAMES, a_reason);
}

AppStore::AppStore(const std::filesystem::path& a_ledgerFile)
    : m_ledger(std::make_unique<AppStoreLedger>(a_ledgerFile)) {}

AppStore& AppStore::Shared() {
    static AppStore s_store;
    return s_store;
}

// Nothing is copied from the ledger used so far, so purchases recorded only there are no longer
// known to the store. What the new file holds as pending is delivered at the next set-up.
void AppStore::KeepLedgerIn(const std::filesystem::path& a_ledgerFile) {
    m_ledger = std::make_unique<AppStoreLedger>(a_ledgerFile);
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
    std::optional<Product> started = TakeInFlight(a_id);
    if (!started) return false;
    const Product paid = started->AsPurchase(*started->TransactionId(), RandomToken("receipt-"));
    // Booked before the app hears of it: a payment the app never answers is still owed to it.
    m_ledger->Add({*paid.TransactionId(), paid.Definition().m_id, paid.Receipt()});
    Deliver(paid);
    return true;
}

bool AppStore::FailPurchase(std::string_view a_id, PurchaseFailureReason a_reason) {
    const std::optional<Product> started = TakeInFlight(a_id);
    if (!started) return false;
    if (m_listener != nullptr) m_listener->OnPurchaseFailed(*started, a_reason);
    return true;
}

// Purchases are appended as they start, so the first match is the oldest. It leaves the list
// before the listener is called, so a listener that starts the same product again adds a new entry
// and does not disturb this one.
std::optional<Product> AppStore::TakeInFlight(std::string_view a_id) {
    const auto found = std::ranges::find_if(
        m_inFlight, [a_id](const Product& a_started) { return a_started.Definition().m_id == a_id; });
    if (found == m_inFlight.end()) return std::nullopt;
    Product started = std::move(*found);
    m_inFlight.erase(found);
    return started;
}

// Without a listener, or with an answer other than Complete, the ledger entry stays pending for a
// later delivery.
void AppStore::Deliver(const Product& a_purchase) {
    if (m_listener != nullptr && m_listener->ProcessPurchase(a_purchase) == PurchaseProcessingResult::Complete)
        MarkCompleted(a_purchase);
}

// The ledger completes a transaction once, so confirming the same purchase again adds no second
// record.
void AppStore::MarkCompleted(const Product& a_purchase) {
    if (a_purchase.TransactionId() && m_ledger->Complete(*a_purchase.TransactionId()))
        m_completed.push_back(a_purchase.Definition().m_id);
}

// The library's side --------------------------------------------------------------------------------------

void AppStore::Initialize(IStoreListener& a_listener, const std::vector<ProductDefinition>& a_products) {
    ++m_initializeRequests;
    m_listener = &a_listener;
    // A product already registered keeps its object, so its availability and the pointers handed
    // out earlier survive a repeated set-up.
    for (const ProductDefinition& definition : a_products)
        if (!FindProduct(definition.m_id)) m_products.push_back(std::make_shared<Product>(definition));
    m_setUpWaiting = true;
    if (m_initializationAnswer == InitializationAnswer::AtOnce) AnswerSetUp();
}

void AppStore::AnswerSetUp() {
    m_setUpWaiting = false;
    if (m_listener == nullptr) return;
    if (m_initializationFailure) {
        m_listener->OnInitializeFailed(*m_initializationFailure);
        return;
    }
    // The listener gets the controller first, so it already has it when pending purchases arrive.
    m_listener->OnInitialized(*this);
    DeliverPending();
}

void AppStore::DeliverPending() {
    // Walks a copy: the listener may confirm purchases, or start new ones, while it is handed these.
    for (const AppStoreLedger::Entry& owed : m_ledger->Pending()) {
        // An owed purchase whose product is not registered is skipped and stays pending.
        const std::shared_ptr<Product> product = FindProduct(owed.m_productId);
        if (product) Deliver(product->AsPurchase(owed.m_transactionId, owed.m_receipt));
    }
}

void AppStore::Forget(const IStoreListener& a_listener) {
    // Compared by address, so a listener that was already replaced does not unregister its
    // successor.
    if (m_listener == &a_listener) m_listener = nullptr;
}

std::shared_ptr<Product> AppStore::FindProduct(std::string_view a_id) const {
    const auto found = std::ranges::find_if(
        m_products, [a_id](const std::shared_ptr<Product>& a_product) { return a_product->Definition().m_id == a_id; });
    return found != m_products.end() ? *found : nullptr;
}

// Only records and queues; the listener hears nothing until ConfirmPurchase or FailPurchase. A
// null product, as FindProduct returns for an unknown id, is ignored.
void AppStore::InitiatePurchase(const std::shared_ptr<Product>& a_product) {
    if (!a_product) return;
    m_started.push_back(a_product->Definition().m_id);
    m_inFlight.push_back(a_product->AsPurchase(RandomToken("transaction-")));
}

void AppStore::ConfirmPendingPurchase(const Product& a_purchase) {
    MarkCompleted(a_purchase);
}

// The backend's check -----------------------------------------------------------------------------------------

bool AppStore::IsGenuine(std::string_view a_transactionId, std::string_view a_receipt,
                         std::string_view a_productId) const {
    return m_ledger->IsGenuine(a_transactionId, a_receipt, a_productId);
}

} // namespace platform::purchasing
