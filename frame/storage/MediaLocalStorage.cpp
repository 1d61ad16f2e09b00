/*
 * Passes each call on to the JSON store it wraps; only reading adds a step, rebuilding the
 * picture.
 */
#include "frame/storage/MediaLocalStorage.h"

#include <string>

namespace frame {

void MediaLocalStorage::Save(std::string_view a_key, const backend::Resource& a_resource) {
    m_entries.Save(a_key, a_resource);
}

void MediaLocalStorage::Remove(std::string_view a_key) {
    m_entries.Remove(a_key);
}

std::optional<backend::Resource> MediaLocalStorage::Get(std::string_view a_key) const {
    std::optional<backend::Resource> stored = m_entries.Get(a_key);
    if (!stored) return std::nullopt;
    // Takes just the binary from the entry; the key is the one asked for.
    return backend::Resource(std::string(a_key), stored->Binary());
}

bool MediaLocalStorage::Contains(std::string_view a_key) const {
    return m_entries.Contains(a_key);
}

} // namespace frame
