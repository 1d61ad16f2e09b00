#include "store/wallet/ClaimMoneyModel.h"

#include <utility>

#include "frame/analytics/MyAnalytics.h"

namespace store {

ClaimMoneyModel::ClaimMoneyModel(float a_money, float a_donated, std::string a_mail,
                                 std::function<void()> a_onGreatClick)
    : m_money(a_money), m_donated(a_donated), m_mailProperty(a_mail), m_mail(std::move(a_mail)),
      m_onGreatClick(std::move(a_onGreatClick)) {}

void ClaimMoneyModel::OnClickGreat() {
    frame::MyAnalytics::Wallet()[frame::WalletAction::TapBotonOkMoneyEnviado].Send();
    // The action may end this part's screen; it runs from a copy.
    if (const std::function<void()> action = m_onGreatClick) action();
}

} // namespace store
