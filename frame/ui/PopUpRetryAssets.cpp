/*
 * Makes the retry pop-up's icons and sound available to asset lookup. Install plugs in two
 * sources: one serves sprites built from the ICONS table, the other asks ClipAt for audio clips.
 */
#include "frame/ui/PopUpRetryAssets.h"

#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetResolver.h"
#include "engine/math/Color.h"
#include "frame/ui/PlainSpriteFolder.h"

namespace frame {
namespace {

constexpr int ICON_SIDE = 64;
constexpr float INVITATION_CLIP_SECONDS = 1.5f;

constexpr std::array<PlainSprite, 4> ICONS{{{"New", engine::Color::Yellow()},
                                            {"Retrail", engine::Color::Green()},
                                            {"Contact", engine::Color::Cyan()},
                                            {"NoLives", engine::Color::Red()}}};

std::shared_ptr<engine::AudioClip> ClipAt(std::string_view a_path) {
    if (a_path != PopUpRetryAssets::INVITATION_CLIP) return nullptr;
    // Made on the first request for this path and kept for the process, so later requests get the
    // same clip. Any other path has already been answered with null.
    static const auto s_clip =
        std::make_shared<engine::AudioClip>(engine::AudioClip{"Invitation", INVITATION_CLIP_SECONDS});
    return s_clip;
}

} // namespace

void PopUpRetryAssets::Install() {
    // The sources are held in function statics, so they are created on the first call and stay
    // alive after Install returns.
    static const engine::AssetSource s_sprites = ServePlainSprites(PopUpRetryAssets::SPRITE_FOLDER, ICONS, ICON_SIDE);
    static const engine::AssetSource s_clips = engine::AssetResolver::AddSource<engine::AudioClip>(&ClipAt);
}

} // namespace frame
