/*
 * Holds the pack, the pay mode and the callbacks of one opening, and decides whether the wallet
 * covers the price and whether a purchase may be requested.
 */
#include "store/items/dialogs/BuyDudidViewpartModel.h"

#include <utility>

#include "store/money/MoneyCents.h"

namespace store {

void BuyDudidViewpartModel::Initialize(std::shared_ptr<backend::StoreItemLux> a_item, ProfileProperty& a_profileData,
                                       RequestBuy a_onRequestBuy, Action a_onBack) {
    // Stored before the pack is set, because the dialog's pack listener calls WalletCanPay, which
    // reads this profile.
    m_modelProfileData = &a_profileData;
    m_luxItem.SetValue(std::move(a_item));
    m_onRequestBuy = std::move(a_onRequestBuy);
    m_onBackBtn = std::move(a_onBack);
    // Drops the mode left from the previous opening, so Buy does nothing until a mode is chosen
    // again.
    ChangePayingMode(services::PayMode::None);
}

bool BuyDudidViewpartModel::WalletCanPay() const {
    const std::shared_ptr<backend::StoreItemLux>& item = m_luxItem.Value();
    // The pointer is tested before it is followed, and the optional before it is opened.
    if (!item || m_modelProfileData == nullptr || !m_modelProfileData->Value()) return false;
    return MoneyCents::Covers(m_modelProfileData->Value()->MoneyPending(), item->Price());
}

void BuyDudidViewpartModel::Buy() const {
    const services::PayMode mode = m_payingMode.Value();
    if (mode == services::PayMode::None || !m_onRequestBuy) return;
    m_onRequestBuy(m_luxItem.Value(), mode);
}

} // namespace store
