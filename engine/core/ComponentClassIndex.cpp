/*
 * Numbers component classes through one map that lives as long as the process.
 */
#include "engine/core/ComponentClassIndex.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

std::uint32_t ComponentClassIndex::Of(const std::type_info& a_class) {
    static std::unordered_map<std::type_index, std::uint32_t> s_indices;
    const auto [entry, added] = s_indices.try_emplace(std::type_index(a_class), 0);
    // The size already counts the new entry, so the first class gets 0 and the second 1.
    if (added) entry->second = static_cast<std::uint32_t>(s_indices.size() - 1);
    return entry->second;
}

} // namespace engine
