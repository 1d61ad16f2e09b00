/*
 * Translates a game's enumeration value into a list index or into the navigator call that opens
 * its screen; both methods accept the same five games and must be extended together.
 */
#include "arcade/map/ArcadeGames.h"

#include "frame/navigation/INavigator.h"
#include "tapgame/frame/ZVKMiniGames.h"

namespace arcade {

using tapgame::ZVKMiniGames;

std::optional<std::size_t> ArcadeGames::IndexOf(ZVKMiniGames a_game) noexcept {
    const int number = static_cast<int>(a_game);
    // The range test relies on the five games having consecutive numbers from 1: Shooter, 5, gives
    // index 4.
    if (number < static_cast<int>(ZVKMiniGames::Classic) || number > static_cast<int>(ZVKMiniGames::Shooter))
        return std::nullopt;
    return static_cast<std::size_t>(number - 1);
}

bool ArcadeGames::Open(frame::INavigator& a_navigator, ZVKMiniGames a_game) {
    switch (a_game) {
    case ZVKMiniGames::Classic:
        a_navigator.Classic();
        return true;
    case ZVKMiniGames::Protector:
        a_navigator.MinigameProtector();
        return true;
    case ZVKMiniGames::Recycle:
        a_navigator.MinigameRecycle();
        return true;
    case ZVKMiniGames::Booster:
        a_navigator.MinigameMachinegun();
        return true;
    case ZVKMiniGames::Shooter:
        a_navigator.MinigameShooter();
        return true;
    // Listed without a default, so a compiler can warn about an unhandled new enumerator; values
    // outside the enumeration also reach the final false.
    case ZVKMiniGames::Main:
    case ZVKMiniGames::Tutorial:
    case ZVKMiniGames::Empty:
        break;
    }
    return false;
}

} // namespace arcade
