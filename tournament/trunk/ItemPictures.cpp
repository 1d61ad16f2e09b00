/*
 * Turns item ids into a bundle name and an icon name, asks the asset bundle manager for that
 * texture and hands a sprite of it to the caller's callback.
 */
#include "tournament/trunk/ItemPictures.h"

#include <utility>

#include "backend/dto/store/ItemNomenclature.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "services/assetbundles/AssetBundleRequest.h"
#include "services/assetbundles/IAssetBundleManager.h"

namespace tournament {

std::shared_ptr<engine::Sprite> WholeSprite(const std::shared_ptr<engine::Texture2D>& a_texture) {
    if (!a_texture) return nullptr;
    return engine::Sprite::Create(
        a_texture,
        engine::Rect(0.0f, 0.0f, static_cast<float>(a_texture->Width()), static_cast<float>(a_texture->Height())),
        {0.5f, 0.5f});
}

void LoadItemIcon(services::IAssetBundleManager& a_manager, int a_categoryId, int a_subcategoryId, int a_itemId,
                  SpriteCallback a_onSprite) {
    a_manager.LoadSingleAsset(services::AssetBundleRequest<engine::Texture2D>(
        services::ItemNomenclature::GetIconBundle(a_categoryId),
        services::ItemNomenclature::GetItemIcon(a_categoryId, a_subcategoryId, a_itemId),
        [onSprite = std::move(a_onSprite)](std::shared_ptr<engine::Texture2D> a_texture) {
            // A null texture is passed on as a null sprite and not dropped, so a caller such as
            // TrunkEntry::SetImage still gets its call and can hide its spinner.
            onSprite(WholeSprite(a_texture));
        }));
}

} // namespace tournament
