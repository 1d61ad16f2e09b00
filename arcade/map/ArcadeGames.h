#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace frame {
class INavigator;
}

namespace tapgame {
enum class ZVKMiniGames : int;
}

namespace arcade {

// The five games of the arcade map, by their game number (Classic 1 … Shooter 5): the number is also the
// level reported to the backend, and the number minus one indexes each game's title, comic and content.
//
//   if (OpenArcadeGame(Navigator(), ZVKMiniGames::Protector)) Sent();     // route "Game-Protector"
//
class ArcadeGames {
public:
    static constexpr std::size_t GAME_COUNT{5};
    // The title key of each game, in game order.
    static constexpr std::array<std::string_view, GAME_COUNT> NAME_KEYS{
        "Arcade_Classic_Title", "Arcade_SaveBooba_Title", "Arcade_DirtyMix_Title", "Arcade_Booster_Title",
        "Arcade_MadHunter_Title"};

    ArcadeGames() = delete;

    // The game's index in the per-game lists (its number minus one); nothing for a number that is no
    // arcade game (Main, Tutorial, Empty or outside the enumeration).
    [[nodiscard]] static std::optional<std::size_t> IndexOf(tapgame::ZVKMiniGames a_game) noexcept;
    // Opens the game's screen through its navigator operation; false, with nothing opened, for a number
    // that is no arcade game.
    static bool Open(frame::INavigator& a_navigator, tapgame::ZVKMiniGames a_game);
};

} // namespace arcade
