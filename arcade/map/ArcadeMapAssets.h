#pragma once

#include <string_view>

namespace arcade {

// The arcade screens' own assets, served by asset path: the clips under "Audio/Arcade/" (the map's music,
// a level opening on the map, the new-level and chest panels opening, a won medal), the animator
// controllers under "Arcade/" (a level's "Unlock" and "Unlocked" triggers, the medal panel's "MedalIndex")
// and the locked-level panel's pictures under "Sprites/Arcade/" (the chest and the five games).
//
//   ArcadeMapAssets::Install();          // before an arcade template is read
//   auto music = engine::AssetResolver::Resolve<engine::AudioClip>("Audio/Arcade/MapMusic");
//
// Installed once for the process, with one instance per path. Main thread only.
class ArcadeMapAssets {
public:
    static constexpr std::string_view CLIPS{"Audio/Arcade/"};
    static constexpr std::string_view CONTROLLERS{"Arcade/"};
    static constexpr std::string_view SPRITES{"Sprites/Arcade/"};

    ArcadeMapAssets() = delete;

    // Plugs the sources into the asset resolver; later calls do nothing.
    static void Install();
};

} // namespace arcade
