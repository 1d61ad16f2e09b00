#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "backend/dto/arcade/MyArcadeProfileDTO.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "services/managers/IPlayerManager.h"
#include "services/session/IAuthenticationManager.h"

namespace tapgame {
enum class ZVKMiniGames : int;
}

namespace arcade {

// The arcade map's model ("ArcadeMap"): the player's arcade progress from the backend, the way home, the
// five games, and the seen flags of the info panel (once per device), of each revealed level and of each
// world's chest (once per user).
//
//   model.ArcadeProfileDTO().Subscribe(Listener<MyArcadeProfileDTO>::Bind<&ZVKArcadeMapView::SetArcadeMapView>(view));
//   model.GetMyArcadeProfile();          // the answer is published; a failure is only logged
//   model.StartGame(ZVKMiniGames::Recycle);   // "BotonJugarJuego3", then route "Game-Recycle"
//
// An answer that arrives after the model is gone is dropped. Main thread only; owned by its view.
class ZVKArcadeMapModel final : public frame::ZVKViewModelBase {
public:
    static constexpr std::string_view INFO_ARCADE_WATCHED_KEY{"InfoArcadeWatched"};
    static constexpr std::string_view LEVEL_WATCHED_PREFIX{"World_"};
    static constexpr std::string_view CHEST_WATCHED_PREFIX{"WorldChest_"};

    ZVKArcadeMapModel(frame::INavigator& a_navigator, std::unique_ptr<services::IPlayerManager> a_playerManager,
                      services::IAuthenticationManager& a_authenticationManager);

    // The progress, empty until the answer arrives.
    [[nodiscard]] frame::ZVKReactiveProperty<backend::MyArcadeProfileDTO>& ArcadeProfileDTO() noexcept {
        return m_arcadeProfileDTO;
    }
    void GetMyArcadeProfile();

    // Ways out
    void ReturnHome();
    void InitClassic();
    void InitProtectorGame();
    void InitRecycleGame();
    void InitBoosterGame();
    void InitShooterGame();
    // What the pre-game panel's start asks for: nothing for Empty; for the five games their analytics
    // event, then the game. Throws std::out_of_range naming a_value for any other number.
    void StartGame(tapgame::ZVKMiniGames a_value);

    // Seen flags
    [[nodiscard]] bool InfoArcadeHasBeenWatched() const;
    void SetArcadeAsWatched();
    [[nodiscard]] bool LevelUnlockedHasBeenWatched(int a_worldIndex, int a_levelIndex) const;
    void SetLevelUnlockedAsWatched(int a_worldIndex, int a_levelIndex);
    [[nodiscard]] bool ChestUnlockedHasBeenWatched(int a_worldIndex) const;
    void SetChestUnlockedAsWatched(int a_worldIndex);

private:
    [[nodiscard]] std::string LevelKey(int a_worldIndex, int a_levelIndex) const;
    [[nodiscard]] std::string ChestKey(int a_worldIndex) const;
    [[nodiscard]] std::string UserName() const;

    std::unique_ptr<services::IPlayerManager> m_playerManager;
    services::IAuthenticationManager& m_authenticationManager;
    frame::ComplexLocalStorage<std::string> m_infoArcadeMapLocalStorage;
    frame::ZVKReactiveProperty<backend::MyArcadeProfileDTO> m_arcadeProfileDTO{};
};

} // namespace arcade
