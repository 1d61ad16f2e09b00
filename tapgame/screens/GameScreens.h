#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "frame/mvvm/ZVKPlainView.h"
#include "services/ar/IARManager.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/ITapperManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/defenses/IDefenseManager.h"
#include "tapgame/dressing/IDressingManager.h"
#include "tapgame/frame/TapperModel.h"
#include "tapgame/frame/ZVKMiniGames.h"
#include "tapgame/maingame/IMainGameModeManager.h"
#include "tapgame/powerups/IPowerUpManager.h"

namespace tapgame {

// The tap-game screens as far as their models' construction goes: each model keeps what its screen is
// opened with, on the tap-game model's loop. The views bind nothing yet and run the AR camera. Main
// thread only.

// The classic and Booster games as far as their models go: their length and number, and the
// asset-bundle manager the navigator gives them for their own assets. Their per-frame steps come with
// their games.
class ClassicGameModel final : public TapperModel {
public:
    static constexpr std::int64_t GAME_TIME = 60000;

    ClassicGameModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                     services::IAuthenticationManager& a_authentication,
                     std::unique_ptr<IDressingManager> a_dressingManager,
                     std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager)
        : TapperModel(a_navigator, std::move(a_arManager), a_authentication, std::move(a_dressingManager), GAME_TIME),
          m_assetBundleManager(std::move(a_assetBundleManager)) {}

    [[nodiscard]] ZVKMiniGames ArcadeType() const override { return ZVKMiniGames::Classic; }

protected:
    void CustomUpdate() override {}

private:
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
};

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

protected:
    void CustomUpdate() override {}

private:
    std::unique_ptr<services::ITapperManager> m_tapperManager;
    std::unique_ptr<IPowerUpManager> m_powerUpManager;
    std::unique_ptr<IDefenseManager> m_defenseManager;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    std::unique_ptr<IMainGameModeManager> m_modeManager;
};

// Views
class ClassicGameView final : public frame::ZVKPlainView<ClassicGameView, ClassicGameModel, frame::ScreenCamera::AR> {};
class BoosterView final : public frame::ZVKPlainView<BoosterView, BoosterModel, frame::ScreenCamera::AR> {};
class MainGameView final : public frame::ZVKPlainView<MainGameView, MainGameModel, frame::ScreenCamera::AR> {};

// Registers the views above as components that templates may name.
void RegisterGameScreens();

} // namespace tapgame
