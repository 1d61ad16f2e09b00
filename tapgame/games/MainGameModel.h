#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "services/ar/IARManager.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/ITapperManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/defences/IDefenseManager.h"
#include "tapgame/frame/TapperModel.h"
#include "tapgame/frame/ZVKMiniGames.h"
#include "tapgame/games/IMainGameModeManager.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/powerups/IPowerUpManager.h"

namespace tapgame {

class MainGameModel final : public TapperModel {
public:
    static constexpr std::int64_t GAME_TIME = 90000;

    MainGameModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                  services::IAuthenticationManager& a_authentication,
                  std::unique_ptr<services::ITapperManager> a_tapperManager,
                  std::unique_ptr<IPowerUpManager> a_powerUpManager, std::unique_ptr<IDefenseManager> a_defenseManager,
                  std::unique_ptr<IDressingManager> a_dressingManager,
                  std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                  std::unique_ptr<IMainGameModeManager> a_modeManager)
        : TapperModel(a_navigator, std::move(a_arManager), a_authentication, std::move(a_dressingManager), GAME_TIME),
          m_tapperManager(std::move(a_tapperManager)), m_powerUpManager(std::move(a_powerUpManager)),
          m_defenseManager(std::move(a_defenseManager)), m_assetBundleManager(std::move(a_assetBundleManager)),
          m_modeManager(std::move(a_modeManager)) {}

    [[nodiscard]] ZVKMiniGames ArcadeType() const override { return ZVKMiniGames::Main; }

    // The world's speed factor: 1 normally, 0 while the Samurai freezes the world. Defence timers,
    // character movement and chases multiply their time steps by it.
    [[nodiscard]] static float SlowdownSpeed() noexcept { return s_slowdownSpeed; }
    static void SetSlowdownSpeed(float a_speed) noexcept { s_slowdownSpeed = a_speed; }

protected:
    void CustomUpdate() override {}

private:
    inline static float s_slowdownSpeed{1.0f};

    std::unique_ptr<services::ITapperManager> m_tapperManager;
    std::unique_ptr<IPowerUpManager> m_powerUpManager;
    std::unique_ptr<IDefenseManager> m_defenseManager;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    std::unique_ptr<IMainGameModeManager> m_modeManager;
};

} // namespace tapgame
