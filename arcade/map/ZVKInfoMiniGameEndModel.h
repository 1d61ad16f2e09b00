#pragma once

#include <memory>
#include <utility>

#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/managers/IPlayerManager.h"
#include "services/session/IAuthenticationManager.h"

namespace tapgame {
enum class ZVKMiniGames : int;
}

namespace arcade {

class ZVKInfoMiniGameEndModel final : public frame::ZVKViewModelBase {
public:
    ZVKInfoMiniGameEndModel(frame::INavigator& a_navigator, services::IAuthenticationManager& a_authentication,
                            std::unique_ptr<services::IPlayerManager> a_playerManager, int a_world,
                            tapgame::ZVKMiniGames a_game, int a_score)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication),
          m_playerManager(std::move(a_playerManager)), m_world(a_world), m_game(a_game), m_score(a_score) {}

    [[nodiscard]] int World() const noexcept { return m_world; }
    [[nodiscard]] tapgame::ZVKMiniGames Game() const noexcept { return m_game; }
    [[nodiscard]] int Score() const noexcept { return m_score; }

private:
    services::IAuthenticationManager& m_authentication;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    int m_world;
    tapgame::ZVKMiniGames m_game;
    int m_score;
};

} // namespace arcade
