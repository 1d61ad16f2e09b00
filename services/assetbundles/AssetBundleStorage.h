#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class AssetBundle;
}

namespace services {

// The process-wide store of open asset bundles, by bundle name: at most NUM_OF_STORED_ASSET_BUNDLES stay
// open, and beyond that the one requested least recently among those whose open has completed is closed.
//
//   AssetBundleStorage store;                                  // every instance works on the one store
//   if (!store.Contains("sb_c3_s2")) store.AddAssetBundle("sb_c3_s2", nullptr);   // its open starts
//   store.CallBundleWhenPossible("sb_c3_s2", [](const auto& a_bundle) { … });     // now or once open
//   store.UpdateAssetBundle("sb_c3_s2", openedBundle);         // the open completed, maybe with null
//
// An entry is made not-loaded when its open starts and becomes Loaded when the open completes, with the
// bundle or with null (a missing or unreadable file). Requesters of a name still opening wait on its
// entry; those of a loaded name are answered at once. LastUse is the game time of the entry's creation
// or of its last request. Entries still opening are never evicted, nor are those a load is still reading
// its asset from (between StartReading and EndReading), whose asset would otherwise be lost; among loaded
// entries of equal LastUse the one made first goes first. Main thread only.
class AssetBundleStorage {
public:
    static constexpr std::size_t NUM_OF_STORED_ASSET_BUNDLES = 15;

    using BundleCallback = std::function<void(const std::shared_ptr<engine::AssetBundle>&)>;

    class AssetBundleStoredEntry {
    public:
        AssetBundleStoredEntry(std::shared_ptr<engine::AssetBundle> a_bundle, float a_lastUse, std::uint64_t a_order)
            : m_assetBundle(std::move(a_bundle)), m_lastUse(a_lastUse), m_order(a_order) {}
        AssetBundleStoredEntry(const AssetBundleStoredEntry&) = delete;
        AssetBundleStoredEntry& operator=(const AssetBundleStoredEntry&) = delete;

        [[nodiscard]] const std::shared_ptr<engine::AssetBundle>& AssetBundle() const noexcept { return m_assetBundle; }
        [[nodiscard]] bool Loaded() const noexcept { return m_loaded; }
        [[nodiscard]] float LastUse() const noexcept { return m_lastUse; }
        [[nodiscard]] std::uint64_t Order() const noexcept { return m_order; }
        void SetLastUse(float a_lastUse) noexcept { m_lastUse = a_lastUse; }
        [[nodiscard]] bool BeingRead() const noexcept { return m_readers > 0; }

        // A requester waiting for the open to complete.
        void Subscribe(BundleCallback a_onUpdate) { m_onUpdate.push_back(std::move(a_onUpdate)); }
        // The open completed: Loaded, the bundle kept, then every waiting requester in the order they
        // came. They are answered once; the entry lets them go before it calls them, so that one of them
        // may request again, even evict this entry, while the others are still being answered.
        void UpdateAssetBundle(std::shared_ptr<engine::AssetBundle> a_bundle);
        // The waiting requesters, leaving none.
        [[nodiscard]] std::vector<BundleCallback> TakeWaiting() { return std::exchange(m_onUpdate, {}); }

    private:
        std::vector<BundleCallback> m_onUpdate{};
        std::shared_ptr<engine::AssetBundle> m_assetBundle;
        bool m_loaded{};
        float m_lastUse{};
        std::uint64_t m_order{};
        int m_readers{};

        friend class AssetBundleStorage;
    };

    // One load reading its asset from a held entry; the entry cannot be evicted while any is running.
    class Reading {
    public:
        Reading() = default;
        // A copy reads nothing, so that the reading is ended once; a move hands it over.
        Reading(const Reading&) {}
        Reading& operator=(const Reading&) { return *this; }
        Reading(Reading&& a_other) noexcept
            : m_name(std::move(a_other.m_name)), m_order(a_other.m_order),
              m_started(std::exchange(a_other.m_started, false)) {}
        Reading& operator=(Reading&& a_other) noexcept {
            m_name = std::move(a_other.m_name);
            m_order = a_other.m_order;
            m_started = std::exchange(a_other.m_started, false);
            return *this;
        }
        ~Reading() = default;

    private:
        friend class AssetBundleStorage;
        Reading(std::string a_name, std::uint64_t a_order) : m_name(std::move(a_name)), m_order(a_order) {}

        std::string m_name{};
        std::uint64_t m_order{};
        bool m_started{};
    };

    // Queries.
    [[nodiscard]] bool Contains(std::string_view a_name) const;
    [[nodiscard]] std::size_t Count() const;
    // Null when the name is not held.
    [[nodiscard]] const AssetBundleStoredEntry* Find(std::string_view a_name) const;

    // Requests.
    void CallBundleWhenPossible(std::string_view a_name, BundleCallback a_onLoad);
    // The new entry, or null (logged) for a name already held or a bundle already held under another name.
    AssetBundleStoredEntry* AddAssetBundle(const std::string& a_name, std::shared_ptr<engine::AssetBundle> a_bundle);
    void UpdateAssetBundle(std::string_view a_name, std::shared_ptr<engine::AssetBundle> a_bundle);
    // The load that opens a_name is gone before its open completed (its scene object was destroyed, as
    // when the scene changes): the entry goes, so that the next request opens the file again, and the
    // requesters waiting on it are answered with null, as for a bundle that cannot be opened. Does
    // nothing for a name not held or already loaded.
    void AbandonOpen(std::string_view a_name);
    // A load starts reading its asset from a_name's loaded entry; nothing is started for a name not held.
    [[nodiscard]] Reading StartReading(std::string_view a_name);
    // The load has read its asset, or has gone. Ends nothing when the entry it read from has gone since
    // (emptied, or evicted and opened anew).
    void EndReading(Reading& a_reading);

    // Closes every held bundle and empties the store, as when the application ends; requesters still
    // waiting are never answered.
    void UnloadAll();

private:
    using Entries = std::map<std::string, AssetBundleStoredEntry, std::less<>>;

    [[nodiscard]] static Entries& StoredBundles();
    static void EvictLeastRecentlyUsed();

    inline static std::uint64_t s_nextOrder{};
};

} // namespace services
