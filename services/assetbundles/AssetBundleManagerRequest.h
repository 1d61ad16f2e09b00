#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "services/assetbundles/AssetBundleStorage.h"

namespace engine {
class AssetBundle;
}

namespace services {

// One asset load in flight, on its own scene object "AssetBundleManagerRequest", which runs the load's
// routines: the bundle's open (unless the store already holds the bundle's name), then the asset's load.
//
//   auto& request = engine::CreateObject("AssetBundleManagerRequest").AddComponent<AssetBundleManagerRequest>();
//   request.LoadObject("sb_c3_s2", store, [](AssetBundleManagerRequest& a_self, auto a_bundle) { return …; });
//
// The asset routine ends the load with Finish, which destroys the object. A load whose object is
// destroyed before it answers (the scene going away) runs its abandon callback instead, so that whoever
// waits on it lets go of what it holds; when it was opening the bundle, the store forgets the unfinished
// open (AssetBundleStorage::AbandonOpen). Main thread only.
class AssetBundleManagerRequest final : public engine::CopyableComponent<AssetBundleManagerRequest> {
public:
    using AssetRoutine =
        std::function<engine::Routine(AssetBundleManagerRequest&, std::shared_ptr<engine::AssetBundle>)>;

    AssetBundleManagerRequest() = default;

    // Starts the load; a_assetRoutine makes the routine that loads the asset from the bundle (null when the
    // bundle could not be opened) and ends with Finish.
    void LoadObject(std::string a_bundleName, AssetBundleStorage& a_store, AssetRoutine a_assetRoutine,
                    std::function<void()> a_onAbandoned);
    // The load has its answer: destroys the request's object.
    void Finish();

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Routine LoadBundleCorroutine(AssetBundleStorage& a_store);
    void OnAssetBundleLoaded(const std::shared_ptr<engine::AssetBundle>& a_bundle);

    std::string m_bundleName{};
    AssetRoutine m_assetRoutine{};
    std::function<void()> m_onAbandoned{};
    // Set while this load opens the bundle for the store, from the entry's creation to its update.
    AssetBundleStorage* m_openingFor{};
    AssetBundleStorage* m_store{};
    // From the bundle's answer to the request's end, so that the store keeps the bundle open meanwhile.
    AssetBundleStorage::Reading m_reading{};
    bool m_finished{};
};

} // namespace services
