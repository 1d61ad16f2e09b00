/*
 * Keeps one map of bundle entries for all instances and moves each entry from opening to loaded.
 * AddAssetBundle creates the entry, evicting another first when the store is full;
 * UpdateAssetBundle completes it and answers its requesters, while AbandonOpen removes it and
 * answers them with null. StartReading and EndReading count the loads that protect an entry from
 * eviction. Callbacks may re-enter the store, so they run after its state is settled, and from
 * local copies.
 */
#include "services/assetbundles/AssetBundleStorage.h"

#include <utility>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace services {

void AssetBundleStorage::AssetBundleStoredEntry::UpdateAssetBundle(std::shared_ptr<engine::AssetBundle> a_bundle) {
    if (!a_bundle) engine::Log::Error("Updating with null");
    // Set before the callbacks, so one that requests this name again is answered at once instead
    // of joining the list.
    m_loaded = true;
    m_assetBundle = std::move(a_bundle);
    // A local copy, since a callback may evict this entry and destroy its members while later
    // requesters still need the bundle.
    const std::shared_ptr<engine::AssetBundle> bundle = m_assetBundle;
    const std::vector<BundleCallback> waiting = std::exchange(m_onUpdate, {});
    for (const BundleCallback& callback : waiting)
        callback(bundle);
}

AssetBundleStorage::Entries& AssetBundleStorage::StoredBundles() {
    static Entries s_storedBundles = [] {
        // Reading the engine's list of open bundles first makes it outlive the bundles held here.
        (void)engine::AssetBundle::GetAllLoadedAssetBundles();
        return Entries{};
    }();
    return s_storedBundles;
}

bool AssetBundleStorage::Contains(std::string_view a_name) const {
    // Also true while the bundle is opening, which makes a second request wait rather than open
    // the file twice.
    return StoredBundles().contains(a_name);
}

std::size_t AssetBundleStorage::Count() const {
    return StoredBundles().size();
}

const AssetBundleStorage::AssetBundleStoredEntry* AssetBundleStorage::Find(std::string_view a_name) const {
    const auto found = StoredBundles().find(a_name);
    return found == StoredBundles().end() ? nullptr : &found->second;
}

void AssetBundleStorage::CallBundleWhenPossible(std::string_view a_name, BundleCallback a_onLoad) {
    const auto found = StoredBundles().find(a_name);
    if (found == StoredBundles().end()) {
        engine::Log::Error("The asset bundle storage doesn't contain this asset bundle");
        return;
    }
    AssetBundleStoredEntry& entry = found->second;
    // A request for a bundle still opening counts as a use too.
    entry.SetLastUse(engine::Time::TimeSinceStart());
    if (entry.Loaded()) {
        // The callback may change the store; the bundle is taken before it runs.
        const std::shared_ptr<engine::AssetBundle> bundle = entry.AssetBundle();
        a_onLoad(bundle);
    } else {
        entry.Subscribe(std::move(a_onLoad));
    }
}

AssetBundleStorage::AssetBundleStoredEntry*
AssetBundleStorage::AddAssetBundle(const std::string& a_name, std::shared_ptr<engine::AssetBundle> a_bundle) {
    Entries& entries = StoredBundles();
    if (const auto held = entries.find(a_name); held != entries.end()) {
        engine::Log::Error(std::string("There's a asset bundle entry with that name ") +
                           (held->second.AssetBundle() == a_bundle
                                ? "and the exact same asocited asset bundle. Did you use the function 'Contains'?"
                                : "but a different asocciated asset bundle."));
        return nullptr;
    }
    // Null is not compared, since several entries may be opening at once without a bundle.
    if (a_bundle) {
        for (const auto& [name, entry] : entries) {
            if (entry.AssetBundle() == a_bundle) {
                engine::Log::Error("Somehow you're trying to add an asset bundle already stored under another name.");
                return nullptr;
            }
        }
    }
    // Evicts before inserting, so the new entry cannot be the one chosen: with 15 held, one goes
    // and the count returns to 15. When nothing can be evicted the entry is added anyway, making
    // 16.
    if (entries.size() > NUM_OF_STORED_ASSET_BUNDLES - 1) EvictLeastRecentlyUsed();

    // The entry starts not loaded even when a bundle is passed in. Its order number is unique: it
    // breaks ties in eviction and tells this entry from a later one of the same name.
    const auto [added, inserted] =
        entries.try_emplace(a_name, std::move(a_bundle), engine::Time::TimeSinceStart(), s_nextOrder++);
    (void)inserted;
    engine::Log::Message("Loaded AB: " + std::to_string(entries.size()) + "/" +
                         std::to_string(NUM_OF_STORED_ASSET_BUNDLES));
    return &added->second;
}

