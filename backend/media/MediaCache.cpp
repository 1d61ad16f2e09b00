/*
 * Keeps pictures in one storage and, in a second one, an index whose order alone says how recently
 * each was used. Get and Save both pass through Rewrite, which moves the key's entry to the end of
 * the index, while Evict takes pictures from its front. The index is loaded afresh for each
 * operation and stored again when it changes, so no copy in memory can fall behind another
 * instance.
 */
#include "backend/media/MediaCache.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/json/JsonError.h"

namespace backend {
namespace {

// The ranges are spelled out so that the result does not depend on the locale. '%' is not plain,
// which keeps an escaped key from colliding with a key that contains the escape text itself.
[[nodiscard]] bool IsPlainKeyCharacter(char a_character) {
    return (a_character >= 'a' && a_character <= 'z') || (a_character >= 'A' && a_character <= 'Z') ||
           (a_character >= '0' && a_character <= '9') || a_character == '-' || a_character == '_';
}

// A negative size counts as 0, so a damaged entry cannot lower the total and hide an overfull
// cache.
[[nodiscard]] std::int64_t TotalSize(const CachedResources& a_index) {
    std::int64_t total = 0;
    for (const DatedResource& entry : a_index.Resources())
        total += std::max<std::int64_t>(entry.Size(), 0);
    return total;
}

} // namespace

std::optional<Resource> MediaCache::Get(std::string_view a_key) {
    if (a_key.empty()) return std::nullopt;
    std::optional<Resource> stored;
    try {
        stored = m_mediaStorage.Get(PictureKey(a_key));
    } catch (const engine::json::JsonError& error) {
        engine::Log::Warning("MediaCache: dropping the unreadable cached picture \"" + std::string(a_key) +
                             "\": " + error.what());
    }
    // Contains tells an unreadable picture, which left stored empty after the exception, from one
    // that was never there.
    if (!stored || stored->Binary().empty()) {
        if (stored || m_mediaStorage.Contains(PictureKey(a_key))) m_mediaStorage.Remove(PictureKey(a_key));
        // Also clears an entry whose picture is missing; without such an entry nothing is written.
        Rewrite(a_key, std::nullopt);
        return std::nullopt;
    }
    Resource picture(std::string(a_key), stored->Binary());
    // The size is taken from the bytes just read, so an entry recorded with size 0 is corrected by
    // its first hit.
    Rewrite(a_key, static_cast<std::int64_t>(picture.Binary().size()));
    return picture;
}

void MediaCache::Save(const Resource& a_resource) {
    if (!a_resource.HasContent()) return;
    const auto size = static_cast<std::int64_t>(a_resource.Binary().size());
    if (size > m_settings.m_maxBytes) {
        engine::Log::Warning("MediaCache: not caching \"" + a_resource.Key() + "\", its " + std::to_string(size) +
                             " bytes exceed the cache's bound of " + std::to_string(m_settings.m_maxBytes));
        // An earlier, smaller picture under this key would otherwise still be returned by Get.
        Remove(a_resource.Key());
        return;
    }
    // The index first: after a crash between the two writes it lists a picture that is missing, which
    // reads as a miss, rather than leaving a picture that no entry bounds.
    Rewrite(a_resource.Key(), size);
    m_mediaStorage.Save(PictureKey(a_resource.Key()), a_resource);
}

void MediaCache::Remove(std::string_view a_key) {
    Rewrite(a_key, std::nullopt);
    m_mediaStorage.Remove(PictureKey(a_key));
}

CachedResources MediaCache::Index() const {
    try {
        if (std::optional<CachedResources> index = m_cachedResourcesStorage.Get(s_indexKey)) return *std::move(index);
    } catch (const engine::json::JsonError& error) {
        engine::Log::Warning(std::string("MediaCache: starting a new index, the stored one is unreadable: ") +
                             error.what());
    }
    return CachedResources();
}

// Escapes byte by byte: "a/b" becomes "cachedResources/a%2Fb", since '/' is 0x2F with the halves 2
// and F. The reserve covers the worst case of three characters per byte.
std::string MediaCache::PictureKey(std::string_view a_key) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string key(s_pictureKeyPrefix);
    key.reserve(key.size() + a_key.size() * 3);
    for (const char character : a_key) {
        if (IsPlainKeyCharacter(character)) {
            key += character;
            continue;
        }
        // Where char is signed, a byte from 0x80 up would be negative and index outside kHex.
        const auto byte = static_cast<unsigned char>(character);
        key += '%';
        key += kHex[byte >> 4];
        key += kHex[byte & 0x0F];
    }
    return key;
}

void MediaCache::Rewrite(std::string_view a_key, std::optional<std::int64_t> a_size) {
    CachedResources index = Index();
    std::vector<DatedResource>& entries = index.Resources();
    const auto before = entries.size();
    std::erase_if(entries, [a_key](const DatedResource& a_entry) { return a_entry.Key() == a_key; });
    if (!a_size && entries.size() == before) return;
    if (a_size) {
        // Eviction goes by position, not by this time, so a clock set back does not disturb the
        // order.
        entries.emplace_back(std::string(a_key), static_cast<double>(engine::DeviceClock::UtcNowUnixMilliseconds()),
                             *a_size);
        Evict(index);
    }
    m_cachedResourcesStorage.Save(s_indexKey, index);
}

// Counts entries off the front and erases them together at the end. With a bound of 24 MiB and
// entries of 10, 10 and 8 MiB, the total of 28 drops to 18 after the first, and the loop stops
// with forgotten at 1. The test for more than one remaining entry spares the newest even when
// m_maxPictures is 0.
void MediaCache::Evict(CachedResources& a_index) {
    std::vector<DatedResource>& entries = a_index.Resources();
    std::int64_t total = TotalSize(a_index);
    std::size_t forgotten = 0;
    while (entries.size() - forgotten > 1 &&
           (entries.size() - forgotten > m_settings.m_maxPictures || total > m_settings.m_maxBytes)) {
        const DatedResource& oldest = entries[forgotten];
        total -= std::max<std::int64_t>(oldest.Size(), 0);
        m_mediaStorage.Remove(PictureKey(oldest.Key()));
        ++forgotten;
    }
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(forgotten));
}

} // namespace backend
