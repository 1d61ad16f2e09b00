#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/media/CachedResources.h"
#include "backend/media/Resource.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "frame/storage/MediaLocalStorage.h"

namespace backend {

// How much the media cache keeps before it forgets the least recently used pictures.
struct MediaCacheSettings {
    // Enough for the avatars of a ranking page and the player's own photos.
    static constexpr std::size_t kDefaultMaxPictures = 64;
    // Pictures are stored as JSON arrays of numbers, several times their size, in the preference store.
    static constexpr std::int64_t kDefaultMaxBytes = 24ll * 1024 * 1024;

    std::size_t m_maxPictures{kDefaultMaxPictures};
    std::int64_t m_maxBytes{kDefaultMaxBytes};
};

// Downloaded pictures kept in the preference store, with the index "cachedResources" listing them from the
// least to the most recently used.
//
//   MediaCache cache;
//   cache.Save(Resource(uploadId, bytes));                  // may forget the least recently used pictures
//   if (std::optional<Resource> hit = cache.Get(uploadId)) Show(*hit);   // and makes it the most recent
//
// Keys come from outside (upload ids), so a picture is never stored under its key itself: it lives under
// PictureKey(key), a prefix and the key with every character but letters, digits, '-' and '_' escaped, so
// that no key can reach another entry of the store. The cache holds at most m_maxPictures pictures and
// m_maxBytes bytes of pictures, and a picture larger than the byte bound is not kept. A damaged entry
// reads as a miss and is dropped. Holds no state of its own: every instance sees the same pictures. Main
// thread.
class MediaCache {
public:
    static constexpr std::string_view s_indexKey{"cachedResources"};
    static constexpr std::string_view s_pictureKeyPrefix{"cachedResources/"};

    explicit MediaCache(MediaCacheSettings a_settings = {}) : m_settings(a_settings) {}

    // Reads and writes ------------------------------------------------------------------------------------
    // The picture cached under a_key, now the most recently used; nothing when there is none with bytes.
    [[nodiscard]] std::optional<Resource> Get(std::string_view a_key);
    // Keeps the picture under its key, replacing an earlier one, as the most recently used.
    void Save(const Resource& a_resource);
    void Remove(std::string_view a_key);

    // Reading ---------------------------------------------------------------------------------------------
    // The index as stored; an empty one when there is none or it is damaged.
    [[nodiscard]] CachedResources Index() const;
    // The preference key a picture of that key is stored under.
    [[nodiscard]] static std::string PictureKey(std::string_view a_key);

private:
    // Drops a_key's entry from the index and appends a fresh one when a_size is given.
    void Rewrite(std::string_view a_key, std::optional<std::int64_t> a_size);
    // Forgets the oldest pictures until the bounds hold, never the newest one.
    void Evict(CachedResources& a_index);

    MediaCacheSettings m_settings;
    frame::MediaLocalStorage m_mediaStorage{};
    frame::ComplexLocalStorage<CachedResources> m_cachedResourcesStorage{};
};

} // namespace backend
