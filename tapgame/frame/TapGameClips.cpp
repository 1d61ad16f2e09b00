#include "tapgame/frame/TapGameClips.h"

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetResolver.h"

namespace tapgame {
namespace {

struct ClipEntry {
    std::string_view m_name;
    float m_seconds;
};

constexpr std::array<ClipEntry, 9> CLIPS{{{"BriefingTheme", 32.0f},
                                          {"MusicMain", 64.0f},
                                          {"MusicMain90Sec", 92.0f},
                                          {"InitGameAlarm", 2.0f},
                                          {"EndGameClosingDoors", 1.5f},
                                          {"ClockTenSeconds", 1.5f},
                                          {"ThreeLastSeconds", 3.0f},
                                          {"RegularTap", 0.25f},
                                          {"BoostedTap", 0.3f}}};

std::shared_ptr<engine::AudioClip> ClipAt(std::string_view a_path) {
    if (!a_path.starts_with(TapGameClips::FOLDER)) return nullptr;
    const std::string_view name = a_path.substr(TapGameClips::FOLDER.size());
    static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> s_clips;
    if (const auto found = s_clips.find(name); found != s_clips.end()) return found->second;
    for (const ClipEntry& clip : CLIPS) {
        if (clip.m_name != name) continue;
        auto made = std::make_shared<engine::AudioClip>(engine::AudioClip{std::string(name), clip.m_seconds});
        return s_clips.emplace(std::string(name), std::move(made)).first->second;
    }
    return nullptr;
}

} // namespace

void TapGameClips::Install() {
    static const engine::AssetSource s_clips = engine::AssetResolver::AddSource<engine::AudioClip>(&ClipAt);
}

} // namespace tapgame
