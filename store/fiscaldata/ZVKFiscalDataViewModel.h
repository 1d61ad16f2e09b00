#pragma once

#include <memory>
#include <utility>

#include "backend/gateways/IFiscalDataGateway.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/FiscalDataNavigateFrom.h"
#include "services/session/IAuthenticationManager.h"

namespace store {

class ZVKFiscalDataViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKFiscalDataViewModel(services::IAuthenticationManager& a_authentication,
                           std::shared_ptr<backend::IFiscalDataGateway> a_fiscalDataGateway,
                           frame::INavigator& a_navigator, frame::FiscalDataNavigateFrom a_from)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication),
          m_fiscalDataGateway(std::move(a_fiscalDataGateway)), m_from(a_from) {}

    [[nodiscard]] frame::FiscalDataNavigateFrom From() const noexcept { return m_from; }

private:
    services::IAuthenticationManager& m_authentication;
    std::shared_ptr<backend::IFiscalDataGateway> m_fiscalDataGateway;
    frame::FiscalDataNavigateFrom m_from;
};

} // namespace store
