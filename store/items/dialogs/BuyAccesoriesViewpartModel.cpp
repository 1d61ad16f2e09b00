/*
 * Keeps what one opening of the dialog was given and turns its two taps into calls of the stored
 * callbacks.
 */
#include "store/items/dialogs/BuyAccesoriesViewpartModel.h"

#include <utility>

namespace store {

void BuyAccesoriesViewpartModel::Initialize(std::shared_ptr<backend::StoreItemAccessory> a_accessory,
                                            const backend::MyProfileDTO& a_profile, BuyAccesory a_onBuy,
                                            Action a_onExit) {
    m_profileDTO = a_profile;
    m_onBuyAccesory = std::move(a_onBuy);
    m_exitAction = std::move(a_onExit);
    // Set last, so that listeners notified by it find this opening's profile and callbacks already
    // in place.
    m_accessory.SetValue(std::move(a_accessory));
}

void BuyAccesoriesViewpartModel::Continue() const {
    // Calling an empty std::function would throw, hence the test.
    if (m_onBuyAccesory) m_onBuyAccesory(m_accessory.Value());
}

void BuyAccesoriesViewpartModel::Exit() const {
    if (m_exitAction) m_exitAction();
}

} // namespace store
