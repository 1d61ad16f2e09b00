#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/TypeName.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "frame/subscription/Subscribable.h"
#include "services/assetbundles/AssetBundleManagerRequest.h"
#include "services/assetbundles/AssetBundleQueryListener.h"
#include "services/assetbundles/AssetBundleStorage.h"
#include "services/assetbundles/IAssetBundleManager.h"

namespace services {

// Loads assets from the bundle files in "AssetBundles" of the streaming-assets folder, through the one
// process-wide store of open bundles (AssetBundleStorage). It has no state of its own: every instance,
// and every query, works on the same store.
//
//   AssetBundleManager manager;
//   manager.LoadSingleAsset(AssetBundleRequest<engine::AudioClip>("ab_c3_s2_i15", "Jump", [](auto a_clip) { … }));
//
// Each load runs on a fresh scene object "AssetBundleManagerRequest", destroyed when the load answers.
// A request gets null, with an error in the log, when its asset is missing or of another type, and also
// when its bundle cannot be opened, so that the query holding it ends. Main thread only; needs a
// current runtime.
class AssetBundleManager final : public frame::Subscribable, public IAssetBundleManager {
public:
    AssetBundleManager() = default;

    // IAssetBundleManager.
    [[nodiscard]] std::shared_ptr<AssetBundleQuery> LoadCoordinated(std::function<void()> a_onEnd) override;
    [[nodiscard]] std::shared_ptr<AssetBundleQuery> LoadUncoordinated(std::function<void()> a_onEnd) override;
    void LoadSingleAsset(AssetBundleRequest<engine::Template> a_request) override { LoadSingle(std::move(a_request)); }
    void LoadSingleAsset(AssetBundleRequest<engine::AudioClip> a_request) override { LoadSingle(std::move(a_request)); }
    void LoadSingleAsset(AssetBundleRequest<engine::Sprite> a_request) override { LoadSingle(std::move(a_request)); }
    void LoadSingleAsset(AssetBundleRequest<engine::Material> a_request) override { LoadSingle(std::move(a_request)); }
    void LoadSingleAsset(AssetBundleRequest<engine::Texture2D> a_request) override { LoadSingle(std::move(a_request)); }

    // Loading one asset for a listener, which gets the asset (or null) through SetResult.
    template <typename T>
    static void LoadObject(const AssetBundleRequest<T>& a_request,
                           std::shared_ptr<AssetBundleQueryListener<T>> a_listener);

    // The store every load goes through.
    [[nodiscard]] static AssetBundleStorage& BundleStorage();

private:
    template <typename T> static void LoadSingle(AssetBundleRequest<T> a_request);

    template <typename T>
    static engine::Routine LoadAssetCorroutine(AssetBundleManagerRequest& a_request,
                                               std::shared_ptr<engine::AssetBundle> a_bundle, std::string a_bundleName,
                                               std::string a_assetName,
                                               std::shared_ptr<AssetBundleQueryListener<T>> a_listener);
};

template <typename T>
void AssetBundleManager::LoadObject(const AssetBundleRequest<T>& a_request,
                                    std::shared_ptr<AssetBundleQueryListener<T>> a_listener) {
    AssetBundleStorage& store = BundleStorage();
    auto& request = engine::CreateObject("AssetBundleManagerRequest").AddComponent<AssetBundleManagerRequest>();
    request.LoadObject(
        a_request.AssetBundleName(), store,
        [bundleName = a_request.AssetBundleName(), assetName = a_request.AssetToLoadName(),
         listener = a_listener](AssetBundleManagerRequest& a_self, std::shared_ptr<engine::AssetBundle> a_bundle) {
            return LoadAssetCorroutine<T>(a_self, std::move(a_bundle), bundleName, assetName, listener);
        },
        [listener = a_listener] { listener->Abandon(); });
}

template <typename T>
engine::Routine AssetBundleManager::LoadAssetCorroutine(AssetBundleManagerRequest& a_request,
                                                        std::shared_ptr<engine::AssetBundle> a_bundle,
                                                        std::string a_bundleName, std::string a_assetName,
                                                        std::shared_ptr<AssetBundleQueryListener<T>> a_listener) {
    if (!a_bundle) {
        engine::Log::Error("ERROR: Current Asset Bundle is null - " + a_bundleName + " - " + a_assetName);
        // Answered with nothing, as a missing asset is, so that the request's query still ends.
        a_request.Finish();
        a_listener->SetResult(nullptr);
        co_return;
    }
    const auto load = a_bundle->template LoadAssetAsync<T>(a_assetName);
    co_await engine::wait::For(load);
    if (!load->Asset())
        engine::Log::Error("Could not load asset '" + a_bundleName + "' -> '" + a_assetName + "' of type " +
                           engine::UnqualifiedTypeName(typeid(T)) + "'. Returning null.");
    a_request.Finish();
    a_listener->SetResult(load->Asset());
}

template <typename T> void AssetBundleManager::LoadSingle(AssetBundleRequest<T> a_request) {
    auto listener = std::make_shared<AssetBundleQueryListener<T>>(a_request.Action());
    listener->AddFinishedEvent([weak = std::weak_ptr<AssetBundleQueryListener<T>>(listener)] {
        if (const auto self = weak.lock()) self->Callback();
    });
    LoadObject(a_request, std::move(listener));
}

} // namespace services
