#pragma once
// Our stand-in for the platform's app store and its in-app purchase library: products registered at set-up,
// purchases started by the app and answered by whoever plays the store (a test or a script).
//
//   AppStore store;                                            // or AppStore::Shared() in the app
//   store.Initialize(listener, {{"livespack1", "livespack1", ProductType::Consumable}});
//   store.InitiatePurchase(store.FindProduct("livespack1"));   // recorded in Started()
//   (void)store.ConfirmPurchase("livespack1");                 // the listener's ProcessPurchase runs
//
// Set-up is answered at once unless the store is told to wait; purchases are never answered by themselves.
// Every request and completion is recorded. The listener must stay alive while it is registered, or call
// Forget first. Main thread only.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/purchasing/IStoreListener.h"
#include "platform/purchasing/Product.h"

namespace platform::purchasing {

class AppStore final : public IStoreController {
public:
    // When the store answers a set-up request.
    enum class InitializationAnswer { AtOnce, WhenAnswered };

    AppStore() = default;
    AppStore(const AppStore&) = delete;
    AppStore& operator=(const AppStore&) = delete;

    // The one store of the process, for the app.
    [[nodiscard]] static AppStore& Shared();

    // Playing the store ---------------------------------------------------------------------------------
    void SetInitializationAnswer(InitializationAnswer a_answer) { m_initializationAnswer = a_answer; }
    // Set-up requests fail with this reason from now on; nothing makes them succeed again.
    void FailInitializationWith(InitializationFailureReason a_reason) { m_initializationFailure = a_reason; }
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
    // Gives the product a fresh transaction id and records the purchase as started.
    void InitiatePurchase(const std::shared_ptr<Product>& a_product) override;

    // Records -----------------------------------------------------------------------------------------------
    [[nodiscard]] int InitializeRequests() const noexcept { return m_initializeRequests; }
    // Product ids, in the order the purchases started and the purchases were completed (consumed).
    [[nodiscard]] const std::vector<std::string>& Started() const noexcept { return m_started; }
    [[nodiscard]] const std::vector<std::string>& Completed() const noexcept { return m_completed; }
    [[nodiscard]] std::size_t Unanswered() const noexcept { return m_inFlight.size(); }

private:
    // The started purchase of that product the store answers next, taken out of the in-flight list.
    [[nodiscard]] std::shared_ptr<Product> TakeInFlight(std::string_view a_id);
    void AnswerSetUp();

    InitializationAnswer m_initializationAnswer{InitializationAnswer::AtOnce};
    std::optional<InitializationFailureReason> m_initializationFailure;
    IStoreListener* m_listener{};
    bool m_setUpWaiting{};
    std::vector<std::shared_ptr<Product>> m_products;
    std::vector<std::shared_ptr<Product>> m_inFlight;
    int m_initializeRequests{};
    int m_lastTransaction{};
    std::vector<std::string> m_started;
    std::vector<std::string> m_completed;
};

} // namespace platform::purchasing
