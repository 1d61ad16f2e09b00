#pragma once

#include <span>
#include <string_view>

#include "engine/core/AssetResolver.h"

namespace arcade {

// The clips and animator controllers the arcade's screens serve themselves, by asset path under one folder
// per kind: a clip named after its sound, with the sound's length, and a controller given as data.
//
//   constexpr std::array<ClipEntry, 1> CLIPS{{{"Medal", 1.0f}}};
//   static const engine::AssetSource s_clips = ServeClips("Audio/Arcade/", CLIPS);
//   auto medal = engine::AssetResolver::Resolve<engine::AudioClip>("Audio/Arcade/Medal");
//
// The folder and the entries must outlive the source; each path answers one instance. Main thread only.
struct ClipEntry {
    std::string_view m_name;
    float m_seconds;
};

struct ControllerEntry {
    std::string_view m_name;
    std::string_view m_json;
};

[[nodiscard]] engine::AssetSource ServeClips(std::string_view a_folder, std::span<const ClipEntry> a_entries);
// A controller is read on its first request, once its state behaviours are registered.
[[nodiscard]] engine::AssetSource ServeControllers(std::string_view a_folder,
                                                   std::span<const ControllerEntry> a_entries);

} // namespace arcade
