#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/gateways/ITapperGateway.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/ar/IARManager.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/media/IMediaManager.h"
#include "tapgame/pimbo/IDressingManager.h"

namespace tournament {

class ZVKResultGameViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKResultGameViewModel(std::string a_tapperId, std::optional<backend::AuthenticatedPlayer> a_player,
                           std::unique_ptr<services::IMediaManager> a_mediaManager, frame::INavigator& a_navigator,
                           std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                           std::unique_ptr<services::IARManager> a_arManager,
                           std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                           std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                           std::unique_ptr<services::IPlayerManager> a_playerManager)
        : ZVKViewModelBase(a_navigator), m_tapperId(std::move(a_tapperId)), m_player(std::move(a_player)),
          m_mediaManager(std::move(a_mediaManager)), m_tapperGateway(std::move(a_tapperGateway)),
          m_arManager(std::move(a_arManager)), m_dressingManager(std::move(a_dressingManager)),
          m_assetBundleManager(std::move(a_assetBundleManager)), m_playerManager(std::move(a_playerManager)) {}

    [[nodiscard]] const std::string& TapperId() const noexcept { return m_tapperId; }

private:
    std::string m_tapperId;
    std::optional<backend::AuthenticatedPlayer> m_player;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    std::shared_ptr<backend::ITapperGateway> m_tapperGateway;
    std::unique_ptr<services::IARManager> m_arManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
};

} // namespace tournament
