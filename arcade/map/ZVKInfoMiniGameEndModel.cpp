/*
 * Carries one finished game's world, number and score to the player manager and turns the screen's
 * buttons into navigator calls. The answer comes back through the reactive property, so whoever
 * wants it must subscribe; the report call itself returns nothing.
 */
#include "arcade/map/ZVKInfoMiniGameEndModel.h"

#include <string>
#include <utility>

#include "arcade/map/ArcadeGames.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/navigation/INavigator.h"
#include "frame/navigation/NavigateFrom.h"

namespace arcade {

ZVKInfoMiniGameEndModel::ZVKInfoMiniGameEndModel(frame::INavigator& a_navigator,
                                                 services::IAuthenticationManager& a_authenticationManager,
                                                 std::unique_ptr<services::IPlayerManager> a_playerManager, int a_world,
                                                 tapgame::ZVKMiniGames a_game, int a_score)
    : ZVKViewModelBase(a_navigator), m_playerManager(std::move(a_playerManager)),
      m_authenticationManager(a_authenticationManager), m_currentWorld(a_world), m_currentGame(a_game),
      m_currentScore(a_score) {}

void ZVKInfoMiniGameEndModel::GetMyEndGameArcadeProfile() {
    // Both callbacks go through the model's lifetime because the request may finish after the
    // screen has closed, and the success callback writes through a captured this.
    m_playerManager->ArcadeLevelCompleted(
        m_currentWorld, static_cast<int>(m_currentGame), m_currentScore,
        engine::BindToLifetime(
            GetLifetime(),
            [this](const backend::ArcadeLevelCompletedDTO& a_answer) { m_arcadeLevelCompletedDTO.SetValue(a_answer); }),
        engine::BindToLifetime(GetLifetime(), [](const std::string& a_error) { engine::Log::Error(a_error); }));
}

void ZVKInfoMiniGameEndModel::ResetMiniGame() {
    const std::optional<std::size_t> index = ArcadeGames::IndexOf(m_currentGame);
    if (!index || !ArcadeGames::Open(Navigator(), m_currentGame)) return;
    // The play-again actions must follow one another in game order from BotonVolveraJugarJuego1:
    // index 2 picks the value two above it. Reordering the enum or the ArcadeGames index alone
    // would send another game's event.
    frame::MyAnalytics::Arcade()[static_cast<frame::ArcadeAction>(
                                     static_cast<std::size_t>(frame::ArcadeAction::BotonVolveraJugarJuego1) + *index)]
        .Send();
}

void ZVKInfoMiniGameEndModel::GoArcadeMap() {
    Navigator().ArcadeMap();
}

void ZVKInfoMiniGameEndModel::GoHome() {
    Navigator().Home(frame::NavigateFrom::Undefined);
}

} // namespace arcade
