#pragma once

#include <memory>
#include <string>

#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "tapgame/frame/ZVKMiniGames.h"

namespace services {
class IARManager;
class IAuthenticationManager;
} // namespace services

namespace tapgame {

// The base model of every game screen, the tap games and the arcade games alike: the score, the AR
// manager and the logged player's name.
//
//   class ZVKShooterGameModel final : public ZVKCommonGameModel {
//       ZVKMiniGames ArcadeType() const override { return ZVKMiniGames::Shooter; }
//   };
//   model.Score().SetValue(model.Score().Value() + 30);   // every write notifies, also an unchanged value
//
// The model owns its AR manager; the manager drives the one shared rig. Main thread only; identity type.
class ZVKCommonGameModel : public frame::ZVKViewModelBase {
public:
    // Throws std::invalid_argument for no AR manager.
    ZVKCommonGameModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                       services::IAuthenticationManager& a_authentication);
    ~ZVKCommonGameModel() override;

    // The game's number, also its arcade level number.
    [[nodiscard]] virtual ZVKMiniGames ArcadeType() const = 0;

    // Reading
    [[nodiscard]] services::IARManager& ARManager() const noexcept { return *m_arManager; }
    [[nodiscard]] frame::ZVKReactiveProperty<int>& Score() noexcept { return m_score; }
    [[nodiscard]] const frame::ZVKReactiveProperty<int>& Score() const noexcept { return m_score; }
    // The name of the player logged when the model was built; empty when nobody was.
    [[nodiscard]] const std::string& UserName() const noexcept { return m_userName; }

    // Stopwatch of the arcade games: the game-clock time at which their play started.
    void InitStopwatch();
    [[nodiscard]] float InitTime() const noexcept { return m_initTime; }

private:
    std::unique_ptr<services::IARManager> m_arManager;
    frame::ZVKReactiveProperty<int> m_score{0};
    std::string m_userName{};
    float m_initTime{};
};

} // namespace tapgame
