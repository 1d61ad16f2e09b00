/*
 * Sets up the state the game models share: an owned AR manager, a player name copied once at
 * construction, and a restartable start time.
 */
#include "tapgame/frame/ZVKCommonGameModel.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "engine/core/Time.h"
#include "services/ar/IARManager.h"
#include "services/session/IAuthenticationManager.h"

namespace tapgame {

ZVKCommonGameModel::ZVKCommonGameModel(frame::INavigator& a_navigator,
                                       std::unique_ptr<services::IARManager> a_arManager,
                                       services::IAuthenticationManager& a_authentication)
    : ZVKViewModelBase(a_navigator), m_arManager(std::move(a_arManager)) {
    // Tests the member because the parameter is already moved from; ARManager() later dereferences
    // it without a check.
    if (!m_arManager) throw std::invalid_argument("ZVKCommonGameModel: a game needs an AR manager");
    if (const std::optional<backend::AuthenticatedPlayer> player = a_authentication.WhoIsLogged())
        m_userName = player->UserName();
}

// Defined here, where IARManager is a complete type, because unique_ptr must see it to delete it.
ZVKCommonGameModel::~ZVKCommonGameModel() = default;

void ZVKCommonGameModel::InitStopwatch() {
    m_initTime = engine::Time::TimeSinceStart();
}

} // namespace tapgame
