#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "platform/purchasing/IStoreListener.h"
#include "platform/purchasing/Product.h"
#include "services/purchases/PackCredit.h"
#include "services/purchases/UncreditedPurchases.h"

namespace backend {
class ApplicationDTO;
class IStoreGateway;
} // namespace backend

namespace platform::purchasing {
class AppStore;
}

namespace services {
class IAuthenticationManager;
}

namespace store {

// Sells the six consumable packs through the platform's app store and has the backend give what was paid
// for: the store's payment is only done with once the backend has credited the pack.
//
//   Purchaser purchaser(AppStore::Shared(), std::make_unique<StoreGateway>(context), session, staticLogins);
//   purchaser.BuyPack(BuyPacks::LivesPack2, PackCredit::Lives(2), [this](std::int32_t a_lives) { Show(a_lives); },
//                     [](const std::string& a_reason) { ShowError(a_reason); }, [this] { CloseDialog(); });
//
// A paid purchase is answered Pending to the store and kept, with who bought it and what to credit, in the
// preference store (UncreditedPurchases). Its credit ("Store_BuyDudid" or "Store_BuyLives" with the store's
// transaction and receipt) is sent at once when its buyer is signed in, else when they sign in (a player
// stored from an earlier run counts once the silent re-login has signed them in); the backend's
// success finishes the purchase with the store and runs the caller's success with the backend's count. A
// credit that fails runs the caller's failure and is asked for again at the buyer's next sign-in, in this run
// or, after the store hands the purchase over again, in the next. An answer of the store goes to one request:
// the one of the same product and transaction, else the oldest of that product that has none yet. For one
// request at most one of its callbacks runs. The app keeps one purchaser for its whole life. Main thread only;
// identity type; the store and the session must outlive it.
class Purchaser final : public platform::purchasing::IStoreListener {
public:
    using Credited = std::function<void(const std::int32_t&)>;
    using Failed = std::function<void(const std::string&)>;
    using Cancelled = std::function<void()>;
    using LoggedEvent = engine::EventSink<const backend::ApplicationDTO&>;

    // Listens to the session's sign-ins and to a_otherSignIns (the explicit logins), then sets purchasing up.
    Purchaser(platform::purchasing::AppStore& a_store, std::unique_ptr<backend::IStoreGateway> a_gateway,
              services::IAuthenticationManager& a_session, LoggedEvent a_otherSignIns);
    ~Purchaser() override;
    Purchaser(const Purchaser&) = delete;
    Purchaser& operator=(const Purchaser&) = delete;

    // Purchases
    // Not set up yet, no player signed in, or a product the store does not sell: the failure gets the log
    // line at once; a set-up that failed is asked for again.
    void BuyPack(std::string_view a_packId, const PackCredit& a_credit, Credited a_onSuccess, Failed a_onFailure,
                 Cancelled a_onCancel);
    [[nodiscard]] bool IsInitialized() const noexcept { return m_storeController != nullptr; }
    // The purchases asked for or paid, and not yet credited.
    [[nodiscard]] std::size_t PendingCount() const noexcept { return m_responses.size(); }
    // Raised when the backend credits a purchase whose caller is no longer waiting for it (it heard of a
    // failure, or the purchase is from an earlier run), so that what shows the balances fetches them again.
    [[nodiscard]] engine::EventSink<> OnLateCredit() { return m_onLateCredit.Sink(); }

    // The store's answers
    void OnInitializeFailed(platform::purchasing::InitializationFailureReason a_reason) override;
    [[nodiscard]] platform::purchasing::PurchaseProcessingResult
    ProcessPurchase(const platform::purchasing::Product& a_purchased) override;
    void OnPurchaseFailed(const platform::purchasing::Product& a_product,
                          platform::purchasing::PurchaseFailureReason a_reason) override;
    void OnInitialized(platform::purchasing::IStoreController& a_controller) override;

private:
    // One purchase asked for, or paid and not yet credited. A purchase paid in an earlier run has no
    // callbacks, and no receipt until the store hands it over again.
    struct PurchaseReponse {
        std::uint64_t m_ticket{};
        std::string m_productId{};
        std::string m_buyer{};
        PackCredit m_credit{};
        std::optional<std::string> m_transactionId{};
        std::optional<platform::purchasing::Product> m_paid{};
        bool m_creditSent{};
        Credited m_successAction{};
        Cancelled m_cancelAction{};
        Failed m_failureAction{};
    };

    void InitializePurchasing();
    void LoadUncredited();
    [[nodiscard]] PurchaseReponse NewResponse(std::string a_productId, std::string a_buyer, const PackCredit& a_credit);
    // The one request an answer of the store is for, or null.
    [[nodiscard]] PurchaseReponse* Matching(const platform::purchasing::Product& a_product);
    [[nodiscard]] PurchaseReponse* WithTicket(std::uint64_t a_ticket);
    void Erase(std::uint64_t a_ticket);

    // Credits
    void OnSignedIn(const backend::ApplicationDTO& a_application);
    void SendCreditsOfSignedInPlayer();
    void SendCredit(PurchaseReponse& a_response);
    void OnCredited(std::uint64_t a_ticket, std::int32_t a_count);
    void OnCreditFailed(std::uint64_t a_ticket, const std::string& a_error);

    platform::purchasing::AppStore& m_store;
    std::unique_ptr<backend::IStoreGateway> m_gateway;
    services::IAuthenticationManager& m_session;
    UncreditedPurchases m_uncredited;
    platform::purchasing::IStoreController* m_storeController{};
    bool m_setUpAsked{};
    // Whether a sign-in has come since the purchaser was built.
    bool m_signedInThisRun{};
    std::vector<PurchaseReponse> m_responses;
    std::uint64_t m_lastTicket{};
    std::vector<engine::Connection> m_signIns;
    engine::Event<> m_onLateCredit;
    engine::Lifetime m_lifetime;
};

} // namespace store
