/*
 * Serves the tap games' sounds from a table of names and lengths: Install gives the engine the
 * folder, the table and MakeClip, which builds a clip from one row.
 */
#include "tapgame/frame/TapGameClips.h"

#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetFolder.h"

namespace tapgame {
namespace {

struct ClipEntry {
    std::string_view m_name;
    float m_seconds;
};

// The size must follow the rows: too many fail to compile, too few leave an entry with an empty
// name and zero length.
constexpr std::array<ClipEntry, 9> CLIPS{{{"BriefingTheme", 32.0f},
                                          {"MusicMain", 64.0f},
                                          {"MusicMain90Sec", 92.0f},
                                          {"InitGameAlarm", 2.0f},
                                          {"EndGameClosingDoors", 1.5f},
                                          {"ClockTenSeconds", 1.5f},
                                          {"ThreeLastSeconds", 3.0f},
                                          {"RegularTap", 0.25f},
                                          {"BoostedTap", 0.3f}}};

std::shared_ptr<engine::AudioClip> MakeClip(const ClipEntry& a_clip) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::string(a_clip.m_name), a_clip.m_seconds});
}

} // namespace

void TapGameClips::Install() {
    // A function-local static is initialised on the first call only, so repeated calls install
    // nothing more.
    static const engine::AssetSource s_clips = engine::ServeAssetFolder<engine::AudioClip>(FOLDER, CLIPS, &MakeClip);
}

} // namespace tapgame
