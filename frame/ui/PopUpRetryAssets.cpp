#include "frame/ui/PopUpRetryAssets.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetResolver.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace frame {
namespace {

constexpr int ICON_SIDE = 64;
constexpr float INVITATION_CLIP_SECONDS = 1.5f;

struct Icon {
    std::string_view m_name;
    engine::Color m_color;
};
constexpr std::array<Icon, 4> ICONS{{{"New", engine::Color::Yellow()},
                                     {"Retrail", engine::Color::Green()},
                                     {"Contact", engine::Color::Cyan()},
                                     {"NoLives", engine::Color::Red()}}};

std::shared_ptr<engine::Sprite> MakeIcon(const Icon& a_icon) {
    auto texture = std::make_shared<engine::Texture2D>(ICON_SIDE, ICON_SIDE);
    const std::vector<engine::Color> pixels(static_cast<std::size_t>(ICON_SIDE) * ICON_SIDE, a_icon.m_color);
    texture->SetPixels(pixels);
    texture->Apply();
    auto sprite = engine::Sprite::Create(
        std::move(texture), engine::Rect(0.0f, 0.0f, static_cast<float>(ICON_SIDE), static_cast<float>(ICON_SIDE)),
        {0.5f, 0.5f});
    sprite->SetName(std::string(a_icon.m_name));
    return sprite;
}

std::shared_ptr<engine::Sprite> SpriteAt(std::string_view a_path) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> s_sprites;
    if (!a_path.starts_with(PopUpRetryAssets::SPRITE_FOLDER)) return nullptr;
    if (const auto found = s_sprites.find(a_path); found != s_sprites.end()) return found->second;
    const std::string_view name = a_path.substr(PopUpRetryAssets::SPRITE_FOLDER.size());
    for (const Icon& icon : ICONS) {
        if (icon.m_name != name) continue;
        return s_sprites.emplace(std::string(a_path), MakeIcon(icon)).first->second;
    }
    return nullptr;
}

std::shared_ptr<engine::AudioClip> ClipAt(std::string_view a_path) {
    if (a_path != PopUpRetryAssets::INVITATION_CLIP) return nullptr;
    static const auto s_clip =
        std::make_shared<engine::AudioClip>(engine::AudioClip{"Invitation", INVITATION_CLIP_SECONDS});
    return s_clip;
}

} // namespace

void PopUpRetryAssets::Install() {
    static const engine::AssetSource s_sprites = engine::AssetResolver::AddSource<engine::Sprite>(&SpriteAt);
    static const engine::AssetSource s_clips = engine::AssetResolver::AddSource<engine::AudioClip>(&ClipAt);
}

} // namespace frame
