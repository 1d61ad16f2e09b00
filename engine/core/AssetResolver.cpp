#include "engine/core/AssetResolver.h"

#include <typeindex>
#include <vector>

namespace engine {
namespace {

struct Entry {
    std::uint64_t m_id{};
    std::type_index m_type;
    std::function<std::shared_ptr<void>(std::string_view)> m_loader;
};

struct Sources {
    std::vector<Entry> m_entries;
    std::uint64_t m_nextId{1};
};

Sources& TheSources() {
    static Sources s_sources;
    return s_sources;
}

} // namespace

std::uint64_t AssetResolver::AddErased(const std::type_info& a_type, ErasedLoader a_loader) {
    Sources& sources = TheSources();
    const std::uint64_t id = sources.m_nextId++;
    sources.m_entries.push_back(Entry{id, std::type_index(a_type), std::move(a_loader)});
    return id;
}

void AssetResolver::Remove(std::uint64_t a_id) noexcept {
    std::erase_if(TheSources().m_entries, [a_id](const Entry& a_entry) { return a_entry.m_id == a_id; });
}

std::shared_ptr<void> AssetResolver::ResolveErased(const std::type_info& a_type, std::string_view a_path) {
    const std::type_index type(a_type);
    // By index and on a copy of the loader: a loader may add or remove sources.
    const std::vector<Entry>& entries = TheSources().m_entries;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (entries[index].m_type != type) continue;
        const auto loader = entries[index].m_loader;
        if (std::shared_ptr<void> found = loader(a_path)) return found;
    }
    return nullptr;
}

} // namespace engine
