/*
 * Turns a table of names and colours into square one-colour sprites behind an asset source.
 * ServePlainSprites gives the engine's asset folder a maker function, and MakeSprite draws one
 * sprite each time that maker is called.
 */
#include "frame/ui/PlainSpriteFolder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AssetFolder.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace frame {
namespace {

std::shared_ptr<engine::Sprite> MakeSprite(const PlainSprite& a_sprite, int a_side) {
    auto texture = std::make_shared<engine::Texture2D>(a_side, a_side);
    // Both factors are widened before the multiplication, so the count is worked out in size_t: a
    // side of 64 gives 4096 pixels.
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
    return engine::ServeAssetFolder<engine::Sprite>(
        a_folder, a_sprites, [a_side](const PlainSprite& a_sprite) { return MakeSprite(a_sprite, a_side); });
}

} // namespace frame
