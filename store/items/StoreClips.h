#pragma once

#include <string_view>

namespace store {

// The store screen's own clips, served to its template by asset path under "Audio/Store/": the music and
// the sound of a bought item.
//
//   StoreClips::Install();               // before the store's template is read
//   auto music = engine::AssetResolver::Resolve<engine::AudioClip>("Audio/Store/Music");
//
// Installed once for the process; one clip per path. Main thread only.
class StoreClips {
public:
    static constexpr std::string_view MUSIC{"Audio/Store/Music"};
    static constexpr std::string_view ITEM_BOUGHT{"Audio/Store/ItemBought"};

    StoreClips() = delete;

    // Plugs the clips into the asset resolver; later calls do nothing.
    static void Install();
};

} // namespace store
