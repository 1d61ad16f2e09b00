/*
 * Holds the state of one purchase: a zero-based pack index, a copy of the lives data and the
 * chosen pay mode. Price() is the one way to the price list, and both the wallet check and Buy go
 * through it, so an index without a price reaches neither the money comparison nor the store
 * manager. A pay mode must be set before Buy does anything.
 */
#include "store/lives/BuyLivesViewpartModel.h"

#include <string>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "services/managers/IStoreManager.h"
#include "store/money/MoneyCents.h"

namespace store {

BuyLivesViewpartModel::BuyLivesViewpartModel(services::IStoreManager& a_storeManager, int a_productId,
                                             backend::BuyLivesDTO a_lives, Action a_onBack, Action a_onBuyConfirmed)
    : m_storeManager(a_storeManager), m_productId(a_productId), m_buyLivesData(std::move(a_lives)),
      m_onBack(std::move(a_onBack)), m_onBuyConfirmed(std::move(a_onBuyConfirmed)) {
    ChangePayingMode(services::PayMode::None);
}

std::optional<float> BuyLivesViewpartModel::Price() const {
    const std::vector<float>& prices = m_buyLivesData.LivesPrices();
    // The sign is tested before the cast, since -1 as std::size_t would be a huge number. With two
    // prices, index 1 gives the second and index 2 gives nothing.
    if (m_productId < 0 || static_cast<std::size_t>(m_productId) >= prices.size()) return std::nullopt;
    return prices[static_cast<std::size_t>(m_productId)];
}

bool BuyLivesViewpartModel::CanPayFromWallet() const {
    const std::optional<float> price = Price();
    return price && MoneyCents::Covers(m_buyLivesData.MoneyPending(), *price);
}

void BuyLivesViewpartModel::Buy(std::function<void(std::int32_t)> a_onSuccess, Action a_onFailure, Action a_onCancel) {
    const services::PayMode mode = m_payingMode.Value();
    // None of the three callbacks runs in this case, so a caller must not wait for one.
    if (mode == services::PayMode::None) return;
    if (!Price()) {
        engine::Log::Error("BuyLivesViewpartModel: lives pack " + std::to_string(m_productId + 1) +
                           " has no price; it cannot be bought");
        if (a_onFailure) a_onFailure();
        return;
    }
    const engine::Lifetime& lifetime = GetLifetime();
    // The store manager gets the pack counted from 1, while the price list counts from 0: index 0
    // is bought as pack 1.
    m_storeManager.BuyLives(
        m_productId + 1, mode,
        engine::BindToLifetime(lifetime,
                               [onSuccess = std::move(a_onSuccess)](const std::int32_t& a_extraLives) {
                                   if (onSuccess) onSuccess(a_extraLives);
                               }),
        engine::BindToLifetime(lifetime,
                               [onFailure = std::move(a_onFailure)](const std::string& a_error) {
                                   engine::Log::Message(a_error);
                                   if (onFailure) onFailure();
                               }),
        engine::BindToLifetime(lifetime, [onCancel = std::move(a_onCancel)] {
            if (onCancel) onCancel();
        }));
}

} // namespace store
