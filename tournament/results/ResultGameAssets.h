#pragma once

#include <array>
#include <string_view>

namespace tournament {

// The result screen's own assets, made in code and found by path: the ticket of each league
// ("ResultGame/Tickets/Bronze" … "Diamond", a sprite and a flying-ticket material of its colour), the prize
// box's animator controller ("ResultGame/BoxController") and the screen's music ("ResultGame/Music").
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
    // The leagues in order, bronze to diamond, as the asset names give them.
    static constexpr std::array<std::string_view, 5> LEAGUES{"Bronze", "Silver", "Gold", "Platinum", "Diamond"};

    static void Install();
};

} // namespace tournament
