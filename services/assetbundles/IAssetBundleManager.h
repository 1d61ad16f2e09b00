#pragma once

#include <functional>
#include <memory>

#include "services/assetbundles/AssetBundleRequest.h"

namespace engine {
class AudioClip;
class Material;
class Sprite;
class Template;
class Texture2D;
} // namespace engine

namespace services {

class AssetBundleQuery;

// Loading of single assets, and of many gathered into one query, from the bundles that ship with the
// app. Screen models hold this interface; AssetBundleManager implements it.
//
//   const auto query = manager.LoadUncoordinated([this] { OnPreloaded(); });
//   query->AddRequest(AssetBundleRequest<engine::Template>("sb_c3_s2", "sa_c3_s2_i15", [](auto a_item) { … }));
//   query->Start();
//
// Every request is answered once, with its asset or with null, so every started query ends.
class IAssetBundleManager {
public:
    IAssetBundleManager() = default;
    virtual ~IAssetBundleManager() = default;
    IAssetBundleManager(const IAssetBundleManager&) = delete;
    IAssetBundleManager& operator=(const IAssetBundleManager&) = delete;

    // Queries. Nothing is loaded before requests are added; a_onEnd may be empty.
    [[nodiscard]] virtual std::shared_ptr<AssetBundleQuery> LoadCoordinated(std::function<void()> a_onEnd) = 0;
    [[nodiscard]] virtual std::shared_ptr<AssetBundleQuery> LoadUncoordinated(std::function<void()> a_onEnd) = 0;

    // Single assets: the request's action gets the asset once it has arrived.
    virtual void LoadSingleAsset(AssetBundleRequest<engine::Template> a_request) = 0;
    virtual void LoadSingleAsset(AssetBundleRequest<engine::AudioClip> a_request) = 0;
    virtual void LoadSingleAsset(AssetBundleRequest<engine::Sprite> a_request) = 0;
    virtual void LoadSingleAsset(AssetBundleRequest<engine::Material> a_request) = 0;
    virtual void LoadSingleAsset(AssetBundleRequest<engine::Texture2D> a_request) = 0;
};

} // namespace services
