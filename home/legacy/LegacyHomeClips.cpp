/*
 * Serves four fixed clips, each built from a name and a length in seconds, through one asset
 * source for the folder.
 */
#include "home/legacy/LegacyHomeClips.h"

#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetFolder.h"

namespace home {
namespace {

struct ClipEntry {
    std::string_view m_name;
    float m_seconds;
};

constexpr std::array<ClipEntry, 4> CLIPS{
    {{"MainMusic", 60.0f}, {"ForestBirds", 3.0f}, {"ForestWind", 4.0f}, {"ForestCrickets", 2.5f}}};

std::shared_ptr<engine::AudioClip> MakeClip(const ClipEntry& a_clip) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::string(a_clip.m_name), a_clip.m_seconds});
}

} // namespace

void LegacyHomeClips::Install() {
    // A function-local static is initialised once, on the first call, and then holds the source
    // until the process ends.
    static const engine::AssetSource s_clips = engine::ServeAssetFolder<engine::AudioClip>(FOLDER, CLIPS, &MakeClip);
}

} // namespace home
