#pragma once
// Our stand-in for the platform's app store and its in-app purchase library: products registered at set-up,
// purchases started by the app and answered by whoever plays the store (a test or a script).
//
//   AppStore store(dataFolder / "appstore.sqlite");             // or AppStore::Shared() in the app
//   store.Initialize(listener, {{"livespack1", "livespack1", ProductType::Consumable}});
//   store.InitiatePurchase(store.FindProduct("livespack1"));   // recorded in Started()
//   (void)store.ConfirmPurchase("livespack1");                 // the listener's ProcessPurchase runs
//
// Each started purchase has its own transaction id; a confirmed one also gets a receipt, which the backend
// checks with IsGenuine. A confirmed purchase the app answers Pending stays with the store, in its ledger,
// until the app confirms it with ConfirmPendingPurchase; the store delivers it again after every later
// set-up, in this run or the next one over the same ledger. Set-up is answered at once unless the store is
// told to wait; purchases are never answered by themselves. Every request and completion is recorded. The
// listener must stay alive while it is registered, or call Forget first. Main thread only.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/purchasing/AppStoreLedger.h"
#include "platform/purchasing/IStoreListener.h"
#include "platform/purchasing/Product.h"

namespace platform::purchasing {

class AppStore final : public IStoreController {
public:
    // When the store answers a set-up request.
    enum class InitializationAnswer { AtOnce, WhenAnswered };

    // Keeps its ledger in memory.
    AppStore() = default;
    // Keeps its ledger in that file; throws engine::StorageError when it cannot be opened.
    explicit AppStore(const std::filesystem::path& a_ledgerFile);
    AppStore(const AppStore&) = delete;
    AppStore& operator=(const AppStore&) = delete;

    // The one store of the process, for the app.
    [[nodiscard]] static AppStore& Shared();
    // From now on the ledger is that file's: the app's data folder keeps what the store owes it.
    void KeepLedgerIn(const std::filesystem::path& a_ledgerFile);

    // Playing the store ---------------------------------------------------------------------------------
    void SetInitializationAnswer(InitializationAnswer a_answer) { m_initializationAnswer = a_answer; }
    // Set-up requests fail with this reason from now on, or succeed again with none.
    void FailInitializationWith(std::optional<InitializationFailureReason> a_reason) {
        m_initializationFailure = a_reason;
    }
    // Answers the set-up request that waits, if any.
    void AnswerInitialization();
    // False when no product of that id is registered.
    [[nodiscard]] bool SetAvailable(std::string_view a_id, bool a_available);
    // The store confirms, fails or cancels the oldest started purchase of that product that it has not
    // answered yet; false when there is none.
    [[nodiscard]] bool ConfirmPurchase(std::string_view a_id);
    [[nodiscard]] bool FailPurchase(std::string_view a_id, PurchaseFailureReason a_reason);

    // The library's side ----------------------------------------------------------------------------------
    void Initialize(IStoreListener& a_listener, const std::vector<ProductDefinition>& a_products);
    // The listener is no longer called.
    void Forget(const IStoreListener& a_listener);
    [[nodiscard]] std::shared_ptr<Product> FindProduct(std::string_view a_id) const override;
    // Starts a purchase of the product under a fresh transaction id.
    void InitiatePurchase(const std::shared_ptr<Product>& a_product) override;
    void ConfirmPendingPurchase(const Product& a_purchase) override;

    // The backend's check -----------------------------------------------------------------------------------
    // True when the store took the payment of that transaction for that product with that receipt.
    [[nodiscard]] bool IsGenuine(std::string_view a_transactionId, std::string_view a_receipt,
                                 std::string_view a_productId) const;

    // Records -----------------------------------------------------------------------------------------------
    [[nodiscard]] int InitializeRequests() const noexcept { return m_initializeRequests; }
    // Product ids, in the order the purchases started and the purchases were completed (consumed).
    [[nodiscard]] const std::vector<std::string>& Started() const noexcept { return m_started; }
    [[nodiscard]] const std::vector<std::string>& Completed() const noexcept { return m_completed; }
    [[nodiscard]] std::size_t Unanswered() const noexcept { return m_inFlight.size(); }
    // Paid, and not yet confirmed by the app.
    [[nodiscard]] std::size_t PendingCount() const { return m_ledger->PendingCount(); }

private:
    // The started purchase of that product the store answers next, taken out of the in-flight list.
    [[nodiscard]] std::optional<Product> TakeInFlight(std::string_view a_id);
    void AnswerSetUp();
    // Hands the listener every purchase it left pending, oldest first.
    void DeliverPending();
    // Gives the listener a paid purchase; consumed at once when the listener is done with it.
    void Deliver(const Product& a_purchase);
    void MarkCompleted(const Product& a_purchase);

    InitializationAnswer m_initializationAnswer{InitializationAnswer::AtOnce};
    std::optional<InitializationFailureReason> m_initializationFailure;
    IStoreListener* m_listener{};
    bool m_setUpWaiting{};
    std::vector<std::shared_ptr<Product>> m_products;
    std::vector<Product> m_inFlight;
    std::unique_ptr<AppStoreLedger> m_ledger{std::make_unique<AppStoreLedger>()};
    int m_initializeRequests{};
    std::vector<std::string> m_started;
    std::vector<std::string> m_completed;
};

} // namespace platform::purchasing
