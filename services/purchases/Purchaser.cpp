#include "services/purchases/Purchaser.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "platform/purchasing/AppStore.h"
#include "services/purchases/BuyPacks.h"

namespace store {

using platform::purchasing::PurchaseFailureReason;
using platform::purchasing::PurchaseProcessingResult;

Purchaser::Purchaser(platform::purchasing::AppStore& a_store) : m_store(a_store) {
    InitializePurchasing();
}

Purchaser::~Purchaser() {
    m_store.Forget(*this);
}

void Purchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<platform::purchasing::ProductDefinition> products;
    products.reserve(BuyPacks::All.size());
    for (const std::string_view id : BuyPacks::All)
        products.push_back({std::string(id), std::string(id), platform::purchasing::ProductType::Consumable});
    m_store.Initialize(*this, products);
}

// Purchases ----------------------------------------------------------------------------------------------

void Purchaser::BuyPack(std::string_view a_packId, Bought a_onSuccess, Failed a_onFailure, Cancelled a_onCancel) {
    if (!IsInitialized()) {
        engine::Log::Message("BuyProductID FAIL. Not initialized.");
        return;
    }
    std::shared_ptr<platform::purchasing::Product> product = m_storeController->FindProduct(a_packId);
    if (!product || !product->AvailableToPurchase()) {
        // Nothing is kept for a purchase that never starts: the store will never answer it, and the one
        // purchaser of the app would otherwise collect such records for as long as the app runs.
        engine::Log::Message(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    m_responses.push_back(PurchaseReponse{++m_lastTicket, product, std::move(a_onSuccess), std::move(a_onCancel),
                                          std::move(a_onFailure)});
    engine::Log::Message("Purchasing product asychronously: '" + product->Definition().m_id + "'");
    m_storeController->InitiatePurchase(product);
}

std::vector<Purchaser::PurchaseReponse> Purchaser::Matching(const platform::purchasing::Product& a_product) const {
    std::vector<PurchaseReponse> matching;
    for (const PurchaseReponse& response : m_responses)
        if (response.m_product && response.m_product->TransactionId() == a_product.TransactionId())
            matching.push_back(response);
    return matching;
}

void Purchaser::Remove(std::uint64_t a_ticket) {
    std::erase_if(m_responses,
                  [a_ticket](const PurchaseReponse& a_response) { return a_response.m_ticket == a_ticket; });
}

// The store's answers --------------------------------------------------------------------------------------

void Purchaser::OnInitialized(platform::purchasing::IStoreController& a_controller) {
    engine::Log::Message("OnInitialized: PASS");
    m_storeController = &a_controller;
}

void Purchaser::OnInitializeFailed(platform::purchasing::InitializationFailureReason a_reason) {
    engine::Log::Message("OnInitializeFailed InitializationFailureReason:" +
                         std::string(platform::purchasing::NameOf(a_reason)));
}

PurchaseProcessingResult Purchaser::ProcessPurchase(const platform::purchasing::Product& a_purchased) {
    // The callbacks run from copies: a success action may ask for another purchase.
    const std::vector<PurchaseReponse> matching = Matching(a_purchased);
    for (const PurchaseReponse& response : matching)
        if (response.m_successAction) response.m_successAction();
    if (!matching.empty()) Remove(matching.back().m_ticket);

    const std::string& id = a_purchased.Definition().m_id;
    if (std::ranges::find(BuyPacks::All, std::string_view(id)) != BuyPacks::All.end())
        engine::Log::Message("ProcessPurchase: PASS. Product: '" + id + "'");
    else
        engine::Log::Message("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
    return PurchaseProcessingResult::Complete;
}

void Purchaser::OnPurchaseFailed(const platform::purchasing::Product& a_product, PurchaseFailureReason a_reason) {
    const std::vector<PurchaseReponse> matching = Matching(a_product);
    for (const PurchaseReponse& response : matching) {
        if (a_reason == PurchaseFailureReason::UserCancelled) {
            if (response.m_cancelAction) response.m_cancelAction();
        } else if (response.m_failureAction) {
            response.m_failureAction(
                "OnPurchaseFailed: FAIL. Product: '" + a_product.Definition().m_storeSpecificId +
                "', PurchaseFailureReason: " + std::string(platform::purchasing::NameOf(a_reason)));
        }
    }
    if (!matching.empty()) Remove(matching.back().m_ticket);
}

} // namespace store
