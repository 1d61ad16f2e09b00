#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "backend/dto/store/StoreItemIdentifier.h"
#include "backend/gateways/ITapperGateway.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/pimbo/IDressingManager.h"

namespace tournament {

class TournamentDefenseViewModel final : public frame::ZVKViewModelBase {
public:
    TournamentDefenseViewModel(frame::INavigator& a_navigator, services::IAuthenticationManager& a_authentication,
                               std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                               std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                               std::unique_ptr<services::IStoreManager> a_storeManager,
                               std::unique_ptr<services::IPlayerManager> a_playerManager,
                               std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                               std::optional<std::vector<backend::StoreItemIdentifier>> a_accessories)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication),
          m_tapperGateway(std::move(a_tapperGateway)), m_assetBundleManager(std::move(a_assetBundleManager)),
          m_storeManager(std::move(a_storeManager)), m_playerManager(std::move(a_playerManager)),
          m_dressingManager(std::move(a_dressingManager)), m_accessories(std::move(a_accessories)) {}

    [[nodiscard]] const std::optional<std::vector<backend::StoreItemIdentifier>>& Accessories() const noexcept {
        return m_accessories;
    }

private:
    services::IAuthenticationManager& m_authentication;
    std::shared_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    std::unique_ptr<services::IStoreManager> m_storeManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    std::optional<std::vector<backend::StoreItemIdentifier>> m_accessories;
};

} // namespace tournament
