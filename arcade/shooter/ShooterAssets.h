#pragma once

#include <string_view>

namespace arcade {

// The Shooter's own clips and pictures, served to its screen template by asset path: clips under
// "Audio/Shooter/" named after their sound, with its length, plain-coloured sprites of the cockpit
// under "Sprites/Shooter/" and the enemies' animator controller under "Shooter/".
//
//   ShooterAssets::Install();     // before the Shooter's template is read
//   auto laser = engine::AssetResolver::Resolve<engine::AudioClip>("Audio/Shooter/SmallLaser1");
//
// Installed once for the process, with one instance per path. Main thread only.
class ShooterAssets {
public:
    static constexpr std::string_view CLIPS{"Audio/Shooter/"};
    static constexpr std::string_view SPRITES{"Sprites/Shooter/"};
    static constexpr std::string_view CONTROLLERS{"Shooter/"};

    ShooterAssets() = delete;

    // Plugs the sources into the asset resolver; later calls do nothing.
    static void Install();
};

} // namespace arcade
