/*
 * Keeps the amount to buy and measures its cost against a copy of the profile taken in Initialize.
 * Increase and Decrease publish the new amount, from which listeners can ask for the total and
 * whether it is covered. Continue repeats that test before it calls the buy callback.
 */
#include "store/items/dialogs/BuyPowerUpsViewpartModel.h"

#include <utility>

namespace store {

void BuyPowerUpsViewpartModel::Initialize(std::shared_ptr<backend::StoreItemPowerUp> a_item,
                                          const backend::MyProfileDTO& a_profile, BuyPowerUps a_onBuy,
                                          Action a_onExit) {
    m_onBuyPowerUps = std::move(a_onBuy);
    m_onExit = std::move(a_onExit);
    m_modelProfileData = a_profile;
    // Profile and power-up go in before the amount, because the dialog's amount listener reads the
    // total and CanAfford; in the other order it would use the previous price.
    m_powerUp.SetValue(std::move(a_item));
    m_amountToBuy.SetValue(1);
}

void BuyPowerUpsViewpartModel::Increase() {
    m_amountToBuy.SetValue(m_amountToBuy.Value() + 1);
}

void BuyPowerUpsViewpartModel::Decrease() {
    // From 2 the amount goes to 1 and stays there; the 0 held before Initialize is left alone too.
    if (m_amountToBuy.Value() > 1) m_amountToBuy.SetValue(m_amountToBuy.Value() - 1);
}

float BuyPowerUpsViewpartModel::AmountToExpend() const {
    const std::shared_ptr<backend::StoreItemPowerUp>& powerUp = m_powerUp.Value();
    return powerUp ? powerUp->Price() * static_cast<float>(m_amountToBuy.Value()) : 0.0F;
}

bool BuyPowerUpsViewpartModel::CanAfford() const {
    // An exact match counts as covered: 3 at a price of 50 pass with a balance of 150 and fail
    // with 149. Without a power-up the answer is false.
    const std::shared_ptr<backend::StoreItemPowerUp>& powerUp = m_powerUp.Value();
    // Dudid are whole: the product is taken in double so that a large amount is not rounded down to fit.
    return powerUp && static_cast<double>(powerUp->Price()) * m_amountToBuy.Value() <= m_modelProfileData.Dudid();
}

void BuyPowerUpsViewpartModel::Continue() const {
    if (CanAfford() && m_onBuyPowerUps) m_onBuyPowerUps(m_powerUp.Value(), m_amountToBuy.Value());
}

} // namespace store
