#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "services/ar/IARManager.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/frame/TapperModel.h"
#include "tapgame/frame/ZVKMiniGames.h"
#include "tapgame/pimbo/IDressingManager.h"

namespace tapgame {

// The Booster game as far as its model goes: its length and number, and the asset-bundle manager the
// navigator gives it for its own assets. Its per-frame step comes with the game. Main thread only.
class BoosterModel final : public TapperModel {
public:
    static constexpr std::int64_t GAME_TIME = 20000;

    BoosterModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                 services::IAuthenticationManager& a_authentication,
                 std::unique_ptr<IDressingManager> a_dressingManager,
                 std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager)
        : TapperModel(a_navigator, std::move(a_arManager), a_authentication, std::move(a_dressingManager), GAME_TIME),
          m_assetBundleManager(std::move(a_assetBundleManager)) {}

    [[nodiscard]] ZVKMiniGames ArcadeType() const override { return ZVKMiniGames::Booster; }

protected:
    void CustomUpdate() override {}

private:
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
};

} // namespace tapgame
