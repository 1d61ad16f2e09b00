/*
 * Serves two store clips by asset path, handing out the same shared object on each request.
 */
#include "store/items/StoreClips.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetResolver.h"

namespace store {
namespace {

constexpr float MUSIC_SECONDS{48.0f};
constexpr float ITEM_BOUGHT_SECONDS{1.2f};

// Both clips are made on the first call, whatever its path; an unknown path yields null.
std::shared_ptr<engine::AudioClip> StoreClipAt(std::string_view a_path) {
    static const auto s_music = std::make_shared<engine::AudioClip>(engine::AudioClip{"StoreMusic", MUSIC_SECONDS});
    static const auto s_itemBought =
        std::make_shared<engine::AudioClip>(engine::AudioClip{"ItemBought", ITEM_BOUGHT_SECONDS});
    if (a_path == StoreClips::MUSIC) return s_music;
    if (a_path == StoreClips::ITEM_BOUGHT) return s_itemBought;
    return nullptr;
}

} // namespace

void StoreClips::Install() {
    // The static's initialiser runs once, so a repeated call adds no second source.
    static const engine::AssetSource s_source = engine::AssetResolver::AddSource<engine::AudioClip>(&StoreClipAt);
}

} // namespace store
