/*
 * Creates the two kinds of query, each owned by the caller through a shared pointer, and holds the
 * bundle store that all loads share.
 */
#include "services/assetbundles/AssetBundleManager.h"

#include "services/assetbundles/CoordinatedAssetBundleQuery.h"
#include "services/assetbundles/UncoordinatedAssetBundleQuery.h"

namespace services {

std::shared_ptr<AssetBundleQuery> AssetBundleManager::LoadCoordinated(std::function<void()> a_onEnd) {
    return std::make_shared<CoordinatedAssetBundleQuery>(std::move(a_onEnd));
}

std::shared_ptr<AssetBundleQuery> AssetBundleManager::LoadUncoordinated(std::function<void()> a_onEnd) {
    return std::make_shared<UncoordinatedAssetBundleQuery>(std::move(a_onEnd));
}

AssetBundleStorage& AssetBundleManager::BundleStorage() {
    // Built on the first call, so no load can reach it before it exists.
    static AssetBundleStorage s_bundleStorage;
    return s_bundleStorage;
}

} // namespace services
