#pragma once

#include <string_view>

namespace arcade {

// The Recycle screen's own clips, served by asset path under "Audio/Recycle/": a piece in the right bin, in
// the wrong one or a bin timed out, a bin's time running out, and two for each kind of bin that comes in,
// so that repeated sounds vary.
//
//   RecycleClips::Install();             // before the Recycle's template is read
//   auto success = engine::AssetResolver::Resolve<engine::AudioClip>("Audio/Recycle/Success");
//
// Installed once for the process, with one instance per path. Main thread only.
class RecycleClips {
public:
    static constexpr std::string_view FOLDER{"Audio/Recycle/"};

    RecycleClips() = delete;

    // Plugs the source into the asset resolver; later calls do nothing.
    static void Install();
};

} // namespace arcade
