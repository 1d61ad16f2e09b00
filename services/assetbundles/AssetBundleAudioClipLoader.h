#pragma once

#include <memory>
#include <string>

#include "frame/itembackground/IAudioClipBundleLoader.h"

namespace services {

class IAssetBundleManager;

// The item backdrop's audio clips, loaded one at a time through an asset-bundle manager.
//
//   auto loader = std::make_shared<AssetBundleAudioClipLoader>(factory.NewAssetBundleManager());
//   ItemBackgroundModel model(loader, "itemsounds", true);
//
// A missing bundle or clip answers null, as the manager does. Main thread only.
class AssetBundleAudioClipLoader final : public frame::IAudioClipBundleLoader {
public:
    // Throws std::invalid_argument for a null manager.
    explicit AssetBundleAudioClipLoader(std::unique_ptr<IAssetBundleManager> a_manager);
    ~AssetBundleAudioClipLoader() override;
    AssetBundleAudioClipLoader(const AssetBundleAudioClipLoader&) = delete;
    AssetBundleAudioClipLoader& operator=(const AssetBundleAudioClipLoader&) = delete;

    void LoadAudioClip(const std::string& a_bundleName, const std::string& a_clipName, OnClip a_onLoad) override;

private:
    std::unique_ptr<IAssetBundleManager> m_manager;
};

} // namespace services
