#pragma once

namespace services {

// Loading assets from the bundles that ship with the app, for screens that show items.
class IAssetBundleManager {
public:
    virtual ~IAssetBundleManager() = default;
    IAssetBundleManager(const IAssetBundleManager&) = delete;
    IAssetBundleManager& operator=(const IAssetBundleManager&) = delete;

protected:
    IAssetBundleManager() = default;
};

} // namespace services
