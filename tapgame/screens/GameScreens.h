#pragma once

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "frame/mvvm/ZVKPlainView.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/ar/IARManager.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/ITapperManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/defenses/IDefenseManager.h"
#include "tapgame/dressing/IDressingManager.h"
#include "tapgame/maingame/IMainGameModeManager.h"
#include "tapgame/powerups/IPowerUpManager.h"

namespace tapgame {

// The tap-game screens as far as their models' construction goes: each model keeps what its screen is
// opened with and, once the screen is open, the screen's transform. The views bind nothing yet and run
// the AR camera. Main thread only.

// The base of the tap-game models: the navigator hands it the opened screen's transform.
class TapperModel : public frame::ZVKViewModelBase {
public:
    TapperModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                services::IAuthenticationManager& a_authentication, std::unique_ptr<IDressingManager> a_dressingManager,
                std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager)
        : ZVKViewModelBase(a_navigator), m_arManager(std::move(a_arManager)), m_authentication(a_authentication),
          m_dressingManager(std::move(a_dressingManager)), m_assetBundleManager(std::move(a_assetBundleManager)) {}

    void SetTransform(engine::Transform& a_transform) { m_viewTransform = a_transform; }
    // Null until the screen is open, and once its object is gone.
    [[nodiscard]] engine::Transform* ViewTransform() const noexcept { return m_viewTransform.Get(); }

private:
    std::unique_ptr<services::IARManager> m_arManager;
    services::IAuthenticationManager& m_authentication;
    std::unique_ptr<IDressingManager> m_dressingManager;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    engine::Ref<engine::Transform> m_viewTransform{};
};

class ClassicGameModel final : public TapperModel {
public:
    using TapperModel::TapperModel;
};

class BoosterModel final : public TapperModel {
public:
    using TapperModel::TapperModel;
};

class MainGameModel final : public TapperModel {
public:
    MainGameModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                  services::IAuthenticationManager& a_authentication,
                  std::unique_ptr<services::ITapperManager> a_tapperManager,
                  std::unique_ptr<IPowerUpManager> a_powerUpManager, std::unique_ptr<IDefenseManager> a_defenseManager,
                  std::unique_ptr<IDressingManager> a_dressingManager,
                  std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                  std::unique_ptr<IMainGameModeManager> a_modeManager)
        : TapperModel(a_navigator, std::move(a_arManager), a_authentication, std::move(a_dressingManager),
                      std::move(a_assetBundleManager)),
          m_tapperManager(std::move(a_tapperManager)), m_powerUpManager(std::move(a_powerUpManager)),
          m_defenseManager(std::move(a_defenseManager)), m_modeManager(std::move(a_modeManager)) {}

private:
    std::unique_ptr<services::ITapperManager> m_tapperManager;
    std::unique_ptr<IPowerUpManager> m_powerUpManager;
    std::unique_ptr<IDefenseManager> m_defenseManager;
    std::unique_ptr<IMainGameModeManager> m_modeManager;
};

// Views
class ClassicGameView final : public frame::ZVKPlainView<ClassicGameView, ClassicGameModel, frame::ScreenCamera::AR> {};
class BoosterView final : public frame::ZVKPlainView<BoosterView, BoosterModel, frame::ScreenCamera::AR> {};
class MainGameView final : public frame::ZVKPlainView<MainGameView, MainGameModel, frame::ScreenCamera::AR> {};

// Registers the views above as components that templates may name.
void RegisterGameScreens();

} // namespace tapgame
