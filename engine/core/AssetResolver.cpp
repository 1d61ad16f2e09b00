#include "engine/core/AssetResolver.h"

#include <algorithm>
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

bool IsPlugged(std::uint64_t a_id) {
    const std::vector<Entry>& entries = TheSources().m_entries;
    return std::any_of(entries.begin(), entries.end(), [a_id](const Entry& a_entry) { return a_entry.m_id == a_id; });
}

} // namespace

std::uint64_t AssetResolver::AddErased(const std::type_info& a_type, ErasedLoader a_loader, SourceOrder a_order) {
    Sources& sources = TheSources();
    const std::uint64_t id = sources.m_nextId++;
    Entry entry{id, std::type_index(a_type), std::move(a_loader)};
    if (a_order == SourceOrder::First)
        sources.m_entries.insert(sources.m_entries.begin(), std::move(entry));
    else
        sources.m_entries.push_back(std::move(entry));
    return id;
}

void AssetResolver::Remove(std::uint64_t a_id) noexcept {
    std::erase_if(TheSources().m_entries, [a_id](const Entry& a_entry) { return a_entry.m_id == a_id; });
}

std::shared_ptr<void> AssetResolver::ResolveErased(const std::type_info& a_type, std::string_view a_path) {
    const std::type_index type(a_type);
    // On a copy of the sources of the type, since a loader may add or remove sources at either end; a
    // source removed meanwhile is skipped, as its loader may borrow what is gone.
    std::vector<Entry> sources;
    for (const Entry& entry : TheSources().m_entries)
        if (entry.m_type == type) sources.push_back(entry);
    for (const Entry& source : sources) {
        if (!IsPlugged(source.m_id)) continue;
        if (std::shared_ptr<void> found = source.m_loader(a_path)) return found;
    }
    return nullptr;
}

} // namespace engine
