#pragma once

#include <functional>
#include <memory>

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

namespace services {
class IAssetBundleManager;
}

namespace tournament {

// How the tournament screens show the pictures they load as textures: a sprite of the whole texture,
// pivot in the middle, 100 pixels per unit.
//
//   LoadItemIcon(manager, 2, 5, 1, BindToLifetime(m_lifetime, [this](auto a_icon) { m_image->SetSprite(a_icon); }));
//
// A missing texture gives a null sprite; a missing bundle never calls back. a_onSprite runs on the main
// thread, maybe after its caller is gone: bind it to the caller's lifetime.
[[nodiscard]] std::shared_ptr<engine::Sprite> WholeSprite(const std::shared_ptr<engine::Texture2D>& a_texture);

using SpriteCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;

// The icon of item (category, sub-category, item) from its category's icon bundle.
void LoadItemIcon(services::IAssetBundleManager& a_manager, int a_categoryId, int a_subcategoryId, int a_itemId,
                  SpriteCallback a_onSprite);

} // namespace tournament
