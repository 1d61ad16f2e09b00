/*
 * Defines the models and views of the arcade map, the end screen and three mini-games. Each model
 * passes the navigator to its base, owns the manager handed over by unique_ptr and borrows the
 * authentication manager by reference. The mini-game models add nothing to their common base, and
 * each view is tied to its model through template arguments alone.
 */
#pragma once

#include <memory>
#include <utility>

#include "frame/mvvm/ZVKPlainView.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/ar/IARManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/session/IAuthenticationManager.h"

namespace tapgame {
// Declared with its underlying type, which makes the enum complete enough to store by value
// without its enumerators. The full definition must also use int.
enum class ZVKMiniGames : int;
}

namespace arcade {

// The arcade screens as far as their models' construction goes: each model keeps what its screen is
// opened with, and the views bind nothing yet; the three mini-games run the AR camera. Main thread only.

class ZVKArcadeMapModel final : public frame::ZVKViewModelBase {
public:
    // Takes ownership of the player manager; the caller's pointer is empty afterwards.
    ZVKArcadeMapModel(frame::INavigator& a_navigator, std::unique_ptr<services::IPlayerManager> a_playerManager,
                      services::IAuthenticationManager& a_authentication)
        : ZVKViewModelBase(a_navigator), m_playerManager(std::move(a_playerManager)),
          m_authentication(a_authentication) {}

private:
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    // Borrowed, not owned: the authentication manager must outlive the model.
    services::IAuthenticationManager& m_authentication;
};

class ZVKInfoMiniGameEndModel final : public frame::ZVKViewModelBase {
public:
    // World, game and score are fixed at construction and have no setters, so showing another
    // result takes a new model.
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

// The common base of the arcade mini-game models.
class ZVKMiniGameModel : public frame::ZVKViewModelBase {
public:
    // The derived models inherit this constructor, so a change to its parameters changes how all
    // three are built.
    ZVKMiniGameModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                     services::IAuthenticationManager& a_authentication)
        : ZVKViewModelBase(a_navigator), m_arManager(std::move(a_arManager)), m_authentication(a_authentication) {}

private:
    // Private, so the derived models cannot reach the AR manager; one that needs it requires an
    // accessor here. It is destroyed together with the model.
    std::unique_ptr<services::IARManager> m_arManager;
    services::IAuthenticationManager& m_authentication;
};

// Inherits the constructor and adds no state, yet stays a separate type so that its view can name
// it as its model.
class ZVKShooterGameModel final : public ZVKMiniGameModel {
public:
    using ZVKMiniGameModel::ZVKMiniGameModel;
};

class ZVKRecycleGameModel final : public ZVKMiniGameModel {
public:
    using ZVKMiniGameModel::ZVKMiniGameModel;
};

class ZVKProtectorGameModel final : public ZVKMiniGameModel {
public:
    using ZVKMiniGameModel::ZVKMiniGameModel;
};

// Views
class ZVKArcadeMapView final : public frame::ZVKPlainView<ZVKArcadeMapView, ZVKArcadeMapModel> {};
class ZVKInfoMiniGameEndView final : public frame::ZVKPlainView<ZVKInfoMiniGameEndView, ZVKInfoMiniGameEndModel> {};
// The third template argument selects the AR camera; the map and end views omit it and take the
// default.
class ZVKShooterGameView final
    : public frame::ZVKPlainView<ZVKShooterGameView, ZVKShooterGameModel, frame::ScreenCamera::AR> {};
class ZVKRecycleGameView final
    : public frame::ZVKPlainView<ZVKRecycleGameView, ZVKRecycleGameModel, frame::ScreenCamera::AR> {};
class ZVKProtectorGameView final
    : public frame::ZVKPlainView<ZVKProtectorGameView, ZVKProtectorGameModel, frame::ScreenCamera::AR> {};

// Registers the views above as components that templates may name.
void RegisterArcadeScreens();

} // namespace arcade
