// How `dump` shows sprites in the world: which sprite a sprite renderer draws and a sprite mask cuts, and
// the renderer's order and mirroring.

#include <string>

#include "app/SceneDump.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace app {
namespace {

std::string SpriteText(const std::shared_ptr<engine::Sprite>& a_sprite) {
    return a_sprite ? "sprite \"" + a_sprite->Name() + "\"" : "no sprite";
}

const DescriberRegistration<engine::SpriteRenderer> s_spriteRenderer{[](const engine::SpriteRenderer& a_renderer) {
    std::string text = SpriteText(a_renderer.GetSprite()) + ", order " + std::to_string(a_renderer.SortingOrder());
    if (a_renderer.FlipX()) text += ", flip x";
    if (a_renderer.FlipY()) text += ", flip y";
    return text;
}};

const DescriberRegistration<engine::SpriteMask> s_spriteMask{
    [](const engine::SpriteMask& a_mask) { return SpriteText(a_mask.GetSprite()); }};

} // namespace
} // namespace app
