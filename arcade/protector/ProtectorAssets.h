#pragma once

#include <string_view>

namespace arcade {

// The Protector screen's own assets, served by asset path: its sound sets' clips under "Audio/Protector/"
// (two of each, so that repeated sounds vary: a can thrown, an element destroyed, an oil stain released,
// the turtle hit) and the turtle's animator controller under "Protector/" (it hides in its shell on
// "Damaged" and comes out again, which clears it).
//
//   ProtectorAssets::Install();          // before the Protector's template is read
//   auto thrown = engine::AssetResolver::Resolve<engine::AudioClip>("Audio/Protector/CanThrown1");
//
// Installed once for the process, with one instance per path. Main thread only.
class ProtectorAssets {
public:
    static constexpr std::string_view CLIPS{"Audio/Protector/"};
    static constexpr std::string_view CONTROLLERS{"Protector/"};

    ProtectorAssets() = delete;

    // Plugs the sources into the asset resolver; later calls do nothing.
    static void Install();
};

} // namespace arcade
