#pragma once

#include <string_view>

namespace tapgame {

// The tap games' own clips, served to their screen templates by asset path under "Audio/TapGame/": each
// a clip named after its sound, with the sound's length.
//
//   TapGameClips::Install();             // before a game screen's template is read
//   auto alarm = engine::AssetResolver::Resolve<engine::AudioClip>("Audio/TapGame/ClockTenSeconds");
//
// Installed once for the process, with one instance per path. Main thread only.
class TapGameClips {
public:
    static constexpr std::string_view FOLDER{"Audio/TapGame/"};

    TapGameClips() = delete;

    // Plugs the source into the asset resolver; later calls do nothing.
    static void Install();
};

} // namespace tapgame
