/*
 * Carries out what the map screen asks for: it fetches the player's profile and publishes it,
 * sends the player on to other screens, and stores which reveals have been seen. Requests go to
 * the player manager and come back through callbacks tied to the model's lifetime, while
 * navigation passes straight to the navigator. Seen flags are entries in local storage whose key
 * names the thing seen; level and chest keys also end in the current user's name.
 */
#include "arcade/map/ZVKArcadeMapModel.h"

#include <stdexcept>
#include <utility>

#include "arcade/map/ArcadeGames.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/navigation/INavigator.h"
#include "frame/navigation/NavigateFrom.h"
#include "tapgame/frame/ZVKMiniGames.h"

namespace arcade {

using tapgame::ZVKMiniGames;

namespace {

// A seen flag is read by asking whether its key exists, so this text just fills the entry.
constexpr std::string_view SEEN{"true"};

} // namespace

ZVKArcadeMapModel::ZVKArcadeMapModel(frame::INavigator& a_navigator,
                                     std::unique_ptr<services::IPlayerManager> a_playerManager,
                                     services::IAuthenticationManager& a_authenticationManager)
    : ZVKViewModelBase(a_navigator), m_playerManager(std::move(a_playerManager)),
      m_authenticationManager(a_authenticationManager) {}

void ZVKArcadeMapModel::GetMyArcadeProfile() {
    // The success callback captures this, so binding it to the lifetime keeps a late answer from
    // touching a destroyed model.
    m_playerManager->GetMyArcadeProfile(
        engine::BindToLifetime(
            GetLifetime(),
            [this](const backend::MyArcadeProfileDTO& a_profile) { m_arcadeProfileDTO.SetValue(a_profile); }),
        engine::BindToLifetime(GetLifetime(), [](const std::string& a_error) { engine::Log::Error(a_error); }));
}

void ZVKArcadeMapModel::ReturnHome() {
    Navigator().Home(frame::NavigateFrom::Arcade);
}
void ZVKArcadeMapModel::InitClassic() {
    Navigator().Classic();
}
void ZVKArcadeMapModel::InitProtectorGame() {
    Navigator().MinigameProtector();
}
void ZVKArcadeMapModel::InitRecycleGame() {
    Navigator().MinigameRecycle();
}
void ZVKArcadeMapModel::InitBoosterGame() {
    Navigator().MinigameMachinegun();
}
void ZVKArcadeMapModel::InitShooterGame() {
    Navigator().MinigameShooter();
}

void ZVKArcadeMapModel::StartGame(ZVKMiniGames a_value) {
    if (a_value == ZVKMiniGames::Empty) return;
    const std::optional<std::size_t> index = ArcadeGames::IndexOf(a_value);
    // Checked before the event, so an unknown number neither sends analytics nor navigates.
    if (!index)
        throw std::out_of_range("a_value: " + std::to_string(static_cast<int>(a_value)) +
                                " is no arcade game (0 to 5)");
    // The event is found by offset: position 2 gives the value two after BotonJugarJuego1. The
    // events must therefore stay consecutive and in the order that ArcadeGames::IndexOf uses.
    frame::MyAnalytics::Arcade()[static_cast<frame::ArcadeAction>(
                                     static_cast<std::size_t>(frame::ArcadeAction::BotonJugarJuego1) + *index)]
        .Send();
    ArcadeGames::Open(Navigator(), a_value);
}

bool ZVKArcadeMapModel::InfoArcadeHasBeenWatched() const {
    return m_infoArcadeMapLocalStorage.Contains(INFO_ARCADE_WATCHED_KEY);
}

void ZVKArcadeMapModel::SetArcadeAsWatched() {
    m_infoArcadeMapLocalStorage.Save(INFO_ARCADE_WATCHED_KEY, std::string(SEEN));
}

bool ZVKArcadeMapModel::LevelUnlockedHasBeenWatched(int a_worldIndex, int a_levelIndex) const {
    return m_infoArcadeMapLocalStorage.Contains(LevelKey(a_worldIndex, a_levelIndex));
}

void ZVKArcadeMapModel::SetLevelUnlockedAsWatched(int a_worldIndex, int a_levelIndex) {
    m_infoArcadeMapLocalStorage.Save(LevelKey(a_worldIndex, a_levelIndex), std::string(SEEN));
}

bool ZVKArcadeMapModel::ChestUnlockedHasBeenWatched(int a_worldIndex) const {
    return m_infoArcadeMapLocalStorage.Contains(ChestKey(a_worldIndex));
}

void ZVKArcadeMapModel::SetChestUnlockedAsWatched(int a_worldIndex) {
    m_infoArcadeMapLocalStorage.Save(ChestKey(a_worldIndex), std::string(SEEN));
}

// World 1, level 2 and user "u7" give "World_1_Level_2_u7". Check and save both build the key
// here, so a change of format makes stored flags count as unseen.
std::string ZVKArcadeMapModel::LevelKey(int a_worldIndex, int a_levelIndex) const {
    return std::string(LEVEL_WATCHED_PREFIX) + std::to_string(a_worldIndex) + "_Level_" + std::to_string(a_levelIndex) +
           "_" + UserName();
}

std::string ZVKArcadeMapModel::ChestKey(int a_worldIndex) const {
    return std::string(CHEST_WATCHED_PREFIX) + std::to_string(a_worldIndex) + "_" + UserName();
}

// With nobody logged in the name is empty, so such sessions share one set of keys.
std::string ZVKArcadeMapModel::UserName() const {
    const std::optional<backend::AuthenticatedPlayer> player = m_authenticationManager.WhoIsLogged();
    return player ? player->UserName() : std::string();
}

} // namespace arcade
