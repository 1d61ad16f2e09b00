#pragma once

#include <array>
#include <string_view>

namespace tournament {

// The result screen's own assets, made in code and found by path: the ticket of each league
// ("ResultGame/Tickets/Bronze" … "Diamond", a sprite and a flying-ticket material of its colour), the prize
// box's animator controller ("ResultGame/BoxController"), the screen's music ("ResultGame/Music"), and the
// photo animation's controller, material, placeholder and two sounds ("ResultGame/PhotoController",
// "ResultGame/PhotoMaterial", "ResultGame/PhotoPlaceholder", "ResultGame/WinnerSound", "ResultGame/LoserSound"),
// and the older screen's chests: their controller ("ResultGame/ChestController"), a plain material
// ("ResultGame/Chests/Plain") and the colour sets "ResultGame/Chests/<1 to 3>/<Base, Edge, Eye or Pupil>", and
// its mascot model's top and bottom ("ResultGame/Mascot/Top", "ResultGame/Mascot/Bottom").
//
//   ResultGameAssets::Install();      // before a template that names them is read
//
// Installing twice changes nothing. Main thread only.
class ResultGameAssets {
public:
    static constexpr std::string_view TICKETS_FOLDER{"ResultGame/Tickets/"};
    static constexpr std::string_view BOX_CONTROLLER{"ResultGame/BoxController"};
    static constexpr std::string_view MUSIC{"ResultGame/Music"};
    static constexpr float MUSIC_SECONDS{48.0f};
    static constexpr std::string_view PHOTO_CONTROLLER{"ResultGame/PhotoController"};
    static constexpr std::string_view PHOTO_MATERIAL{"ResultGame/PhotoMaterial"};
    static constexpr std::string_view PHOTO_PLACEHOLDER{"ResultGame/PhotoPlaceholder"};
    static constexpr std::string_view WINNER_SOUND{"ResultGame/WinnerSound"};
    static constexpr std::string_view LOSER_SOUND{"ResultGame/LoserSound"};
    static constexpr std::string_view CHEST_CONTROLLER{"ResultGame/ChestController"};
    static constexpr std::string_view CHESTS_FOLDER{"ResultGame/Chests/"};
    static constexpr std::string_view MASCOT_FOLDER{"ResultGame/Mascot/"};
    // The leagues in order, bronze to diamond, as the asset names give them.
    static constexpr std::array<std::string_view, 5> LEAGUES{"Bronze", "Silver", "Gold", "Platinum", "Diamond"};

    static void Install();
};

} // namespace tournament
