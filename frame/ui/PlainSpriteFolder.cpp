#include "frame/ui/PlainSpriteFolder.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace frame {
namespace {

std::shared_ptr<engine::Sprite> MakeSprite(const PlainSprite& a_sprite, int a_side) {
    auto texture = std::make_shared<engine::Texture2D>(a_side, a_side);
    const std::vector<engine::Color> pixels(static_cast<std::size_t>(a_side) * static_cast<std::size_t>(a_side),
                                            a_sprite.m_color);
    texture->SetPixels(pixels);
    texture->Apply();
    const auto side = static_cast<float>(a_side);
    auto sprite = engine::Sprite::Create(std::move(texture), engine::Rect(0.0f, 0.0f, side, side), {0.5f, 0.5f});
    sprite->SetName(std::string(a_sprite.m_name));
    return sprite;
}

} // namespace

engine::AssetSource ServePlainSprites(std::string_view a_folder, std::span<const PlainSprite> a_sprites, int a_side) {
    auto made = std::make_shared<std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>>>();
    return engine::AssetResolver::AddSource<engine::Sprite>(
        [a_folder, a_sprites, a_side, made](std::string_view a_path) -> std::shared_ptr<engine::Sprite> {
            if (!a_path.starts_with(a_folder)) return nullptr;
            if (const auto found = made->find(a_path); found != made->end()) return found->second;
            const std::string_view name = a_path.substr(a_folder.size());
            for (const PlainSprite& sprite : a_sprites)
                if (sprite.m_name == name)
                    return made->emplace(std::string(a_path), MakeSprite(sprite, a_side)).first->second;
            return nullptr;
        });
}

} // namespace frame
