/*
 * Carries one load from a bundle name to its asset routine. LoadObject either waits on the store's
 * entry or starts a routine that opens the bundle and updates that entry; both paths meet in
 * OnAssetBundleLoaded. OnDestroy then releases whatever the load still holds in the store.
 */
#include "services/assetbundles/AssetBundleManagerRequest.h"

#include <utility>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Objects.h"
#include "engine/core/RoutineWaits.h"
#include "services/assetbundles/AssetBundleStorage.h"

namespace services {

void AssetBundleManagerRequest::LoadObject(std::string a_bundleName, AssetBundleStorage& a_store,
                                           AssetRoutine a_assetRoutine, std::function<void()> a_onAbandoned) {
    m_bundleName = std::move(a_bundleName);
    m_assetRoutine = std::move(a_assetRoutine);
    m_onAbandoned = std::move(a_onAbandoned);
    m_store = &a_store;
    // A held bundle that is already loaded is answered inside this call, so the members are set
    // before it.
    if (a_store.Contains(m_bundleName)) {
        a_store.CallBundleWhenPossible(
            m_bundleName,
            engine::BindToLifetime(GetLifetime(), [this](const std::shared_ptr<engine::AssetBundle>& a_bundle) {
                OnAssetBundleLoaded(a_bundle);
            }));
    } else {
        StartRoutine(LoadBundleCorroutine(a_store));
    }
}

engine::Routine AssetBundleManagerRequest::LoadBundleCorroutine(AssetBundleStorage& a_store) {
    const std::shared_ptr<engine::BundleLoadRequest> open =
        engine::AssetBundle::LoadFromStreamingAssetsAsync(m_bundleName);
    if (AssetBundleStorage::AssetBundleStoredEntry* entry = a_store.AddAssetBundle(m_bundleName, nullptr)) {
        m_openingFor = &a_store;
        // Subscribing before the wait puts this load first among the new entry's requesters.
        entry->Subscribe(
            engine::BindToLifetime(GetLifetime(), [this](const std::shared_ptr<engine::AssetBundle>& a_bundle) {
                OnAssetBundleLoaded(a_bundle);
            }));
    }
    co_await engine::wait::For(open);
    // Cleared before the update, whose callbacks can evict the entry; OnDestroy could otherwise
    // abandon a later open of the same name.
    m_openingFor = nullptr;
    a_store.UpdateAssetBundle(m_bundleName, open->Bundle());
}

void AssetBundleManagerRequest::OnAssetBundleLoaded(const std::shared_ptr<engine::AssetBundle>& a_bundle) {
    if (a_bundle) m_reading = m_store->StartReading(m_bundleName);
    StartRoutine(m_assetRoutine(*this, a_bundle));
}

void AssetBundleManagerRequest::Finish() {
    m_finished = true;
    engine::Destroy(Object());
}

void AssetBundleManagerRequest::OnDestroy() {
    if (m_store) m_store->EndReading(m_reading);
    // The store forgets the open before the abandon callback runs, so a new request made there
    // opens the bundle again instead of waiting on this entry.
    if (AssetBundleStorage* store = std::exchange(m_openingFor, nullptr)) store->AbandonOpen(m_bundleName);
    if (!m_finished && m_onAbandoned) std::exchange(m_onAbandoned, {})();
}

} // namespace services
