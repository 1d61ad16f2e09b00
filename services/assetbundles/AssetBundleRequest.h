#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/assets/BundleAsset.h"

namespace services {

// One asset asked of the shipped bundles: the bundle's file name, the asset's name inside it, and the
// action that receives the asset, or null when it could not be had.
//
//   AssetBundleRequest<engine::Sprite> icon(ItemNomenclature::GetIconAssetName(item),
//   ItemNomenclature::GetIconName(item),
//                                           [this](std::shared_ptr<engine::Sprite> a_icon) { m_icon->SetSprite(a_icon);
//                                           });
//   assetBundleManager.LoadSingleAsset(std::move(icon));
//
// T is the asset type: engine::Template (an object template), engine::AudioClip, engine::Sprite,
// engine::Material or engine::Texture2D. A plain copyable value.
template <typename T> class AssetBundleRequest {
public:
    using Asset = typename engine::BundleAsset<T>::Pointer;
    using Callback = std::function<void(Asset)>;

    AssetBundleRequest(std::string a_assetBundleName, std::string a_assetToLoadName, Callback a_action)
        : m_assetBundleName(std::move(a_assetBundleName)), m_assetToLoadName(std::move(a_assetToLoadName)),
          m_action(std::move(a_action)) {}

    [[nodiscard]] const std::string& AssetBundleName() const noexcept { return m_assetBundleName; }
    [[nodiscard]] const std::string& AssetToLoadName() const noexcept { return m_assetToLoadName; }
    [[nodiscard]] const Callback& Action() const noexcept { return m_action; }

private:
    std::string m_assetBundleName;
    std::string m_assetToLoadName;
    Callback m_action;
};

} // namespace services
