#pragma once

#include <memory>

#include "backend/dto/arcade/ArcadeLevelCompletedDTO.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "services/managers/IPlayerManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/frame/ZVKMiniGames.h"

namespace arcade {

// The arcade result screen's model ("InfoMinigameEnd"): one finished game, reported once to the backend,
// whose answer (Dudid won, old and new best, the medal won and the best held before, the thresholds) is
// published for the screen; and the ways on: the map, the same game again, home.
//
//   model.ArcadeLevelCompletedDTO().Subscribe(Listener<ArcadeLevelCompletedDTO>::Bind<&View::SetEndGameView>(view));
//   model.GetMyEndGameArcadeProfile();     // "Arcade_LevelCompleted" {world, level: the game, score}
//
// An answer that arrives after the model is gone is dropped. Main thread only; owned by its view.
class ZVKInfoMiniGameEndModel final : public frame::ZVKViewModelBase {
public:
    ZVKInfoMiniGameEndModel(frame::INavigator& a_navigator, services::IAuthenticationManager& a_authenticationManager,
                            std::unique_ptr<services::IPlayerManager> a_playerManager, int a_world,
                            tapgame::ZVKMiniGames a_game, int a_score);

    [[nodiscard]] int CurrentWorld() const noexcept { return m_currentWorld; }
    [[nodiscard]] tapgame::ZVKMiniGames CurrentGame() const noexcept { return m_currentGame; }
    [[nodiscard]] int CurrentScore() const noexcept { return m_currentScore; }
    // The backend's answer, empty until it arrives.
    [[nodiscard]] frame::ZVKReactiveProperty<backend::ArcadeLevelCompletedDTO>& ArcadeLevelCompletedDTO() noexcept {
        return m_arcadeLevelCompletedDTO;
    }

    // Reports the game; a failure is only logged.
    void GetMyEndGameArcadeProfile();
    // Opens the same game again, then sends its play-again analytics event; nothing for a number that is no
    // arcade game.
    void ResetMiniGame();
    void GoArcadeMap();
    void GoHome();

private:
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    services::IAuthenticationManager& m_authenticationManager;
    int m_currentWorld;
    tapgame::ZVKMiniGames m_currentGame;
    int m_currentScore;
    frame::ZVKReactiveProperty<backend::ArcadeLevelCompletedDTO> m_arcadeLevelCompletedDTO{};
};

} // namespace arcade
