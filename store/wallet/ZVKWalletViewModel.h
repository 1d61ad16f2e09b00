#pragma once

#include <memory>
#include <utility>

#include "backend/gateways/IFiscalDataGateway.h"
#include "backend/gateways/IWalletGateway.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/NavigateFrom.h"
#include "services/managers/IPlayerManager.h"
#include "services/session/IAuthenticationManager.h"

namespace store {

class ZVKWalletViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKWalletViewModel(frame::NavigateFrom a_from, frame::INavigator& a_navigator,
                       services::IAuthenticationManager& a_authentication,
                       std::shared_ptr<backend::IWalletGateway> a_walletGateway,
                       std::shared_ptr<backend::IFiscalDataGateway> a_fiscalDataGateway,
                       std::unique_ptr<services::IPlayerManager> a_playerManager)
        : ZVKViewModelBase(a_navigator), m_from(a_from), m_authentication(a_authentication),
          m_walletGateway(std::move(a_walletGateway)), m_fiscalDataGateway(std::move(a_fiscalDataGateway)),
          m_playerManager(std::move(a_playerManager)) {}

    [[nodiscard]] frame::NavigateFrom From() const noexcept { return m_from; }

private:
    frame::NavigateFrom m_from;
    services::IAuthenticationManager& m_authentication;
    std::shared_ptr<backend::IWalletGateway> m_walletGateway;
    std::shared_ptr<backend::IFiscalDataGateway> m_fiscalDataGateway;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
};

} // namespace store
