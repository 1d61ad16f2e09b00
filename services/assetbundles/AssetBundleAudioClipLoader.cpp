/*
 * Passes each clip request to the asset-bundle manager it owns and hands the answer to the
 * caller's callback.
 */
#include "services/assetbundles/AssetBundleAudioClipLoader.h"

#include <stdexcept>
#include <utility>

#include "services/assetbundles/AssetBundleRequest.h"
#include "services/assetbundles/IAssetBundleManager.h"

namespace services {

AssetBundleAudioClipLoader::AssetBundleAudioClipLoader(std::unique_ptr<IAssetBundleManager> a_manager)
    : m_manager(std::move(a_manager)) {
    // Tests the member, as a_manager is already null after the move.
    if (!m_manager) throw std::invalid_argument("AssetBundleAudioClipLoader: an asset-bundle manager is required");
}

// Defined here, where IAssetBundleManager is complete, as deleting through the unique_ptr
// requires.
AssetBundleAudioClipLoader::~AssetBundleAudioClipLoader() = default;

void AssetBundleAudioClipLoader::LoadAudioClip(const std::string& a_bundleName, const std::string& a_clipName,
                                               OnClip a_onLoad) {
    m_manager->LoadSingleAsset(
        AssetBundleRequest<engine::AudioClip>(a_bundleName, a_clipName, [onLoad = std::move(a_onLoad)](auto a_clip) {
            // An empty callback is allowed; the load still runs.
            if (onLoad) onLoad(std::move(a_clip));
        }));
}

} // namespace services
