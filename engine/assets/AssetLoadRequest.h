#pragma once
// An asset being loaded from an open bundle over frames: what AssetBundle::LoadAssetAsync answers. A
// routine can wait for it.
//
//   const auto load = bundle->LoadAssetAsync<engine::Template>("sa_c3_s2_i15");
//   co_await engine::wait::For(load);
//   if (const auto& item = load->Asset()) engine::Instantiate(*item, &anchor);
//
// It becomes done in the asset-bundle pass of the next frame (see AssetBundleSystem), with the asset or
// with nothing: no asset of that name and type, an unreadable payload (logged by the bundle), a bundle
// unloaded meanwhile, or the runtime ending first. Shared by whoever waits for it; main thread only.

#include <string>
#include <utility>

#include "engine/assets/BundleAsset.h"
#include "engine/core/IAsyncOperation.h"

namespace engine {

template <typename T> class AssetLoadJob;

template <typename T> class AssetLoadRequest final : public IAsyncOperation {
public:
    using Pointer = typename BundleAsset<T>::Pointer;

    // Made by AssetBundle::LoadAssetAsync.
    explicit AssetLoadRequest(std::string a_assetName) : m_assetName(std::move(a_assetName)) {}
    AssetLoadRequest(const AssetLoadRequest&) = delete;
    AssetLoadRequest& operator=(const AssetLoadRequest&) = delete;

    [[nodiscard]] bool IsDone() const override { return m_done; }
    [[nodiscard]] float Progress() const { return m_done ? 1.0f : 0.0f; }
    [[nodiscard]] const std::string& AssetName() const { return m_assetName; }
    // The asset once done; null before, and when there was none.
    [[nodiscard]] const Pointer& Asset() const { return m_asset; }

private:
    friend class AssetLoadJob<T>;

    void Complete(Pointer a_asset) {
        m_asset = std::move(a_asset);
        m_done = true;
    }

    std::string m_assetName;
    Pointer m_asset{};
    bool m_done{};
};

} // namespace engine
