#pragma once

#include <string_view>

namespace home {

// The older home's own clips, served to its template by asset path under "Audio/LegacyHome/": the main
// music and the forest ambience, each a clip named after its sound, with the sound's length.
//
//   LegacyHomeClips::Install();          // before the screen's template is read
//
// Installed once for the process. Main thread only.
class LegacyHomeClips {
public:
    static constexpr std::string_view FOLDER{"Audio/LegacyHome/"};

    LegacyHomeClips() = delete;

    // Plugs the source into the asset resolver; later calls do nothing.
    static void Install();
};

} // namespace home
