#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/purchasing/IStoreListener.h"

namespace platform::purchasing {
class AppStore;
}

namespace store {

// Sells the six consumable packs through the platform's app store and turns the store's answers into the
// success, cancel and failure callbacks of whoever asked for the purchase.
//
//   Purchaser purchaser(platform::purchasing::AppStore::Shared());   // sets purchasing up once
//   purchaser.BuyPack(BuyPacks::LivesPack2, [this] { CreditOnServer(); },
//                     [](const std::string& a_reason) { ShowError(a_reason); }, [this] { CloseDialog(); });
//
// A purchase is answered once the store confirms or fails it, however long that takes: the purchaser has to
// outlive every screen that buys, so the app keeps one for its whole life. For one request at most one of
// its callbacks runs. Main thread only; identity type; the store must outlive it.
class Purchaser final : public platform::purchasing::IStoreListener {
public:
    using Bought = std::function<void()>;
    using Failed = std::function<void(const std::string&)>;
    using Cancelled = std::function<void()>;

    explicit Purchaser(platform::purchasing::AppStore& a_store);
    ~Purchaser() override;
    Purchaser(const Purchaser&) = delete;
    Purchaser& operator=(const Purchaser&) = delete;

    // Purchases
    // Not set up yet, or a product the store does not sell: a log line and no callback ever runs.
    void BuyPack(std::string_view a_packId, Bought a_onSuccess, Failed a_onFailure, Cancelled a_onCancel);
    [[nodiscard]] bool IsInitialized() const noexcept { return m_storeController != nullptr; }
    // The purchases asked for and not yet answered.
    [[nodiscard]] std::size_t PendingCount() const noexcept { return m_responses.size(); }

    // The store's answers
    void OnInitializeFailed(platform::purchasing::InitializationFailureReason a_reason) override;
    [[nodiscard]] platform::purchasing::PurchaseProcessingResult
    ProcessPurchase(const platform::purchasing::Product& a_purchased) override;
    void OnPurchaseFailed(const platform::purchasing::Product& a_product,
                          platform::purchasing::PurchaseFailureReason a_reason) override;
    void OnInitialized(platform::purchasing::IStoreController& a_controller) override;

private:
    // One purchase started and not yet answered by the store.
    struct PurchaseReponse {
        std::uint64_t m_ticket{};
        std::shared_ptr<const platform::purchasing::Product> m_product;
        Bought m_successAction;
        Cancelled m_cancelAction;
        Failed m_failureAction;
    };

    void InitializePurchasing();
    // The records the store's answer about this product is for, in the order they were asked.
    [[nodiscard]] std::vector<PurchaseReponse> Matching(const platform::purchasing::Product& a_product) const;
    void Remove(std::uint64_t a_ticket);

    platform::purchasing::AppStore& m_store;
    platform::purchasing::IStoreController* m_storeController{};
    std::vector<PurchaseReponse> m_responses;
    std::uint64_t m_lastTicket{};
};

} // namespace store
