#pragma once
// Serves assets the app makes itself, by asset path under one folder: each entry of a table names one by
// its `m_name`, made on its first request and the same instance answered after, so that a template copy and
// a test see the same asset.
//
//   constexpr std::array<Jingle, 2> JINGLES{{{"Win", 2.0f}, {"Lose", 1.5f}}};
//   static const AssetSource s_jingles = ServeAssetFolder<AudioClip>("Audio/Jingles/", JINGLES, &MakeJingle);
//   auto win = AssetResolver::Resolve<AudioClip>("Audio/Jingles/Win");
//
// The folder and the entries must outlive the source. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/AssetResolver.h"

namespace engine {

// a_make turns an entry into its asset.
template <typename T, typename Entries, typename Make>
[[nodiscard]] AssetSource ServeAssetFolder(std::string_view a_folder, const Entries& a_entries, Make a_make) {
    auto made = std::make_shared<std::map<std::string, std::shared_ptr<T>, std::less<>>>();
    return AssetResolver::AddSource<T>([a_folder, entries = std::span(a_entries), make = std::move(a_make),
                                        made](std::string_view a_path) -> std::shared_ptr<T> {
        if (!a_path.starts_with(a_folder)) return nullptr;
        if (const auto found = made->find(a_path); found != made->end()) return found->second;
        const std::string_view name = a_path.substr(a_folder.size());
        for (const auto& entry : entries)
            if (entry.m_name == name) return made->emplace(std::string(a_path), make(entry)).first->second;
        return nullptr;
    });
}

} // namespace engine
