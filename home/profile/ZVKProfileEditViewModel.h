#pragma once

#include <memory>
#include <utility>

#include "backend/dto/player/ProfileData.h"
#include "backend/gateways/IFiscalDataGateway.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/ar/IARManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/media/IMediaManager.h"
#include "services/session/IAuthenticationManager.h"

namespace home {

class ZVKProfileEditViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKProfileEditViewModel(services::IAuthenticationManager& a_authentication,
                            std::unique_ptr<services::IPlayerManager> a_playerManager,
                            std::unique_ptr<services::IMediaManager> a_mediaManager,
                            std::shared_ptr<backend::IFiscalDataGateway> a_fiscalDataGateway,
                            backend::ProfileData a_profile, frame::INavigator& a_navigator,
                            std::unique_ptr<services::IARManager> a_arManager)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication),
          m_playerManager(std::move(a_playerManager)), m_mediaManager(std::move(a_mediaManager)),
          m_fiscalDataGateway(std::move(a_fiscalDataGateway)), m_profile(std::move(a_profile)),
          m_arManager(std::move(a_arManager)) {}

private:
    services::IAuthenticationManager& m_authentication;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    std::shared_ptr<backend::IFiscalDataGateway> m_fiscalDataGateway;
    backend::ProfileData m_profile;
    std::unique_ptr<services::IARManager> m_arManager;
};

} // namespace home