void AssetBundleStorage::EvictLeastRecentlyUsed() {
    Entries& entries = StoredBundles();
    auto oldest = entries.end();
    bool loadedButRead = false;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (!entry->second.Loaded()) continue;
        if (entry->second.BeingRead()) {
            loadedButRead = true;
            continue;
        }
        // The map is walked in name order, so equal times need the creation order: of entries with
        // last use 3.0 and order 7, 3.0 and order 5, and 4.2 and order 1, the second is chosen.
        if (oldest == entries.end() || entry->second.LastUse() < oldest->second.LastUse() ||
            (entry->second.LastUse() == oldest->second.LastUse() && entry->second.Order() < oldest->second.Order()))
            oldest = entry;
    }
    if (oldest == entries.end()) {
        if (loadedButRead)
            engine::Log::Warning("Capacity exceeded with bundles still opening or being read; the store grows "
                                 "past its bound until their loads end");
        else
            engine::Log::Error("Capacity exceeded with unloaded bundles!");
        return;
    }
    // A failed open left no bundle to close.
    if (const std::shared_ptr<engine::AssetBundle>& bundle = oldest->second.AssetBundle())
        bundle->Unload(engine::UnloadMode::KeepLoadedObjects);
    // Copied because erasing the entry destroys its key.
    const std::string name = oldest->first;
    entries.erase(oldest);
    engine::Log::Message("Unloaded AB: " + name);
}

void AssetBundleStorage::UpdateAssetBundle(std::string_view a_name, std::shared_ptr<engine::AssetBundle> a_bundle) {
    if (!a_bundle) engine::Log::Error("Trying to update asset bundle with null");
    const auto found = StoredBundles().find(a_name);
    if (found == StoredBundles().end()) {
        engine::Log::Error("Trying to update a non-existing asset bundle name");
        return;
    }
    // Null is passed on as well: the requesters still get their answer, and later requests get
    // null at once for as long as the entry is held.
    found->second.UpdateAssetBundle(std::move(a_bundle));
}

void AssetBundleStorage::AbandonOpen(std::string_view a_name) {
    const auto found = StoredBundles().find(a_name);
    if (found == StoredBundles().end() || found->second.Loaded()) return;
    // The requesters are taken out and the entry erased before any is called, so one that asks for
    // the name again finds it absent and can start a new open.
    const std::vector<BundleCallback> waiting = found->second.TakeWaiting();
    const std::string name = found->first;
    StoredBundles().erase(found);
    engine::Log::Warning("The asset bundle \"" + name +
                         "\" stopped opening with the object that was opening it; it opens again on its next request");
    for (const BundleCallback& callback : waiting)
        callback(nullptr);
}

AssetBundleStorage::Reading AssetBundleStorage::StartReading(std::string_view a_name) {
    const auto found = StoredBundles().find(a_name);
    if (found == StoredBundles().end()) return {};
    ++found->second.m_readers;
    // The order number ties the reading to this very entry, not just to its name.
    Reading reading(found->first, found->second.Order());
    reading.m_started = true;
    return reading;
}

void AssetBundleStorage::EndReading(Reading& a_reading) {
    // Clearing the flag makes a second end harmless, as it is for a reading that was never started
    // or was moved away.
    if (!std::exchange(a_reading.m_started, false)) return;
    const auto found = StoredBundles().find(a_reading.m_name);
    // If a reading began on order 4 and the store was emptied and the name added again as order 9,
    // ending it must not lower the new entry's count, which would expose that entry to eviction
    // during another load.
    if (found == StoredBundles().end() || found->second.Order() != a_reading.m_order) return;
    --found->second.m_readers;
}

void AssetBundleStorage::UnloadAll() {
    // Moved out first, so the store is already empty while the bundles close; the clear is needed
    // because a moved-from map has no guaranteed contents. Waiting callbacks are destroyed with
    // the local map.
    Entries entries = std::move(StoredBundles());
    StoredBundles().clear();
    for (const auto& [name, entry] : entries)
        if (entry.AssetBundle()) entry.AssetBundle()->Unload(engine::UnloadMode::KeepLoadedObjects);
}

} // namespace services
