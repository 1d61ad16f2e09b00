#pragma once

#include <string_view>

namespace tapgame {

// The materials of the league tickets that burst at the end of a main game, served to the screen
// template by asset path under "Materials/Tickets/": one per league, named after it, in the league's
// colour.
//
//   TicketMaterials::Install();   // before the main game's template is read
//   auto gold = engine::AssetResolver::Resolve<engine::Material>("Materials/Tickets/Gold");
//
// Installed once for the process, with one instance per path. Main thread only.
class TicketMaterials {
public:
    static constexpr std::string_view FOLDER{"Materials/Tickets/"};
    static constexpr std::string_view SHADER{"Particles/Tickets"};

    TicketMaterials() = delete;

    // Plugs the source into the asset resolver; later calls do nothing.
    static void Install();
};

} // namespace tapgame
